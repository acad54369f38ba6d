#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A multicast event. Handlers run in the order they were added; a handler may add or remove
// handlers (itself included) while the event runs: removed ones are skipped, added ones wait
// for the next invocation.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Handle Add(Handler handler) {
        const Handle handle = ++lastHandle_;
        entries_.push_back({handle, std::move(handler)});
        return handle;
    }

    // Removes the handler; an unknown or zero handle is ignored.
    void Remove(Handle handle) {
        for (auto& entry : entries_) {
            if (entry.handle == handle)
                entry.handle = 0;
        }
        if (depth_ == 0)
            Compact();
    }

    void RemoveAll() {
        for (auto& entry : entries_)
            entry.handle = 0;
        if (depth_ == 0)
            Compact();
    }

    bool Empty() const {
        for (const auto& entry : entries_) {
            if (entry.handle != 0)
                return false;
        }
        return true;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].handle == 0)
                continue;
            Handler handler = entries_[i].handler;  // the entry may move while it runs
            handler(args...);
        }
        if (--depth_ == 0)
            Compact();
    }

private:
    struct Entry {
        Handle handle;
        Handler handler;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.handle == 0; });
    }

    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
    int depth_ = 0;
};

// Removes its handler when it goes out of scope: handlers are removed when their owner is gone.
template <class... Args>
class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : event_(&event), handle_(event.Add(std::move(handler))) {}
    EventSubscription(EventSubscription&& other) noexcept { *this = std::move(other); }
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        Reset();
        event_ = std::exchange(other.event_, nullptr);
        handle_ = std::exchange(other.handle_, 0);
        return *this;
    }
    ~EventSubscription() { Reset(); }

    void Reset() {
        if (event_)
            event_->Remove(handle_);
        event_ = nullptr;
        handle_ = 0;
    }

private:
    Event<Args...>* event_ = nullptr;
    typename Event<Args...>::Handle handle_ = 0;
};

}  // namespace Engine
