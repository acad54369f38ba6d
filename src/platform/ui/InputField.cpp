/*
 * Edits one line of text from the event system's keys and typed characters. Selection drives
 * focus: a press asks for the object to be selected, OnSelect starts an edit, and OnDeselect ends
 * it and reports the text. Text changes pass through Filter and then Refresh, which updates the
 * text component, its blinking caret and the placeholder's visibility.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

namespace Engine::UI {
namespace {
constexpr double kCaretBlinkSeconds = 0.5;
}

void InputField::SetText(std::string text) {
    std::string filtered = Filter(text);
    // Comparing after filtering means rejected input raises no event: typing a letter into an
    // integer field holding "12" still gives "12".
    if (filtered == text_)
        return;
    SetTextWithoutNotify(std::move(filtered));
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Filter(text);
    Refresh();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    textToken_ = text ? text->Token() : std::weak_ptr<const void>{};
    Refresh();
}

void InputField::SetPlaceholder(Object* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

bool InputField::Accepts(const std::string& current, char32_t c) const {
    if (c < 0x20 || c == 0x7F)
        return false;
    switch (contentType_) {
        case ContentType::Standard:
            return true;
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
    }
    return false;
}

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    int count = 0;
    for (char32_t c : DecodeUtf8(text)) {
        // The limit counts accepted code points, not bytes or rejected characters: with
        // alphanumeric content, a limit of 2 turns "a b c" into "ab".
        if (characterLimit_ > 0 && count >= characterLimit_)
            break;
        if (!Accepts(out, c))
            continue;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable())
        return;
    if (EventSystem* events = EventSystem::Current())
        events->SetSelected(GetObject());
}

void InputField::OnSelect() {
    // A repeated selection must not overwrite the text that Escape restores.
    if (focused_)
        return;
    focused_ = true;
    textBeforeEdit_ = text_;
    focusTime_ = GetWorld().GetClock().UnscaledTime();
    Refresh();
}

void InputField::OnDeselect() {
    if (!focused_)
        return;
    focused_ = false;
    Refresh();
    // Raised last, so handlers find the field already unfocused and refreshed.
    onEndEdit_.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EventSystem* events = EventSystem::Current();
    if (events && events->CurrentSelected() == GetObject())
        events->SetSelected(nullptr);
    focused_ = false;
}

void InputField::Update() {
    Selectable::Update();
    EventSystem* events = EventSystem::Current();
    if (!focused_ || !events)
        return;
    if (events->GetKeyDown("Escape")) {
        // Restored before deselecting, so the text reported at the end of the edit is the old one.
        SetText(textBeforeEdit_);
        events->SetSelected(nullptr);
        return;
    }
    std::string edited = text_;
    // Within one frame, deletions apply before typed text, whatever order the keys came in.
    for (const std::string& key : events->KeysDown()) {
        if (key == "Backspace")
            edited = DropLastCodePoint(edited);
    }
    edited += events->TypedText();
    SetText(edited);
    if (events->GetKeyDown("Return") || events->GetKeyDown("Keypad Enter")) {
        events->SetSelected(nullptr);
        return;
    }
    Refresh();
}

void InputField::Refresh() {
    if (Object* placeholder = placeholder_.Get())
        placeholder->SetActive(text_.empty() && !focused_);
    // The token is checked before the raw pointer is used, because the pointer dangles once the
    // component is gone.
    Text* text = textToken_.expired() ? nullptr : textComponent_;
    if (!text)
        return;
    std::string shown = text_;
    if (focused_ && World::HasCurrent()) {
        const double since = World::Current().GetClock().UnscaledTime() - focusTime_;
        // Half-second phases counted from the moment of focus: 0.3 s gives 0 and shows the caret,
        // 0.7 s gives 1 and hides it, 1.2 s gives 2 and shows it again.
        if (static_cast<long>(std::floor(since / kCaretBlinkSeconds)) % 2 == 0)
            shown += "|";
    }
    text->SetText(std::move(shown));
}

}  // namespace Engine::UI
