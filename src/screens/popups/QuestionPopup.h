#pragma once
#include <functional>
#include <string>

#include "playkit/popup/BasePopup.h"

namespace Engine::UI {
class Text;
}

// Asks before a step the player cannot take back (ending the game under way, leaving the
// program): the confirm button closes the popup and takes the step, the cancel button only
// closes it.
class QuestionPopup : public BasePopup {
public:
    // Sets the question and the confirm button's caption; `onConfirm` runs once, on confirm.
    void Ask(const std::string& question, const std::string& confirmCaption,
             std::function<void()> onConfirm);

    // Wired by the template; the cancel button is one of the close buttons.
    Engine::UI::Text* questionText = nullptr;
    Engine::UI::Text* confirmCaptionText = nullptr;
    Engine::UI::Button* confirmButton = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnConfirm();
    void RemoveConfirmListeners();

    std::function<void()> onConfirm_;
};
