#pragma once
#include <SDL.h>

#include <map>

#include "platform/Math.h"
#include "platform/ui/EventSystem.h"

namespace Engine::Sdl {

// Turns SDL's mouse, touch, key and text events into the event system's queue. The mouse is
// pointer 0 (left button, and the right one as its secondary); each finger gets its own pointer
// from 1 up while it touches. Mouse events that SDL makes up from touches are dropped, so a tap
// counts once. Keys are queued by SDL's key names ("Return", "Escape", "Space", "Left", "1", "F11",
// ...).
class SdlInput {
public:
    // `windowSize` is the window's size in points, for the touch positions SDL gives as
    // fractions of it. True when the event was input.
    bool Handle(const SDL_Event& event, UI::EventSystem& events, Vec2 windowSize);
    // The mouse left the window: it is over nothing any more (unless a button holds it).
    void MouseLeft(UI::EventSystem& events);
    // The window lost the focus: every pressed pointer is let go without a click.
    void CancelAll(UI::EventSystem& events);

    bool MousePressed() const { return mousePressed_; }
    std::size_t FingersDown() const { return fingers_.size(); }

private:
    int FingerPointer(SDL_FingerID finger, bool create);

    std::map<SDL_FingerID, int> fingers_;
    bool mousePressed_ = false;
};

}  // namespace Engine::Sdl
