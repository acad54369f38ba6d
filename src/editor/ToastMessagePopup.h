#pragma once
#include <functional>
#include <string>

#include "platform/Event.h"
#include "platform/EventHooks.h"
#include "playkit/popup/BasePopup.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace PuzzleGame::MapTool {

// The editor's message (Popup_MapTool_Toast_Message): a title, a description and up to three
// buttons — confirm, refuse and abort — each shown only while it has an action.
class ToastMessagePopup : public BasePopup {
public:
    using Action = std::function<void()>;
    static constexpr const char* kConfirmCaption = "Yes";
    static constexpr const char* kRefuseCaption = "No";
    static constexpr const char* kAbortCaption = "Cancel";

    // Hides the title or description when its text is empty, adds the given actions to those
    // already set, and shows each button only when its action is set.
    void Init(const std::string& title, const std::string& description, Action confirm,
              Action refuse, Action abort);
    // The buttons' captions; an empty one is the button's own.
    void SetCaptions(const std::string& confirm, const std::string& refuse,
                     const std::string& abort);

    Engine::Event<> ConfirmAction;
    Engine::Event<> RefuseAction;
    Engine::Event<> AbortAction;

    // Wired by the template.
    Engine::UI::Text* titleText = nullptr;
    Engine::UI::Text* descriptionText = nullptr;
    Engine::UI::Button* confirmButton = nullptr;
    Engine::UI::Button* refuseButton = nullptr;
    Engine::UI::Button* abortButton = nullptr;
    Engine::UI::Text* confirmCaption = nullptr;
    Engine::UI::Text* refuseCaption = nullptr;
    Engine::UI::Text* abortCaption = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventHooks hooks_;
};

}  // namespace PuzzleGame::MapTool
