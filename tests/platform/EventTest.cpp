#include <gtest/gtest.h>

#include <vector>

#include "platform/Event.h"

namespace {

TEST(Event, RunsHandlersInOrderAndSurvivesRemovalDuringInvocation) {
    Engine::Event<int> event;
    std::vector<int> seen;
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

}  // namespace
