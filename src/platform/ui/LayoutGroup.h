#pragma once
#include "platform/Math.h"

namespace Engine::UI {

// A component that places its object's children; run whenever the tree is laid out for drawing
// or hit testing, before the children are visited.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    // `ownRect` is the object's rectangle in its own space.
    virtual void ArrangeChildren(const Rect& ownRect) = 0;
};

}  // namespace Engine::UI
