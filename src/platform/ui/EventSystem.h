#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/ObjectRef.h"
#include "platform/ui/PointerEvents.h"

namespace Engine::UI {

// The input of the user interface: raw pointer, key and text events are queued (by the window,
// a test or the automation driver) and delivered by Process, the world's input stage. Pointer
// events go to the front-most raycast target under the pointer by drawing order (see
// Canvases); keys are kept by name for the frame ("1", "Left", "Return", "Escape", "Space",
// "F11", ...). One event system is current at a time: the newest one alive.
class EventSystem {
public:
    static constexpr int kMousePointer = 0;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem* Current();

    // Pointer positions are screen points (window pixels, y down).
    void QueuePointerDown(int pointerId, Vec2 screenPoint,
                          PointerButton button = PointerButton::Primary);
    void QueuePointerMove(int pointerId, Vec2 screenPoint);
    void QueuePointerUp(int pointerId, Vec2 screenPoint);
    // The pointer is lost (a touch cancelled, the window lost focus): released without a click.
    void QueuePointerCancel(int pointerId);
    // A touch pointer exists only while it is down; the mouse hovers.
    void SetTouchPointer(int pointerId, bool isTouch);
    // The wheel of the mouse turned `lines` (up positive) wherever the pointer is.
    void QueueScroll(int pointerId, float lines);
    void QueueKeyDown(std::string name);
    void QueueKeyUp(std::string name);
    void QueueText(std::string utf8);

    // Delivers everything queued, in order, on the current screen.
    void Process(World& world);

    bool GetKeyDown(std::string_view name) const;
    bool GetKey(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    // The modifiers held as a key went down. They are taken at its press, not at the end of the
    // frame: a chord pressed and let go within one frame (a quick hand during a slow frame) is
    // still the chord it was. With Ctrl, a key is a shortcut ("Ctrl+S"), not a key of play.
    struct Chord {
        bool control = false;
        bool shift = false;
    };
    // The chord of `name`'s last press this frame; no modifiers when it did not go down.
    Chord ChordOf(std::string_view name) const;
    // `name` went down this frame with Ctrl held.
    bool GetShortcutDown(std::string_view name) const;
    // The keys that went down this frame, in order.
    const std::vector<std::string>& KeysDown() const { return keysDown_; }
    // The text typed this frame.
    const std::string& TypedText() const { return typed_; }

    // Keyboard focus.
    Object* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(Object* object);

    // The front-most object the pointer is over, or nullptr.
    Object* PointerOver(int pointerId) const;
    // A finger on the middle of the object would reach it (or a child of it): nothing drawn over
    // it, such as a popup's shade or a blocker, takes the touch.
    bool IsUncovered(World& world, const Object& object);
    // Distance in screen points a pressed pointer moves before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float points) { dragThreshold_ = points; }

    Canvases& GetCanvases() { return canvases_; }

private:
    struct QueuedEvent {
        enum class Kind { Down, Move, Up, Cancel, Scroll, KeyDown, KeyUp, Text } kind;
        int pointerId = 0;
        Vec2 screen;
        std::string text;
        PointerButton button = PointerButton::Primary;
        float lines = 0;
    };
    struct PointerState {
        bool isTouch = false;
        bool known = false;  // a position has been seen
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        PointerButton button = PointerButton::Primary;
        Vec2 screen;
        Vec2 position;
        Vec2 pressScreen;
        Vec2 pressPosition;
        ObjectRef over;
        ObjectRef press;
        ObjectRef rawPress;
        ObjectRef drag;
        std::vector<ObjectRef> hovered;  // the object under the pointer and its parents
        int clickCount = 0;
        double lastClickTime = -1;
        ObjectRef lastClickObject;
    };

    void Deliver(World& world, const QueuedEvent& event);
    // The pointer is at `screen` now; `goingDown` for the move that comes with a press.
    void Move(World& world, PointerState& pointer, int pointerId, Vec2 screen, bool goingDown);
    void Press(PointerState& pointer, int pointerId, double now);
    void PressSecondary(PointerState& pointer, int pointerId, Object* over);
    void Release(PointerState& pointer, int pointerId, bool click);
    void UpdateHover(PointerState& pointer, int pointerId, Object* over);
    PointerEventData MakeData(const PointerState& pointer, int pointerId, Vec2 delta = {}) const;
    // The modifiers held now, as the events delivered so far left them.
    Chord HeldChord() const;

    Canvases canvases_;
    std::vector<QueuedEvent> queue_;
    std::map<int, PointerState> pointers_;
    std::vector<std::string> keysDown_;
    std::vector<Chord> chords_;  // one for each of keysDown_
    std::vector<std::string> keysUp_;
    std::set<std::string, std::less<>> keysHeld_;
    std::string typed_;
    ObjectRef selected_;
    float dragThreshold_ = 8;
};

}  // namespace Engine::UI
