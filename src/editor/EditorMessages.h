#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"

namespace PuzzleGame::MapTool {

class ToastMessagePopup;

// The editor's messages, one at a time on its message popup. A message asked for while another
// is open or still closing waits its turn: reopening a closing popup would leave it hidden, and
// a failure reported that way would read as a success.
class EditorMessages : public Engine::Component {
public:
    using Action = std::function<void()>;

    struct Message {
        std::string title;
        std::string description;
        // A button shows only with its action; each closes the message first.
        Action confirm;
        Action refuse;
        Action abort;
        // The buttons' captions; empty keeps the popup's own ("Yes", "No", "Cancel").
        std::string confirmCaption;
        std::string refuseCaption;
        std::string abortCaption;
    };

    // A message with a single button that only closes it.
    static Message Notice(std::string title, std::string description);

    void Show(Message message);
    // A message is open, opening or waiting: the editor's keys leave it alone.
    bool IsBusy() const;
    // The title and description of the open message, or nothing.
    std::optional<std::string> ShownText() const;

protected:
    void Update() override;

private:
    ToastMessagePopup* Popup() const;
    // The popup of the last message while it exists.
    ToastMessagePopup* Shown() const;
    void Open(Message message);

    std::deque<Message> waiting_;
    ToastMessagePopup* shown_ = nullptr;
    std::weak_ptr<const void> shownToken_;
};

}  // namespace PuzzleGame::MapTool
