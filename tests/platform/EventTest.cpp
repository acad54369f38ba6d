/*
 * Checks that events call their handlers in the order they were added, and that adding and
 * removing handlers, even from inside a running call, has well-defined results. Handlers append to
 * a shared list, so one comparison shows both who ran and in what order. The last two kinds of
 * test cover ownership: when a removed handler frees what it captured, and how subscription
 * objects detach handlers as they go out of scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/EventHooks.h"

namespace {

TEST(Event, RunsHandlersInOrderAndSurvivesRemovalDuringInvocation) {
    Engine::Event<int> event;
    std::vector<int> seen;
    // Declared before the handler that captures it by reference, since the real value is known
    // only once Add() returns.
    Engine::Event<int>::Handle selfRemoving = 0;
    event.Add([&](int v) { seen.push_back(v); });
    selfRemoving = event.Add([&](int v) {
        seen.push_back(v * 10);
        event.Remove(selfRemoving);
    });
    Engine::Event<int>::Handle later = event.Add([&](int v) { seen.push_back(v * 100); });
    event.Add(
        [&](int) { event.Add([&](int v) { seen.push_back(-v); }); });  // waits for the next call
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100}));
    seen.clear();
    event.Remove(later);
    // The self-removing handler and later are gone, so 2 comes from the first one and -2 from the
    // handler added during the first call. The one added during this call waits again.
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, -2}));
}

TEST(Event, SubscriptionRemovesItsHandlerWhenItGoes) {
    Engine::Event<> event;
    int calls = 0;
    {
        Engine::EventSubscription<> subscription(event, [&] { ++calls; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, RemovalsAmongManyHandlersKeepTheOthersInOrder) {
    Engine::Event<> event;
    std::vector<int> seen;
    std::vector<Engine::Event<>::Handle> handles;
    for (int i = 0; i < 100; ++i)
        handles.push_back(event.Add([&seen, i] { seen.push_back(i); }));
    for (int i = 0; i < 100; i += 2)
        event.Remove(handles[i]);
    event.Remove(handles[0]);  // twice: nothing more happens
    // Zero matches no handler, so a handle variable that was never filled can be passed to
    // Remove().
    event.Remove(0);
    event.Remove(handles.back() + 1);  // never handed out
    const auto late = event.Add([&seen] { seen.push_back(1000); });
    event.Invoke();
    std::vector<int> expected;
    for (int i = 1; i < 100; i += 2)
        expected.push_back(i);
    expected.push_back(1000);
    EXPECT_EQ(seen, expected);

    // With the odd ones gone too, late is the one handler left, so Empty() turns true only after
    // its removal.
    for (int i = 1; i < 100; i += 2)
        event.Remove(handles[i]);
    EXPECT_FALSE(event.Empty());
    event.Remove(late);
    EXPECT_TRUE(event.Empty());
    seen.clear();
    event.Invoke();
    EXPECT_TRUE(seen.empty());
}

TEST(Event, RemovedHandlerLetsGoOfWhatItHoldsAtOnceOrAfterTheRunningInvocation) {
    Engine::Event<> event;
    event.Add([] {});
    event.Add([] {});  // others stay: the removed one must go even so
    auto outside = std::make_shared<int>(0);
    const std::weak_ptr<int> outsideAlive = outside;
    // The pointer is moved into the handler, which becomes its sole owner, so the weak pointer
    // expires exactly when the event destroys the handler.
    const auto quiet = event.Add([held = std::move(outside)] {});
    event.Remove(quiet);
    EXPECT_TRUE(outsideAlive.expired());  // not kept until some later clean-up

    auto inside = std::make_shared<int>(0);
    const std::weak_ptr<int> insideAlive = inside;
    Engine::Event<>::Handle self = 0;
    bool aliveWhileRunning = false;
    // Destroying the handler inside its own call would free captures still in use, so the release
    // has to wait until the invocation ends.
    self = event.Add([&, held = std::move(inside)] {
        event.Remove(self);
        aliveWhileRunning = !insideAlive.expired();
    });
    event.Invoke();
    EXPECT_TRUE(aliveWhileRunning);
    EXPECT_TRUE(insideAlive.expired());
}

TEST(Event, HooksOfSeveralKindsAreRemovedTogetherAndLeaveOtherHandlersAlone) {
    Engine::Event<> clicked;
    Engine::Event<int> changed;
    std::vector<std::string> seen;
    clicked.Add([&] { seen.push_back("other"); });
    {
        Engine::EventHooks hooks;
        hooks.Add(clicked, [&] { seen.push_back("click"); });
        hooks.Add(changed, [&](int value) { seen.push_back(std::to_string(value)); });
        clicked.Invoke();
        changed.Invoke(4);
        EXPECT_EQ(seen, (std::vector<std::string>{"other", "click", "4"}));

        hooks.RemoveAll();
        EXPECT_TRUE(hooks.Empty());
        EXPECT_TRUE(changed.Empty());
        // The hooks stay usable after RemoveAll(). This one is left in place on purpose, to be
        // detached by the destructor.
        hooks.Add(changed, [&](int) { seen.push_back("again"); });
    }  // what is left goes with the hooks
    seen.clear();
    clicked.Invoke();
    changed.Invoke(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"other"}));
}

}  // namespace
