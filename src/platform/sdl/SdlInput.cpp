/*
 * Sorts SDL events by type and queues their counterparts in the event system, reporting whether
 * each one was taken as input. Two pieces of state carry over between events: fingers_, which ties
 * a touching finger to its pointer id from down to up, and mousePressed_, which tells MouseLeft
 * whether a drag is under way. CancelAll resets both.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/Application.h"

namespace Engine::Sdl {
namespace {
// A point no element covers: where the pointer is once it has left the window.
constexpr Vec2 kOutside{-100000, -100000};
}  // namespace

// Returns the finger's pointer id, or -1 when it has none and may not get one. Handle passes
// create just for a finger going down, so a motion or release never starts a touch.
int SdlInput::FingerPointer(SDL_FingerID finger, bool create) {
    if (const auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    if (!create || (!Application::MultiTouchEnabled() && !fingers_.empty()))
        return -1;
    // The lowest free pointer id, so ids stay small and are reused.
    const auto taken = [this](int id) {
        for (const auto& [other, pointer] : fingers_) {
            if (pointer == id)
                return true;
        }
        return false;
    };
    // Starts just above the mouse's id. With fingers on 1 and 2, lifting the first frees 1, and
    // the next finger down gets 1 again while the other keeps 2.
    int id = UI::EventSystem::kMousePointer + 1;
    while (taken(id))
        ++id;
    fingers_[finger] = id;
    return id;
}

bool SdlInput::Handle(const SDL_Event& event, UI::EventSystem& events, Vec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            events.QueuePointerMove(
                UI::EventSystem::kMousePointer,
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool left = event.button.button == SDL_BUTTON_LEFT;
            // Other buttons are refused before mousePressed_ changes, so they cannot disturb a
            // press that is under way.
            if (event.button.which == SDL_TOUCH_MOUSEID ||
                (!left && event.button.button != SDL_BUTTON_RIGHT))
                return false;
            const Vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            mousePressed_ = event.type == SDL_MOUSEBUTTONDOWN;
            if (mousePressed_) {
                events.QueuePointerDown(
                    UI::EventSystem::kMousePointer, at,
                    left ? UI::PointerButton::Primary : UI::PointerButton::Secondary);
            } else {
                events.QueuePointerUp(UI::EventSystem::kMousePointer, at);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0)
                return false;  // went down before we listened, or a second finger without
                               // multi-touch
            const Vec2 at{event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y};
            // Touch positions arrive as fractions: x = 0.5 in a window 540 points wide is 270. The
            // pointer is marked as a touch before its press is queued.
            if (event.type == SDL_FINGERDOWN) {
                events.SetTouchPointer(id, true);
                events.QueuePointerDown(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                events.QueuePointerMove(id, at);
            } else {
                events.QueuePointerUp(id, at);
                // Erased after the release is queued, which makes the id free for the next finger.
                fingers_.erase(event.tfinger.fingerId);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its values with the opposite sign, so negating them brings
            // both kinds to the same direction.
            const float lines = static_cast<float>(event.wheel.y);
            events.QueueScroll(UI::EventSystem::kMousePointer,
                               event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -lines : lines);
            return true;
        }
        case SDL_KEYDOWN:
            // Repeats of a held key count as handled but are not queued, so one press gives one
            // key down. Repeated characters still come through SDL_TEXTINPUT.
            if (event.key.repeat)
                return true;
            events.QueueKeyDown(SDL_GetKeyName(event.key.keysym.sym));
            return true;
        case SDL_KEYUP:
            events.QueueKeyUp(SDL_GetKeyName(event.key.keysym.sym));
            return true;
        case SDL_TEXTINPUT:
            events.QueueText(event.text.text);
            return true;
        default:
            return false;
    }
}

// While a button is held the pointer stays where it was, so a drag that crosses the window's edge
// goes on.
void SdlInput::MouseLeft(UI::EventSystem& events) {
    if (!mousePressed_)
        events.QueuePointerMove(UI::EventSystem::kMousePointer, kOutside);
}

// Emptying fingers_ also silences fingers still on the screen: their later motions and releases
// find no id and are ignored until they touch down again.
void SdlInput::CancelAll(UI::EventSystem& events) {
    if (mousePressed_)
        events.QueuePointerCancel(UI::EventSystem::kMousePointer);
    mousePressed_ = false;
    for (const auto& [finger, id] : fingers_)
        events.QueuePointerCancel(id);
    fingers_.clear();
}

}  // namespace Engine::Sdl
