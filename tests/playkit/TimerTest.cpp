/*
 * Runs named timers on a virtual clock and counts their callbacks. Timers are kept by name outside
 * the world, so the fixture clears them before and after each test. The last argument of
 * CreateNewTimer is the number of calls, with -1 for no end.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/World.h"
#include "playkit/Timer.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Timer::Reset();
        echo_ = Engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        Timer::Reset();
        Engine::Debug::SetEchoToStderr(echo_);
    }
    Engine::World world;
    Engine::LogCapture log;

private:
    bool echo_ = true;
};

TEST_F(TimerTest, EndlessTimerTicksInRealTimeEvenWhenGameTimeStands) {
    int ticks = 0;
    Timer::CreateNewTimer(
        "PlayTime", 1, [&] { ++ticks; }, -1);
    world.GetClock().SetTimeScale(0);
    world.RunFor(0.95);
    EXPECT_EQ(ticks, 0);  // the first call comes one interval after creation
    // 0.95 and 3.1 make 4.05 seconds, so calls fall at 1, 2, 3 and 4.
    world.RunFor(3.1);
    EXPECT_EQ(ticks, 4);
}

TEST_F(TimerTest, DuplicateNamesAreRefusedAndTheFirstTimerRunsOn) {
    int first = 0, second = 0;
    Timer::CreateNewTimer(
        "PlayTime", 1, [&] { ++first; }, -1);
    Timer::CreateNewTimer(
        "PlayTime", 1, [&] { ++second; }, -1);
    EXPECT_TRUE(log.Contains("System: 'name' is duplicated"));
    world.RunFor(2.01);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST_F(TimerTest, AFinishedOneShotKeepsItsNameUntilRemoved) {
    int fired = 0;
    Timer::CreateNewTimer(
        "Load", 10, [&] { ++fired; }, 1);
    // Well past the single call at 10 seconds, yet the name is still taken.
    world.RunFor(25);
    EXPECT_EQ(fired, 1);
    Timer::CreateNewTimer(
        "Load", 1, [&] { ++fired; }, 1);
    EXPECT_TRUE(log.Contains("System: 'name' is duplicated"));
    log.Clear();
    Timer::RemoveTimer("Load");
    EXPECT_FALSE(log.Contains("not found"));
    EXPECT_FALSE(Timer::Exists("Load"));
}

TEST_F(TimerTest, RemovingSkipsTheLastCallAndUnknownNamesAreLogged) {
    int fired = 0;
    Timer::CreateNewTimer(
        "Play", 1, [&] { ++fired; }, 3);
    // One of the three calls is done; removal drops the other two.
    world.RunFor(1.5);
    Timer::RemoveTimer("Play");
    world.RunFor(5);
    EXPECT_EQ(fired, 1);
    for (auto operation : {&Timer::RemoveTimer, &Timer::PauseTimer, &Timer::ResumeTimer}) {
        log.Clear();
        operation("never made");
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{"System: 'name' is not found"}));
    }
}

TEST_F(TimerTest, PauseKeepsThePartOfTheCycleAlreadyRun) {
    int fired = 0;
    Timer::CreateNewTimer(
        "Beat", 1, [&] { ++fired; }, -1);
    world.RunFor(0.6);
    Timer::PauseTimer("Beat");
    world.RunFor(5);
    EXPECT_EQ(fired, 0);
    Timer::ResumeTimer("Beat");
    // 0.6 before the pause and 0.45 now make 1.05, just past the interval. A cycle started anew
    // would stand at 0.45 and not have fired.
    world.RunFor(0.45);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ANullCallbackRunsSilently) {
    Timer::CreateNewTimer("Silent", 0.5f, nullptr, 2);
    world.RunFor(2);
    // Both calls, at 0.5 and 1 second, are over, and the timer still exists until it is removed.
    EXPECT_TRUE(Timer::Exists("Silent"));
}

}  // namespace
