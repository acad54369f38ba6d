#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/EventHooks.h"

namespace Engine {
class Object;
namespace UI {
class Button;
}
}  // namespace Engine

namespace PuzzleGame::MapTool {

// One tab of the editor's tab menu: its key, its button and the panel it opens.
class TapMenuElement : public Engine::Component {
public:
    std::string TapKey;
    // Set by the menu: what a click on the tab's button does.
    std::function<void(TapMenuElement&)> TapClickAction;

    // Wired by the template.
    Engine::Object* contentPanel = nullptr;
    Engine::UI::Button* button = nullptr;
    // Shown while the tab is the open one.
    Engine::Object* selectedMark = nullptr;

    bool IsActive() const;
    void SetPanelOpen(bool open);

    virtual void Init() {}
    virtual void Refresh() {}

protected:
    void OnEnable() override;
    void OnDisable() override { hooks_.RemoveAll(); }

    // What the tab listens to while it is enabled; a tab with buttons of its own adds them.
    Engine::EventHooks hooks_;
};

// The tabs: a click on one closes every panel, opens its own, refreshes it and makes its key
// the selected one.
class TapMenuControl : public Engine::Component {
public:
    std::vector<TapMenuElement*> elements;
    std::string CurrentSelectKey;

    void Init();
    void Select(TapMenuElement& element);
    // The tab after the selected one, round to the first (the keyboard's Tab).
    void SelectNext();
    // Refreshes the open tabs.
    void Refresh();
    TapMenuElement* Find(const std::string& key) const;
};

}  // namespace PuzzleGame::MapTool
