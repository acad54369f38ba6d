/*
 * Connects a component to its world, which it reaches through its object, for enabling, leaving
 * the frame loop and running coroutines.
 */
#include "platform/Component.h"

#include "platform/Object.h"
#include "platform/World.h"

namespace Engine {

Component::~Component() = default;

void Component::Update() {
    GetWorld().StopUpdating(*this);
}

World& Component::GetWorld() const {
    return object_->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return !destroyed_ && enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_)
        return;
    enabled_ = enabled;
    // With an inactive object, or during construction, only the flag changes and the world is not
    // told here.
    if (!object_ || !object_->ActiveInHierarchy() || object_->GetWorld().constructionDepth_ > 0)
        return;
    if (enabled) {
        object_->GetWorld().EnableComponent(*this);
    } else {
        object_->GetWorld().DisableComponent(*this);
    }
}

RoutineScheduler::Id Component::StartCoroutine(Routine routine) {
    if (!object_ || !object_->ActiveInHierarchy())
        return 0;  // inactive objects run no routines
    // Passing this as the owner is what lets StopAllCoroutines find the routine again; the token
    // expires with the component.
    return GetWorld().Routines().Start(std::move(routine), Token(), this);
}

void Component::StopCoroutine(RoutineScheduler::Id id) {
    GetWorld().Routines().Stop(id);
}

void Component::StopAllCoroutines() {
    GetWorld().Routines().StopAllOwnedBy(this);
}

}  // namespace Engine
