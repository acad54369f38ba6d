#pragma once
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/ObjectRef.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

// A choice from a list of texts. A click opens the list below the control, on top of
// everything; choosing an entry sets the value and closes it, a click anywhere else closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct ListStyle {
        float itemHeight = 96;
        float fontSize = 40;
        std::string panelSprite = "UI_Panel";
        Color panelColor{1, 1, 1, 1};
        Color itemColor{0, 0, 0, 0};
        Color selectedItemColor{0.29f, 0.56f, 0.89f, 0.25f};
        Color textColor{0.2f, 0.22f, 0.3f, 1};
        int sortingOrder = 30000;
    };

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }

    int Value() const { return value_; }
    // Clamped into the options; raises OnValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Event<int>& OnValueChanged() { return onValueChanged_; }

    void SetCaptionText(Text* caption);
    const ListStyle& Style() const { return style_; }
    void SetStyle(const ListStyle& style) { style_ = style; }

    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    // The entry objects of the open list (empty when closed), for tests and keyboard play.
    std::vector<Object*> ListItems() const;

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Clamp(int value) const;
    void RefreshCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    Text* caption_ = nullptr;
    std::weak_ptr<const void> captionToken_;
    ListStyle style_;
    ObjectRef list_;
    ObjectRef blocker_;
    Event<int> onValueChanged_;
};

}  // namespace Engine::UI
