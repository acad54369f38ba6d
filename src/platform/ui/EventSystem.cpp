/*
 * Turns queued raw input into handler calls on the object tree and into key lists for the frame.
 * The Queue methods just append; Process clears the last frame's lists, refreshes hover and then
 * passes the events in order to Deliver. Key and text events fill the lists, while pointer events
 * run through Move, Press and Release, which share one PointerState per pointer id that lasts from
 * frame to frame. Handlers are found by walking up from the object under the pointer and are
 * called through Execute, which copes with components that vanish during the calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace Engine::UI {
namespace {

// Every event system alive, the newest last: the newest is the current one. One that goes while
// a newer one lives simply leaves the list, so the current one is never a destroyed one, in
// whatever order they go.
std::vector<EventSystem*>& LiveEventSystems() {
    // Built on first use, so an event system of static lifetime can register at any point of
    // start-up. The list is complete before that constructor ends, so it also outlives that event
    // system at exit.
    static std::vector<EventSystem*> live;
    return live;
}
// Longest gap between two presses on one object that still raises the click count; a gap of
// exactly this length starts again at 1.
constexpr double kDoubleClickSeconds = 0.3;

// The object from `start` upwards that has an enabled component handling H.
template <class H>
Object* FindHandler(Object* start) {
    // Yields the object rather than the component, because Execute then calls all the enabled
    // handlers of that kind on it. The start object itself counts, and a null start gives nullptr.
    for (Object* node = start; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get()))
                return node;
        }
    }
    return nullptr;
}

// Calls every enabled handler H on `target`; a handler may destroy components or objects.
template <class H, class F>
void Execute(Object* target, F&& call) {
    if (!target)
        return;
    // Collected before the first call, since a handler may change the component list being walked.
    // The token tells later whether the component still lives, so it must be tested before the
    // pointer is touched.
    std::vector<std::pair<H*, std::weak_ptr<const void>>> handlers;
    for (const auto& component : target->Components()) {
        if (auto* handler = dynamic_cast<H*>(component.get()))
            handlers.emplace_back(handler, component->Token());
    }
    for (auto& [handler, token] : handlers) {
        if (token.expired())
            continue;
        // Asked right before each call and not while collecting, so a handler switched off by an
        // earlier one in the same round is skipped.
        if (!dynamic_cast<Component*>(handler)->IsActiveAndEnabled())
            continue;
        call(*handler);
    }
}

}  // namespace

EventSystem::EventSystem() {
    LiveEventSystems().push_back(this);
}

EventSystem::~EventSystem() {
    std::vector<EventSystem*>& live = LiveEventSystems();
    // The constructor put this object in the list and copying is deleted, so the search finds it;
    // erasing at end() would be undefined.
    live.erase(std::find(live.begin(), live.end(), this));
}

EventSystem* EventSystem::Current() {
    const std::vector<EventSystem*>& live = LiveEventSystems();
    return live.empty() ? nullptr : live.back();
}

void EventSystem::QueuePointerDown(int pointerId, Vec2 screenPoint, PointerButton button) {
    queue_.push_back({QueuedEvent::Kind::Down, pointerId, screenPoint, {}, button});
}

void EventSystem::QueuePointerMove(int pointerId, Vec2 screenPoint) {
    queue_.push_back({QueuedEvent::Kind::Move, pointerId, screenPoint, {}});
}

void EventSystem::QueuePointerUp(int pointerId, Vec2 screenPoint) {
    queue_.push_back({QueuedEvent::Kind::Up, pointerId, screenPoint, {}});
}

void EventSystem::QueuePointerCancel(int pointerId) {
    queue_.push_back({QueuedEvent::Kind::Cancel, pointerId, {}, {}});
}

void EventSystem::SetTouchPointer(int pointerId, bool isTouch) {
    // Takes effect at once, not in queue order, and creates the pointer's state when the id is
    // new.
    pointers_[pointerId].isTouch = isTouch;
}

void EventSystem::QueueScroll(int pointerId, float lines) {
    // Carries no position: delivery uses whatever object the pointer was last found over.
    QueuedEvent event{QueuedEvent::Kind::Scroll, pointerId, {}, {}};
    event.lines = lines;
    queue_.push_back(std::move(event));
}

void EventSystem::QueueKeyDown(std::string name) {
    queue_.push_back({QueuedEvent::Kind::KeyDown, 0, {}, std::move(name)});
}

void EventSystem::QueueKeyUp(std::string name) {
    queue_.push_back({QueuedEvent::Kind::KeyUp, 0, {}, std::move(name)});
}

void EventSystem::QueueText(std::string utf8) {
    queue_.push_back({QueuedEvent::Kind::Text, 0, {}, std::move(utf8)});
}

bool EventSystem::GetKeyDown(std::string_view name) const {
    return std::find(keysDown_.begin(), keysDown_.end(), name) != keysDown_.end();
}

bool EventSystem::GetKey(std::string_view name) const {
    return keysHeld_.find(name) != keysHeld_.end();
}

EventSystem::Chord EventSystem::ChordOf(std::string_view name) const {
    const auto last = std::find(keysDown_.rbegin(), keysDown_.rend(), name);
    if (last == keysDown_.rend())
        return {};
    // Counting back from rend() gives the forward index plus one. With S, A, S pressed, looking
    // for A finds a distance of 2 and so chords_[1]; looking for S finds 3 and so chords_[2], its
    // last press.
    return chords_[static_cast<std::size_t>(keysDown_.rend() - last) - 1];
}

bool EventSystem::GetShortcutDown(std::string_view name) const {
    return ChordOf(name).control;
}

EventSystem::Chord EventSystem::HeldChord() const {
    return {GetKey("Left Ctrl") || GetKey("Right Ctrl"),
            GetKey("Left Shift") || GetKey("Right Shift")};
}

bool EventSystem::GetKeyUp(std::string_view name) const {
    return std::find(keysUp_.begin(), keysUp_.end(), name) != keysUp_.end();
}

void EventSystem::SetSelected(Object* object) {
    Object* previous = selected_.Get();
    if (previous == object)
        return;
    // Stored before either handler runs, so a handler that asks for the focus already sees the new
    // object. Selecting the same object again returned above and notifies nobody.
    selected_ = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
}

Object* EventSystem::PointerOver(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.over.Get();
}

bool EventSystem::IsUncovered(World& world, const Object& object) {
    const CanvasViewport& viewport = Screen::Viewport();
    // Casts at the object's centre and climbs from what was hit: a hit on a descendant reaches the
    // object, while a hit on something outside its subtree climbs past it to the root and fails.
    for (const Object* hit =
             canvases_.Raycast(world, viewport, LayoutOf(object, viewport).CanvasCenter());
         hit; hit = hit->Parent()) {
        if (hit == &object)
            return true;
    }
    return false;
}

void EventSystem::Process(World& world) {
    // These lists last until the next Process. keysHeld_ is left alone because it spans frames,
    // and chords_ must be cleared together with keysDown_ since the two are matched by index.
    keysDown_.clear();
    chords_.clear();
    keysUp_.clear();
    typed_.clear();
    // The tree moves under a resting mouse too: hover follows what is under it now.
    for (auto& [id, pointer] : pointers_) {
        if (!pointer.known || (pointer.isTouch && !pointer.pressed))
            continue;
        // Worked out again from the screen point, because the viewport may have changed since the
        // pointer last moved.
        pointer.position = Screen::Viewport().ScreenToCanvas(pointer.screen);
        UpdateHover(pointer, id, canvases_.Raycast(world, Screen::Viewport(), pointer.position));
    }
    // Taken out of the member first: an event queued by a handler during delivery lands in the
    // emptied queue_ and waits for the next Process, and the loop's vector can't be reallocated
    // under it.
    auto events = std::move(queue_);
    queue_.clear();
    for (const QueuedEvent& event : events)
        Deliver(world, event);
}

void EventSystem::Deliver(World& world, const QueuedEvent& event) {
    switch (event.kind) {
        case QueuedEvent::Kind::KeyDown:
            keysDown_.push_back(event.text);
            // Read before the key joins keysHeld_, so a first press of Left Ctrl alone records no
            // control. Ctrl then S records control for S even if Ctrl is released later in the
            // same frame.
            chords_.push_back(HeldChord());
            keysHeld_.insert(event.text);
            return;
        case QueuedEvent::Kind::KeyUp:
            keysUp_.push_back(event.text);
            // A key tapped within one frame is gone from keysHeld_ afterwards, so GetKey is false
            // while GetKeyDown and GetKeyUp are both true.
            if (auto it = keysHeld_.find(event.text); it != keysHeld_.end())
                keysHeld_.erase(it);
            return;
        case QueuedEvent::Kind::Text:
            typed_ += event.text;
            return;
        default:
            break;
    }
    // Key and text events have returned by now, so they create no pointer state. A map keeps this
    // reference valid even if a handler adds another pointer through SetTouchPointer.
    PointerState& pointer = pointers_[event.pointerId];
    switch (event.kind) {
        case QueuedEvent::Kind::Move:
            Move(world, pointer, event.pointerId, event.screen, false);
            break;
        case QueuedEvent::Kind::Down:
            pointer.button = event.button;
            // Move comes first because Press picks its targets from pointer.over, which must match
            // the point of the press.
            Move(world, pointer, event.pointerId, event.screen, true);
            Press(pointer, event.pointerId, world.GetClock().UnscaledTime());
            break;
        case QueuedEvent::Kind::Up:
            // Moves before releasing, so a drag gets its last step and the click is judged by what
            // lies under the release point.
            Move(world, pointer, event.pointerId, event.screen, false);
            Release(pointer, event.pointerId, true);
            break;
        case QueuedEvent::Kind::Cancel:
            Release(pointer, event.pointerId, false);
            break;
        case QueuedEvent::Kind::Scroll: {
            PointerEventData data = MakeData(pointer, event.pointerId);
            data.scrollLines = event.lines;
            Execute<IScrollHandler>(FindHandler<IScrollHandler>(pointer.over.Get()),
                                    [&](IScrollHandler& handler) { handler.OnScroll(data); });
            break;
        }
        default:
            break;
    }
}

PointerEventData EventSystem::MakeData(const PointerState& pointer, int pointerId,
                                       Vec2 delta) const {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = pointer.position;
    data.screenPosition = pointer.screen;
    data.delta = delta;
    data.pressPosition = pointer.pressPosition;
    data.pointerEnter = pointer.over.Get();
    data.pointerPress = pointer.press.Get();
    data.pointerDrag = pointer.drag.Get();
    data.dragging = pointer.dragging;
    data.clickCount = pointer.clickCount;
    data.pressed = pointer.pressed;
    data.button = pointer.button;
    return data;
}

void EventSystem::Move(World& world, PointerState& pointer, int pointerId, Vec2 screen,
                       bool goingDown) {
    const CanvasViewport& viewport = Screen::Viewport();
    const Vec2 position = viewport.ScreenToCanvas(screen);
    // Must be compared before the state is overwritten below. The first position ever seen counts
    // as a move, but with a zero delta.
    const bool moved = !pointer.known || !(screen == pointer.screen);
    const Vec2 delta = pointer.known ? position - pointer.position : Vec2{};
    pointer.known = true;
    pointer.screen = screen;
    pointer.position = position;
    // A finger is somewhere only while it touches; the mouse is always somewhere.
    if (!pointer.isTouch || pointer.pressed || goingDown) {
        UpdateHover(pointer, pointerId, canvases_.Raycast(world, viewport, position));
        if (moved) {
            const PointerEventData data = MakeData(pointer, pointerId, delta);
            Execute<IPointerMoveHandler>(
                FindHandler<IPointerMoveHandler>(pointer.over.Get()),
                [&](IPointerMoveHandler& handler) { handler.OnPointerMove(data); });
        }
    }

    Object* drag = pointer.drag.Get();
    if (!pointer.pressed || !drag || !moved)
        return;
    if (!pointer.dragging) {
        // Straight distance from the press point, not the length of the path. With the default of
        // 8, being 5 right and 5 down (about 7.07) is not yet a drag; 6 and 6 (about 8.49) is.
        if ((screen - pointer.pressScreen).Length() < dragThreshold_)
            return;
        pointer.dragging = true;
        Object* press = pointer.press.Get();
        // When the same object takes both press and drag, the press stays, so letting go over it
        // still clicks after the drag. Clearing it otherwise also keeps Release from sending a
        // second OnPointerUp.
        if (press && press != drag) {
            // Another object takes the drag: the press ends without a click.
            const PointerEventData data = MakeData(pointer, pointerId);
            Execute<IPointerUpHandler>(
                press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            pointer.eligibleForClick = false;
            pointer.press = nullptr;
            pointer.rawPress = nullptr;
        }
        // Made after the press may have been cleared, so pointerPress is up to date. The delta
        // covers just this move: steps of 5 and then 4 points begin the drag with the 4, and the
        // same move goes on to OnDrag.
        const PointerEventData data = MakeData(pointer, pointerId, delta);
        Execute<IBeginDragHandler>(drag,
                                   [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    }
    const PointerEventData data = MakeData(pointer, pointerId, delta);
    Execute<IDragHandler>(pointer.drag.Get(), [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::Press(PointerState& pointer, int pointerId, double now) {
    // A pointer holds one press at a time, so a second press without a release first ends the old
    // one with no click.
    if (pointer.pressed)
        Release(pointer, pointerId, false);
    Object* over = pointer.over.Get();
    pointer.pressed = true;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    pointer.pressScreen = pointer.screen;
    pointer.pressPosition = pointer.position;

    // Pressing elsewhere than on the focused element takes the focus away.
    Object* selectable = FindHandler<ISelectHandler>(over);
    // This only takes focus away. It runs before OnPointerDown, so a handler that selects itself
    // there keeps the focus.
    if (selectable != selected_.Get())
        SetSelected(nullptr);

    if (pointer.button == PointerButton::Secondary) {
        PressSecondary(pointer, pointerId, over);
        return;
    }
    Object* press = FindHandler<IPointerDownHandler>(over);
    if (!press)
        press = FindHandler<IPointerClickHandler>(over);
    // Measured from the previous press, not the first of the series: presses at 1.0, 1.2 and 1.4
    // seconds count 1, 2, 3, and one at 1.8 counts 1 again.
    const bool repeat = press && press == pointer.lastClickObject.Get() &&
                        now - pointer.lastClickTime < kDoubleClickSeconds;
    pointer.clickCount = repeat ? pointer.clickCount + 1 : 1;
    pointer.lastClickTime = now;
    pointer.lastClickObject = press;
    pointer.press = press;
    pointer.rawPress = over;
    // Fixed at the press, so the drag stays with this object even when the pointer leaves it.
    pointer.drag = FindHandler<IDragHandler>(over);
    const PointerEventData data = MakeData(pointer, pointerId);
    Execute<IPointerDownHandler>(
        press, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

// Only handlers that ask for it hear of the secondary button; it clicks and drags nothing.
void EventSystem::PressSecondary(PointerState& pointer, int pointerId, Object* over) {
    pointer.eligibleForClick = false;
    pointer.press = nullptr;
    // FindHandler can't serve here, because one single component must handle both interfaces. The
    // break leaves just the inner loop; the press set above it ends the outer one.
    for (Object* node = over; node && !pointer.press.Get(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() &&
                dynamic_cast<ISecondaryButtonHandler*>(component.get()) &&
                dynamic_cast<IPointerDownHandler*>(component.get())) {
                pointer.press = node;
                break;
            }
        }
    }
    pointer.rawPress = over;
    // Without a drag object Move returns early, so no drag can begin.
    pointer.drag = nullptr;
    const PointerEventData data = MakeData(pointer, pointerId);
    Execute<IPointerDownHandler>(pointer.press.Get(), [&](IPointerDownHandler& handler) {
        if (dynamic_cast<ISecondaryButtonHandler*>(&handler))
            handler.OnPointerDown(data);
    });
}

void EventSystem::Release(PointerState& pointer, int pointerId, bool click) {
    if (!pointer.pressed)
        return;
    // Taken before the state is reset, so the handlers below still see the press, the drag and the
    // click count as they were.
    const PointerEventData data = MakeData(pointer, pointerId);
    Object* press = pointer.press.Get();
    Execute<IPointerUpHandler>(press,
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    Object* clickTarget = FindHandler<IPointerClickHandler>(pointer.over.Get());
    // The press object must itself be the nearest click handler under the pointer. If a child took
    // the press with a down handler only, a click handler on its parent is not called.
    if (click && pointer.eligibleForClick && press && press == clickTarget) {
        Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (pointer.dragging) {
        Execute<IEndDragHandler>(pointer.drag.Get(),
                                 [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    pointer.pressed = false;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.press = nullptr;
    pointer.rawPress = nullptr;
    pointer.drag = nullptr;
    if (pointer.isTouch)
        UpdateHover(pointer, pointerId, nullptr);  // a lifted finger is nowhere
}

void EventSystem::UpdateHover(PointerState& pointer, int pointerId, Object* over) {
    pointer.over = over;
    std::vector<ObjectRef> chain;
    for (Object* node = over; node; node = node->Parent())
        chain.emplace_back(node);
    const PointerEventData data = MakeData(pointer, pointerId);
    const auto contains = [](const std::vector<ObjectRef>& list, const ObjectRef& ref) {
        return std::find(list.begin(), list.end(), ref) != list.end();
    };
    const std::vector<ObjectRef> previous = std::move(pointer.hovered);
    // Stored before the handlers run. Comparing the old and new parent chains tells just the
    // objects that changed: going from one child of a panel to its sibling exits the first and
    // enters the second, and the panel hears nothing.
    pointer.hovered = chain;
    for (const ObjectRef& old : previous) {
        if (old.Get() && !contains(chain, old)) {
            Execute<IPointerExitHandler>(
                old.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        }
    }
    for (const ObjectRef& now : chain) {
        if (now.Get() && !contains(previous, now)) {
            Execute<IPointerEnterHandler>(
                now.Get(), [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        }
    }
}

}  // namespace Engine::UI
