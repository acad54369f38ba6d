/*
 * Subscribes one action to several events and lets the first that fires run it.
 */
#include "screens/ingame/OneShotAdOutcome.h"

void OneShotAdOutcome::Arm(std::initializer_list<Engine::Event<>*> callbacks,
                           std::function<void()> action) {
    Cancel();
    action_ = std::move(action);
    for (Engine::Event<>* callback : callbacks)
        subscriptions_.emplace_back(*callback, [this] { Fire(); });
}

void OneShotAdOutcome::Cancel() {
    subscriptions_.clear();
    action_ = nullptr;
}

// The action moves to a local before Cancel empties the member, so it runs with all subscriptions
// gone and may itself call Arm.
void OneShotAdOutcome::Fire() {
    const std::function<void()> action = std::move(action_);
    Cancel();
    if (action)
        action();
}
