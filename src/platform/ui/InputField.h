#pragma once
#include <string>

#include "platform/Event.h"
#include "platform/ui/ObjectRef.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

// A one-line text entry. A press gives it the keyboard focus; while focused it takes the typed
// text of the event system, Backspace deletes, Return ends the edit, Escape restores the text it
// had when the edit began. Losing the focus ends the edit too.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    const std::string& GetText() const { return text_; }
    // Filtered by the content type and limit; raises OnValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }
    // Characters at most; 0 is no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }

    void SetTextComponent(Text* text);
    // Shown instead of the text while the text is empty.
    void SetPlaceholder(Object* placeholder);

    bool IsFocused() const { return focused_; }
    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool Accepts(const std::string& current, char32_t character) const;
    std::string Filter(const std::string& text) const;
    void Refresh();

    std::string text_;
    std::string textBeforeEdit_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    bool focused_ = false;
    double focusTime_ = 0;
    Text* textComponent_ = nullptr;
    std::weak_ptr<const void> textToken_;
    ObjectRef placeholder_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace Engine::UI
