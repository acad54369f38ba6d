#pragma once
#include "platform/Component.h"

namespace Engine {
class Object;
}

namespace Engine::UI {

// Applies to its object and everything below it: an alpha that multiplies the alphas of the
// groups above, and interactable / blocks-raycasts flags that can only switch off what the
// groups above allow. A group that ignores parent groups starts afresh.
class CanvasGroup final : public Component {
public:
    CanvasGroup() { AddUiRole(kCanvasGroup); }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The combined effect of the enabled groups on the object and its parents.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State StateOf(const Object& object);
    // Adds this group's effect to the state inherited from above.
    State Combine(const State& inherited) const;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine::UI
