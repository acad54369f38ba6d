#pragma once
#include "platform/Math.h"

namespace Engine {
class Object;
}

namespace Engine::UI {

// The mouse button behind a press; fingers and the pen press as the primary one.
enum class PointerButton { Primary, Secondary };

// What a pointer handler is told: where the pointer is (canvas units and screen points), where
// it went down, and which objects it pressed, drags and is over.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;                   // canvas units, y up
    Vec2 screenPosition;             // screen points, y down
    Vec2 delta;                      // canvas units since the previous event of this pointer
    Vec2 pressPosition;              // canvas units
    Object* pointerEnter = nullptr;  // the front-most object under the pointer
    Object* pointerPress = nullptr;  // the object that took the press
    Object* pointerDrag = nullptr;   // the object that takes the drag
    bool dragging = false;
    int clickCount = 0;
    bool pressed = false;                           // a button of this pointer is down
    PointerButton button = PointerButton::Primary;  // the one pressed last
    float scrollLines = 0;                          // a wheel's turn: lines, up positive
};

// Pointer handlers, implemented by components. An event goes to the front-most object under
// the pointer, or to the nearest of its parents with a component that handles it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

// The pointer moved while over the object: a surface of many parts (a grid drawn as one) tells
// them apart by the position, where each part's own object would hear of its enter.
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// A press and a release on the same handler, with no drag by another object in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

// The mouse wheel turned over the object (or a child without a handler of its own).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

// A press handler that takes presses of the secondary button too (the editor's cells clear with
// it). Other handlers see only the primary button's presses, and the secondary button clicks
// and drags nothing.
class ISecondaryButtonHandler {
public:
    virtual ~ISecondaryButtonHandler() = default;
};

// Keyboard focus: the selected object gets the typed text (input fields) until deselected.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine::UI
