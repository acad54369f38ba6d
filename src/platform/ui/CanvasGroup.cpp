/*
 * Works out how opaque an object is and whether it takes input, by folding the enabled groups on
 * it and its parents into one state. With no such group the result is the default: opaque,
 * interactable and open to raycasts.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "platform/Object.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::State CanvasGroup::Combine(const State& inherited) const {
    // Under a parent state of alpha 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores the
    // groups above.
    const State base = ignoreParentGroups_ ? State{} : inherited;
    return {base.alpha * alpha_, base.interactable && interactable_,
            base.blocksRaycasts && blocksRaycasts_};
}

CanvasGroup::State CanvasGroup::StateOf(const Object& object) {
    // Collected bottom-up, applied top-down, so an ignoring group cuts off what lies above it.
    std::vector<const CanvasGroup*> groups;
    for (const Object* node = &object; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsActiveAndEnabled())
                continue;
            groups.push_back(group);
        }
    }
    State state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        state = (*it)->Combine(state);
    return state;
}

}  // namespace Engine::UI
