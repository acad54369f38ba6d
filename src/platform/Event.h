#pragma once
#include <algorithm>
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
        entries_.push_back({handle, true, std::move(handler)});
        return handle;
    }

    // Removes the handler; an unknown or zero handle is ignored. Outside an invocation the
    // handler (and what it holds) goes at once; the slot itself is reclaimed in batches, so
    // that tearing down many subscribers one by one stays linear.
    void Remove(Handle handle) {
        Entry* entry = Find(handle);
        if (!entry)
            return;
        entry->live = false;
        ++removed_;
        if (depth_ > 0)
            return;  // inside an invocation it is kept until the invocation ends
        Handler dropped;
        dropped.swap(entry->handler);  // destroyed on return, when entries_ is no longer in use
        if (removed_ * 2 > entries_.size())
            Compact();
    }

    void RemoveAll() {
        for (auto& entry : entries_)
            entry.live = false;
        removed_ = entries_.size();
        if (depth_ == 0)
            Compact();
    }

    bool Empty() const { return removed_ == entries_.size(); }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries_[i].live)
                continue;
            Handler handler = entries_[i].handler;  // the entry may move while it runs
            handler(args...);
        }
        if (--depth_ == 0 && removed_ > 0)
            Compact();
    }

private:
    struct Entry {
        Handle handle;  // strictly increasing along entries_: Add appends, Compact keeps order
        bool live;
        Handler handler;
    };

    Entry* Find(Handle handle) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), handle,
                                   [](const Entry& entry, Handle h) { return entry.handle < h; });
        if (it == entries_.end() || it->handle != handle || !it->live)
            return nullptr;
        return &*it;
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.live; });
        removed_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t removed_ = 0;  // entries no longer live, still in entries_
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
