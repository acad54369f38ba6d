/*
 * Moves a fake clock by hand and checks the start, end and elapsed times that the timeline manager
 * records for named spans. Times are relative to the clock value when the manager was made, so
 * 1000 on the clock reads as 0.
 */
#include <gtest/gtest.h>

#include "framework/TimelineManager.h"

namespace {

using Quillo::Util::TimelineManager;

// A manager on a hand-driven millisecond clock that starts at 1000.
struct Fixture : ::testing::Test {
    int now = 1000;
    // The lambda reads now at every call, so a test advances time by changing the member, which is
    // declared first and thus set before the manager is built.
    TimelineManager timeline{[this] { return now; }};
};

TEST_F(Fixture, SpansStartEndAndRestart) {
    timeline.StartTimeline("early", {});
    EXPECT_EQ(timeline.GetStartTime("early"), 0);
    EXPECT_FALSE(timeline.IsRunning("early"));  // a span at the origin never counts as running

    now += 500;
    timeline.StartTimeline("load", {"a"});
    EXPECT_TRUE(timeline.IsRunning("load"));
    // The end is still 0 while a span runs, so elapsed is 0 - 500.
    EXPECT_EQ(timeline.GetElapsedTime("load"), -500);
    now += 250;
    timeline.EndTimeline("load");
    now += 250;
    timeline.EndTimeline("load");  // the first end stays
    // The first end came at 1750 on the clock, 750 after the origin, and 750 - 500 gives 250
    // elapsed.
    EXPECT_EQ(timeline.GetEndTime("load"), 750);
    EXPECT_EQ(timeline.GetElapsedTime("load"), 250);

    timeline.StartTimeline("load", {"b"});
    // A restart clears the old end and takes the current time, 2000 - 1000, as the new start.
    EXPECT_EQ(timeline.GetEndTime("load"), 0);
    EXPECT_EQ(timeline.GetStartTime("load"), 1000);

    EXPECT_EQ(timeline.GetStartTime("unknown"), -1);
    EXPECT_EQ(timeline.GetElapsedTime("unknown"), -1);
    timeline.EndTimeline("unknown");
    EXPECT_FALSE(timeline.DoesExist("unknown"));
}

TEST_F(Fixture, DisablingFreezesSpansButQueriesStillAnswer) {
    now += 100;
    timeline.StartTimeline("s", {});
    timeline.DisableTimeline();
    now += 100;
    timeline.EndTimeline("s");
    timeline.StartTimeline("t", {});
    EXPECT_TRUE(timeline.IsDisabled());
    EXPECT_TRUE(timeline.IsRunning("s"));
    EXPECT_FALSE(timeline.DoesExist("t"));
}

TEST(TimelineReport, FormatsSecondsAndMilliseconds) {
    TimelineManager::Timeline span{"boot", 500, 1750, {}};
    EXPECT_EQ(TimelineManager::Report(span),
              "[boot]\nElapsedTime: 1.25 secs\nStartTime: 500\nEndTime: 1750");
}

}  // namespace
