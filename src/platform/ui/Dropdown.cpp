/*
 * Keeps a chosen index into a list of options, shows it in a caption and opens a pop-up list to
 * change it. Opening builds two temporary objects: a screen-wide blocker and, one sorting order
 * above it, the list with a button for each option. A click on either closes both, and a click on
 * an item sets the value first. The index is clamped whenever the options or the value are set, so
 * the caption can use it without a check of its own while there are options.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Engine::UI {

// A shorter list may move the choice without raising the change event: with value 4 and three new
// options it becomes 2.
void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = Clamp(value_);
    RefreshCaption();
}

int Dropdown::Clamp(int value) const {
    // An empty list would give std::clamp an upper bound of -1, below the lower one, which is
    // undefined.
    if (options_.empty())
        return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamp(value);
    // The clamped value is compared, so asking for 9 while the last of three options is chosen
    // changes nothing and raises no event.
    if (clamped == value_)
        return;
    // The value and caption are updated before the event, so handlers already see the new choice.
    SetValueWithoutNotify(clamped);
    onValueChanged_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshCaption();
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = caption;
    // The token tells whether the caption text still exists, and the plain pointer is used only
    // while it does. An empty token counts as expired, so having no caption takes the same path.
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

void Dropdown::Show() {
    if (IsExpanded() || options_.empty())
        return;
    World& world = GetWorld();

    // A clear screen-wide layer just under the list swallows the click that closes it.
    Object* blocker = world.CreateObject("Blocker");
    blocker->AddComponent<Canvas>()->SetSortingOrder(style_.sortingOrder - 1);
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    // The callback holds a plain pointer to this dropdown, while the blocker is a root object
    // outside its subtree. Closing on disable and on destroy keeps the blocker from outliving the
    // dropdown.
    blocker->AddComponent<Button>()->OnClick().Add([this] { Hide(); });
    blocker_ = blocker;

    Object* list = world.CreateObject("Dropdown List", GetObject());
    RectTransform& rect = list->Rect();
    // The list spans the dropdown's width and hangs from its bottom edge, 8 units below. Being a
    // child it moves with the dropdown, and its own sorting order lifts it over the rest of the
    // screen.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 1};
    // The extra 16 units are margins of 8 above and below the items. Three items of height 60 give
    // 196, with their tops at -8, -68 and -128.
    rect.sizeDelta = {0, style_.itemHeight * static_cast<float>(options_.size()) + 16};
    rect.anchoredPosition = {0, -8};
    rect.overrideSorting = true;
    rect.sortingOrder = style_.sortingOrder;
    auto* panel = list->AddComponent<Image>();
    panel->SetSprite(style_.panelSprite);
    panel->SetType(ImageType::Sliced);
    panel->SetColor(style_.panelColor);
    list_ = list;

    for (std::size_t i = 0; i < options_.size(); ++i) {
        Object* item = world.CreateObject("Item " + std::to_string(i), list);
        RectTransform& itemRect = item->Rect();
        itemRect.anchorMin = {0, 1};
        itemRect.anchorMax = {1, 1};
        itemRect.pivot = {0.5f, 1};
        itemRect.sizeDelta = {-16, style_.itemHeight};
        itemRect.anchoredPosition = {0, -8 - style_.itemHeight * static_cast<float>(i)};
        auto* background = item->AddComponent<Image>();
        background->SetCornerRadius(12);
        background->SetColor(static_cast<int>(i) == value_ ? style_.selectedItemColor
                                                           : style_.itemColor);
        const int index = static_cast<int>(i);
        // Choosing the current option raises no change event but still closes the list. The index
        // is captured by value because each item needs its own.
        item->AddComponent<Button>()->OnClick().Add([this, index] {
            SetValue(index);
            Hide();
        });

        Object* label = world.CreateObject("Label", item);
        label->Rect().anchorMin = {0, 0};
        label->Rect().anchorMax = {1, 1};
        label->Rect().sizeDelta = {-48, 0};
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i]);
        text->SetFontSize(style_.fontSize);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetColor(style_.textColor);
        // The label covers much of the item, so it has to let clicks through to the item's button.
        text->SetRaycastTarget(false);
    }
}

// Each object is looked up on its own, so this can be called when nothing is open, or twice in a
// row as when disabling is followed by destruction.
void Dropdown::Hide() {
    if (Object* list = list_.Get())
        GetWorld().Destroy(list);
    if (Object* blocker = blocker_.Get())
        GetWorld().Destroy(blocker);
    list_ = nullptr;
    blocker_ = nullptr;
}

// The items come in option order, as they were created; the result is empty while the list is
// closed.
std::vector<Object*> Dropdown::ListItems() const {
    std::vector<Object*> items;
    if (Object* list = list_.Get()) {
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            items.push_back(list->Child(i));
    }
    return items;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker is not below this object, so disabling the dropdown alone would leave it over
    // the screen, still catching clicks.
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace Engine::UI
