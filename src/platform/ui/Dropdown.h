#pragma once
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/ObjectRef.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

// A choice from a list of texts, each with an image when given. A click opens the list on top
// of everything, below the control where it fits, above it where only that fits, and else on
// the roomier side with as many entries as fit, scrolled by the wheel, a drag or the arrow
// keys. Choosing an entry (a click, or Return on the highlighted one) sets the value and closes
// the list; a click anywhere else or Escape closes it.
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
    // One sprite per option, shown before its text in the list; an empty name shows none.
    void SetOptionImages(std::vector<std::string> sprites) { images_ = std::move(sprites); }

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
    // The entry objects of the open list (empty when closed), in option order; only the
    // entries scrolled into view are active.
    std::vector<Object*> ListItems() const;
    // The open list's object, which takes the wheel and drags; nullptr when closed.
    Object* ListObject() const { return list_.Get(); }
    // Brings the entries `lines` further down the list into view (negative: up).
    void ScrollBy(int lines);
    // Moves the highlight `steps` entries down (negative: up), scrolling it into view.
    void MoveHighlight(int steps);
    // Chooses the highlighted entry and closes the list.
    void ChooseHighlighted();
    int FirstShown() const { return first_; }
    int ShownCount() const { return shown_; }

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Clamp(int value) const;
    void RefreshCaption();
    // How many entries fit, and whether the list opens upward, on the current screen.
    void Place();
    void ShowWindow();

    std::vector<std::string> options_;
    std::vector<std::string> images_;
    int value_ = 0;
    Text* caption_ = nullptr;
    std::weak_ptr<const void> captionToken_;
    ListStyle style_;
    ObjectRef list_;
    ObjectRef blocker_;
    Event<int> onValueChanged_;
    int first_ = 0;
    int shown_ = 0;
    int highlight_ = 0;
    bool upward_ = false;
};

}  // namespace Engine::UI
