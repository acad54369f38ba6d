/*
 * Keeps no state of its own: each call reads or writes the owning object's rectangle, where the
 * drawing-order walk looks for it.
 */
#include "platform/ui/Canvas.h"

#include "platform/Object.h"

namespace Engine::UI {

bool Canvas::OverrideSorting() const {
    return GetObject()->Rect().overrideSorting;
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    GetObject()->Rect().overrideSorting = overrideSorting;
}

int Canvas::SortingOrder() const {
    return GetObject()->Rect().sortingOrder;
}

void Canvas::SetSortingOrder(int order) {
    GetObject()->Rect().sortingOrder = order;
}

}  // namespace Engine::UI
