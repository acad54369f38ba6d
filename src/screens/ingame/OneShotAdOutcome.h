#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/Event.h"

// Waits for the first of several ad callbacks that can end one attempt (an interstitial ends,
// fails or is closed) and runs its action once: the first callback to fire removes the action
// from all of them. Dropping or re-arming it removes the action as well, so a handler never
// outlives its owner.
class OneShotAdOutcome {
public:
    OneShotAdOutcome() = default;
    OneShotAdOutcome(const OneShotAdOutcome&) = delete;
    OneShotAdOutcome& operator=(const OneShotAdOutcome&) = delete;
    ~OneShotAdOutcome() { Cancel(); }

    void Arm(std::initializer_list<Engine::Event<>*> callbacks, std::function<void()> action);
    void Cancel();

private:
    void Fire();

    std::vector<Engine::EventSubscription<>> subscriptions_;
    std::function<void()> action_;
};
