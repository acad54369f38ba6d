/*
 * Switches between tabs, each a button with a panel. The menu's Init gives every tab a click
 * action that leads back to Select, the one place that opens a panel and records its key.
 */
#include "editor/TapMenuElement.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "playkit/controls/ValueControl.h"

namespace PuzzleGame::MapTool {

// The panel itself holds the open state; no separate flag has to be kept in step.
bool TapMenuElement::IsActive() const {
    return contentPanel && contentPanel->ActiveSelf();
}

void TapMenuElement::SetPanelOpen(bool open) {
    if (contentPanel)
        contentPanel->SetActive(open);
    if (selectedMark)
        selectedMark->SetActive(open);
}

void TapMenuElement::OnEnable() {
    Engine::UI::HookClick(hooks_, button, [this] { InvokeCallback(TapClickAction, *this); });
}

void TapMenuControl::Init() {
    for (TapMenuElement* element : elements) {
        element->TapClickAction = [this](TapMenuElement& clicked) { Select(clicked); };
        element->Init();
    }
}

void TapMenuControl::Select(TapMenuElement& element) {
    // Closing all first, the chosen one included, leaves one panel open.
    for (TapMenuElement* other : elements)
        other->SetPanelOpen(false);
    element.SetPanelOpen(true);
    element.Refresh();
    CurrentSelectKey = element.TapKey;
}

void TapMenuControl::SelectNext() {
    // Without a tab, elements[0] below would not exist.
    if (elements.empty())
        return;
    const auto current =
        std::find_if(elements.begin(), elements.end(),
                     [this](const TapMenuElement* e) { return e->TapKey == CurrentSelectKey; });
    // An unknown key starts at the first tab. Of three tabs, the last gives (2 + 1) % 3 = 0.
    const std::size_t next =
        current == elements.end() ? 0 : (current - elements.begin() + 1) % elements.size();
    Select(*elements[next]);
}

void TapMenuControl::Refresh() {
    for (TapMenuElement* element : elements) {
        // Closed tabs can wait, since Select refreshes a tab as it opens.
        if (element->IsActive())
            element->Refresh();
    }
}

TapMenuElement* TapMenuControl::Find(const std::string& key) const {
    for (TapMenuElement* element : elements) {
        if (element->TapKey == key)
            return element;
    }
    return nullptr;
}

}  // namespace PuzzleGame::MapTool
