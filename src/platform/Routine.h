#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class RoutineScheduler;

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::None;
    double until = 0;                 // the clock reading that ends a timed wait
    std::function<bool()> condition;  // for Until
    std::int64_t setOnFrame = 0;  // waits never end on the frame they were set, but end-of-frame
};

// Shared by every coroutine frame of one started routine (the routine and the routines it awaits).
struct RoutineState {
    std::uint64_t id = 0;
    RoutineWait wait;
    std::coroutine_handle<> current;  // the innermost suspended frame, resumed when the wait ends
    bool done = false;
};

// A routine: a C++20 coroutine that yields waits. Written as
//   Routine Boot() { ...; co_await WaitUntil([&] { return ready; }); ... }
// and started through a component (or the scheduler). A routine may co_await another Routine,
// which then runs to completion before the caller continues.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> continuation;  // the awaiting routine, when nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> self) noexcept {
                auto& promise = self.promise();
                if (promise.continuation)
                    return promise.continuation;
                if (promise.state)
                    promise.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a nested routine: it starts at once and the caller resumes when it finishes.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() const& noexcept { return {handle_}; }

private:
    friend class RoutineScheduler;
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
// The awaiter behind every wait: records the wait in the routine's shared state.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> self);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
// Resumes at the end of the current frame, after routines and tweens have run.
detail::WaitAwaiter EndOfFrame();
// Resumes once this many seconds of game time (scaled) have passed.
detail::WaitAwaiter WaitSeconds(double seconds);
// Resumes once this many seconds of real time (unscaled) have passed.
detail::WaitAwaiter WaitSecondsRealtime(double seconds);
// Resumes on the first frame, after this one, on which the condition holds.
// GCC 12 destroys a temporary written inside a co_await expression twice: a condition lambda
// that captures by value anything with a destructor (a shared_ptr, a string) must be a named
// local, passed in by name. Reference captures, as in the example above, are safe.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace Engine
