#pragma once
#include <functional>
#include <vector>

#include "platform/Event.h"

namespace Engine {

// Handlers added to other objects' events, of any argument types, and removed all together:
// what a component listens to while it is enabled. Removes what is left when it goes.
class EventHooks {
public:
    template <class... Args>
    void Add(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        const auto handle = event.Add(std::move(handler));
        removers_.push_back([&event, handle] { event.Remove(handle); });
    }

    void RemoveAll() {
        for (const auto& remove : removers_)
            remove();
        removers_.clear();
    }

    bool Empty() const { return removers_.empty(); }

    EventHooks() = default;
    // A copy would remove the same handlers twice.
    EventHooks(const EventHooks&) = delete;
    EventHooks& operator=(const EventHooks&) = delete;
    ~EventHooks() { RemoveAll(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace Engine
