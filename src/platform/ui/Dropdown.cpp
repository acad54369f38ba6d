/*
 * Runs a drop-down whose list exists only while open: showing it builds a screen-wide blocker and
 * a list with one item per option, and hiding it destroys both. A window of `shown_` entries
 * starting at `first_` slides over the items, so scrolling and moving the highlight only change a
 * few numbers and then refresh the items. The list component forwards wheel, drags and keys to its
 * owner. Choosing an entry sets the value, which updates the caption and tells listeners if it
 * changed.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace Engine::UI {
namespace {

// Used around the entries inside the list and as the gap between the list and its control.
constexpr float kPadding = 8;
// Space kept free between the list and the edge of the screen.
constexpr float kScreenMargin = 16;

// The open list: it takes the wheel and drags over its entries and, while open, the arrow keys,
// Return and Escape, and hands them to its drop-down.
class DropdownList : public Component,
                     public IScrollHandler,
                     public IBeginDragHandler,
                     public IDragHandler {
public:
    // Set by Show as soon as the component is added; the handlers rely on it.
    Dropdown* owner = nullptr;

    void OnScroll(const PointerEventData& data) override {
        // A turn up shows the entries above.
        owner->ScrollBy(-static_cast<int>(std::lround(data.scrollLines)));
    }
    void OnBeginDrag(const PointerEventData&) override { dragged_ = 0; }
    // Dragging the entries up brings later ones into view, a whole entry at a time.
    void OnDrag(const PointerEventData& data) override {
        // What is left after whole entries carries over to the next event: with entries 60 high, a
        // drag of 150 scrolls by 2 and keeps 30. The loop relies on an item height above 0.
        dragged_ += data.delta.y;
        const float step = owner->Style().itemHeight;
        while (std::abs(dragged_) >= step) {
            const int lines = dragged_ > 0 ? 1 : -1;
            owner->ScrollBy(lines);
            dragged_ -= static_cast<float>(lines) * step;
        }
    }

protected:
    void Update() override {
        const EventSystem* events = EventSystem::Current();
        if (!events)
            return;
        for (const std::string& key : events->KeysDown()) {
            if (key == "Down") {
                owner->MoveHighlight(1);
            } else if (key == "Up") {
                owner->MoveHighlight(-1);
            } else if (key == "PageDown") {
                owner->MoveHighlight(owner->ShownCount());
            } else if (key == "PageUp") {
                owner->MoveHighlight(-owner->ShownCount());
            } else if (key == "Return" || key == "Space") {
                owner->ChooseHighlighted();
                // The list has just been closed, so later keys of the same frame are dropped.
                return;
            } else if (key == "Escape") {
                owner->Hide();
                return;
            }
        }
    }

private:
    float dragged_ = 0;
};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // A shorter list can move the chosen index without telling listeners: value 4 with 3 options
    // becomes 2.
    value_ = Clamp(value_);
    RefreshCaption();
}

int Dropdown::Clamp(int value) const {
    // With no options the value is 0 yet names no entry, so code that indexes `options_` must
    // check for an empty list first.
    if (options_.empty())
        return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    // Clamping before comparing keeps a request that lands on the current value silent: with 3
    // options and value 2, setting 9 raises nothing.
    const int clamped = Clamp(value);
    if (clamped == value_)
        return;
    SetValueWithoutNotify(clamped);
    onValueChanged_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshCaption();
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = caption;
    // The token guards the raw pointer: RefreshCaption uses the text only while the token has not
    // expired.
    captionToken_ = caption ? caption->Token() : std::weak_ptr<const void>{};
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    Text* caption = captionToken_.expired() ? nullptr : caption_;
    if (!caption)
        return;
    caption->SetText(options_.empty() ? std::string{} : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Place() {
    const int count = static_cast<int>(options_.size());
    const Rect control = LayoutOf(*GetObject()).CanvasBounds();
    const Rect screen = CanvasLayout(Screen::Viewport()).CanvasBounds();
    // y grows upwards, so `control.y` is the control's bottom edge. On a screen 1080 high, a
    // control at y 500 and 60 high has 484 below and 504 above. Twelve entries of 60 need 736,
    // which fits neither side, so the list takes the larger one, above, and shows floor((504 - 16)
    // / 60) = 8 entries.
    const float below = control.y - screen.y - kScreenMargin;
    const float above = screen.y + screen.height - (control.y + control.height) - kScreenMargin;
    const float whole = style_.itemHeight * static_cast<float>(count) + 2 * kPadding;
    upward_ = whole > below && (whole <= above || above > below);
    const float room = upward_ ? above : below;
    const int fitting = static_cast<int>(std::floor((room - 2 * kPadding) / style_.itemHeight));
    // The bounds need at least one option, which Show checks before calling. One entry is shown
    // even where none fits.
    shown_ = std::clamp(fitting, 1, count);
}

void Dropdown::Show() {
    if (IsExpanded() || options_.empty())
        return;
    World& world = GetWorld();
    // Comes first because the list's edge and height below depend on the side and entry count
    // chosen here.
    Place();

    // A clear screen-wide layer just under the list swallows the click that closes it.
    Object* blocker = world.CreateObject("Blocker");
    blocker->AddComponent<Canvas>()->SetSortingOrder(style_.sortingOrder - 1);
    // A raycast only hits objects with a graphic, so the blocker needs an image even though it is
    // fully clear.
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    blocker->AddComponent<Button>()->OnClick().Add([this] { Hide(); });
    blocker_ = blocker;

    Object* list = world.CreateObject("Dropdown List", GetObject());
    RectTransform& rect = list->Rect();
    // Anchored to the control's near edge with the pivot on the facing side, the list grows away
    // from the control and takes its width.
    const float edge = upward_ ? 1.0f : 0.0f;
    rect.anchorMin = {0, edge};
    rect.anchorMax = {1, edge};
    rect.pivot = {0.5f, upward_ ? 0.0f : 1.0f};
    rect.sizeDelta = {0, style_.itemHeight * static_cast<float>(shown_) + 2 * kPadding};
    rect.anchoredPosition = {0, upward_ ? kPadding : -kPadding};
    rect.overrideSorting = true;
    rect.sortingOrder = style_.sortingOrder;
    auto* panel = list->AddComponent<Image>();
    panel->SetSprite(style_.panelSprite);
    panel->SetType(ImageType::Sliced);
    panel->SetColor(style_.panelColor);
    list->AddComponent<DropdownList>()->owner = this;
    list_ = list;

    for (std::size_t i = 0; i < options_.size(); ++i) {
        Object* item = world.CreateObject("Item " + std::to_string(i), list);
        RectTransform& itemRect = item->Rect();
        itemRect.anchorMin = {0, 1};
        itemRect.anchorMax = {1, 1};
        itemRect.pivot = {0.5f, 1};
        itemRect.sizeDelta = {-2 * kPadding, style_.itemHeight};
        auto* background = item->AddComponent<Image>();
        background->SetCornerRadius(12);
        const int index = static_cast<int>(i);
        // Listeners hear of the new value before the list closes here; ChooseHighlighted closes it
        // first.
        item->AddComponent<Button>()->OnClick().Add([this, index] {
            SetValue(index);
            Hide();
        });

        const bool hasImage = i < images_.size() && !images_[i].empty();
        const float imageSide = style_.itemHeight - 24;
        if (hasImage) {
            Object* picture = world.CreateObject("Image", item);
            picture->Rect().anchorMin = picture->Rect().anchorMax = {0, 0.5f};
            picture->Rect().pivot = {0, 0.5f};
            picture->Rect().sizeDelta = {imageSide, imageSide};
            picture->Rect().anchoredPosition = {20, 0};
            auto* image = picture->AddComponent<Image>();
            image->SetSprite(images_[i]);
            image->SetPreserveAspect(true);
            // The picture and the label let the pointer through, so a click lands on the item that
            // holds the button.
            image->SetRaycastTarget(false);
        }
        Object* label = world.CreateObject("Label", item);
        // With items 64 high the picture is 40 wide, the indent 40 + 36 = 76, and the label 76 +
        // 24 = 100 narrower than its item.
        const float indent = hasImage ? imageSide + 36 : 24;
        label->Rect().anchorMin = {0, 0};
        label->Rect().anchorMax = {1, 1};
        label->Rect().sizeDelta = {-indent - 24, 0};
        label->Rect().anchoredPosition = {indent / 2, 0};
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i]);
        text->SetFontSize(style_.fontSize);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetColor(style_.textColor);
        text->SetRaycastTarget(false);
    }
    // With 10 options, 4 shown and value 7, the window starts at 7 - 4 + 1 = 4 and shows entries 4
    // to 7; value 1 gives -2, clamped to 0.
    highlight_ = value_;
    // The chosen entry opens in view, as low in the window as it goes.
    first_ = std::clamp(value_ - shown_ + 1, 0, static_cast<int>(options_.size()) - shown_);
    ShowWindow();
}

void Dropdown::ShowWindow() {
    // Relies on the list's children being the items alone, in option order, so that a child's
    // index is its option's index.
    const std::vector<Object*> items = ListItems();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Object* item = items[static_cast<std::size_t>(i)];
        const bool inView = i >= first_ && i < first_ + shown_;
        item->SetActive(inView);
        item->Rect().anchoredPosition = {
            0, -kPadding - style_.itemHeight * static_cast<float>(i - first_)};
        if (auto* background = item->GetComponent<Image>())
            background->SetColor(i == highlight_ ? style_.selectedItemColor : style_.itemColor);
    }
}

void Dropdown::ScrollBy(int lines) {
    if (!IsExpanded())
        return;
    const int last = static_cast<int>(options_.size()) - shown_;
    // The highlight stays put even when it leaves the window. The inner max keeps the clamp's
    // bounds in order if the options have become fewer than the entries shown.
    first_ = std::clamp(first_ + lines, 0, std::max(last, 0));
    ShowWindow();
}

void Dropdown::MoveHighlight(int steps) {
    if (!IsExpanded())
        return;
    // The window then moves just far enough to hold the highlight: with 4 shown from entry 2,
    // moving to entry 6 makes it start at 3.
    highlight_ = Clamp(highlight_ + steps);
    if (highlight_ < first_)
        first_ = highlight_;
    if (highlight_ >= first_ + shown_)
        first_ = highlight_ - shown_ + 1;
    ShowWindow();
}

void Dropdown::ChooseHighlighted() {
    if (!IsExpanded())
        return;
    const int chosen = highlight_;
    Hide();
    SetValue(chosen);
}

// Can be called when nothing is open, and more than once, since each handle is tested before use
// and cleared afterwards.
void Dropdown::Hide() {
    if (Object* list = list_.Get())
        GetWorld().Destroy(list);
    if (Object* blocker = blocker_.Get())
        GetWorld().Destroy(blocker);
    list_ = nullptr;
    blocker_ = nullptr;
}

std::vector<Object*> Dropdown::ListItems() const {
    std::vector<Object*> items;
    if (Object* list = list_.Get()) {
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            items.push_back(list->Child(i));
    }
    return items;
}

// The blocker is created without a parent, so it would stay and swallow clicks if the drop-down
// were disabled while open.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

// The click actions of the blocker and the items capture this drop-down, so they must not outlive
// it.
void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace Engine::UI
