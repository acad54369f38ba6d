#pragma once
#include "platform/Component.h"

namespace Engine::UI {

// A drawing layer. On a root object it covers the whole screen; on any object it can take its
// subtree out of the hierarchy's drawing order and draw it at its own sorting order among the
// other layers (higher orders on top). The order lives in the object's RectTransform, so code
// that sets `overrideSorting`/`sortingOrder` there and code that uses this component agree.
class Canvas final : public Component {
public:
    bool OverrideSorting() const;
    void SetOverrideSorting(bool overrideSorting);
    int SortingOrder() const;
    void SetSortingOrder(int order);
};

}  // namespace Engine::UI
