/*
 * Checks when coroutines started on a component run, wait, nest, stop and fail. StartCoroutine
 * runs the body up to its first wait, and later RunFrame calls resume it once that wait is over.
 * The tests observe this through journals, counters and flags that the routines reach by
 * reference, so those locals must live as long as the routine can still resume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

namespace {

using Engine::Routine;
using Engine::World;

// An empty component, needed because a routine is started on an owner and ends with it.
struct Host : Engine::Component {};

Routine Steps(std::vector<std::string>& journal, World& world) {
    journal.push_back("begin@" + std::to_string(world.GetClock().FrameCount()));
    co_await Engine::NextFrame();
    journal.push_back("next@" + std::to_string(world.GetClock().FrameCount()));
    co_await Engine::WaitSeconds(0.5);
    journal.push_back("half@" + std::to_string(world.GetClock().FrameCount()));
    co_await Engine::EndOfFrame();
    journal.push_back("end@" + std::to_string(world.GetClock().FrameCount()));
}

TEST(Routines, RunToTheFirstWaitAtOnceThenResumeOnTheirFrames) {
    std::vector<std::string> journal;
    World world;
    auto* host = world.CreateObject("host")->AddComponent<Host>();
    host->StartCoroutine(Steps(journal, world));
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@0"}));
    // The half-second wait begins in frame 1 and takes 0.5 * 60 = 30 frames, so it ends in frame
    // 31. EndOfFrame resumes within that same frame, hence end@31.
    world.RunFrames(40);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@0", "next@1", "half@31", "end@31"}));
}

TEST(Routines, GameWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    World world;
    bool gameDone = false, realDone = false;
    auto* host = world.CreateObject("host")->AddComponent<Host>();
    // The lambda captures nothing and takes the flag as a parameter. The closure is a temporary
    // that is gone after this statement, so a capture would dangle after the first wait, while
    // parameters live in the coroutine's own frame.
    host->StartCoroutine([](bool& done) -> Routine {
        co_await Engine::WaitSeconds(1);
        done = true;
    }(gameDone));
    host->StartCoroutine([](bool& done) -> Routine {
        co_await Engine::WaitSecondsRealtime(1);
        done = true;
    }(realDone));
    world.GetClock().SetTimeScale(0.5f);
    // At scale 0.5 this gives about half a game second, enough for the realtime wait alone. The
    // second run brings game time to about one second.
    world.RunFor(1.01);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);
    world.RunFor(1);
    EXPECT_TRUE(gameDone);
}

TEST(Routines, NestedRoutineFinishesBeforeItsCallerGoesOn) {
    std::vector<std::string> journal;
    World world;
    auto inner = [](std::vector<std::string>& j) -> Routine {
        j.push_back("inner start");
        co_await Engine::NextFrame();
        j.push_back("inner end");
    };
    // This one does capture, so the closure is a named local that stays alive while the routine is
    // suspended.
    auto outer = [&](std::vector<std::string>& j) -> Routine {
        j.push_back("outer start");
        co_await inner(j);
        j.push_back("outer end");
    };
    world.CreateObject("host")->AddComponent<Host>()->StartCoroutine(outer(journal));
    // Both start entries are there already: the inner routine also runs to its first wait inside
    // StartCoroutine.
    EXPECT_EQ(journal.size(), 2u);
    world.RunFrame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(Routines, StopWhenTheOwnerIsDestroyedOrDeactivated) {
    World world;
    int ticks = 0;
    auto forever = [](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await Engine::NextFrame();
        }
    };
    Engine::Object* a = world.CreateObject("a");
    a->AddComponent<Host>()->StartCoroutine(forever(ticks));
    Engine::Object* b = world.CreateObject("b");
    b->AddComponent<Host>()->StartCoroutine(forever(ticks));
    world.RunFrames(2);
    // Two routines, each counting once at the start and once per frame: 2 * (1 + 2) = 6.
    EXPECT_EQ(ticks, 6);
    world.Destroy(a);
    b->SetActive(false);
    world.RunFrames(3);
    EXPECT_EQ(ticks, 6);
    // Deactivating the owner removes its routine instead of pausing it.
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, WaitUntilPollsEachFrameAndAnExceptionStopsOnlyThatRoutine) {
    World world;
    Engine::LogCapture log;
    // Keeps the expected error off stderr while the capture still receives it. The previous
    // setting is restored at the end because it outlasts this test.
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    bool ready = false, resumed = false;
    auto* host = world.CreateObject("host")->AddComponent<Host>();
    host->StartCoroutine([](bool& flag, bool& out) -> Routine {
        // The flag is captured through a reference parameter, so the condition reads the test's
        // own variable and sees it change later.
        co_await Engine::WaitUntil([&flag] { return flag; });
        out = true;
    }(ready, resumed));
    const auto failing = host->StartCoroutine([]() -> Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("broken step");
    }());
    // The failing routine throws in the first of these frames; the waiting one on the same host
    // must survive that.
    world.RunFrames(3);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(world.Routines().IsRunning(failing));
    EXPECT_TRUE(log.Contains("broken step"));
    ready = true;
    world.RunFrame();
    EXPECT_TRUE(resumed);
    Engine::Debug::SetEchoToStderr(echo);
}

TEST(Routines, ARoutineMayStopItself) {
    World world;
    int steps = 0;
    auto* host = world.CreateObject("host")->AddComponent<Host>();
    // Passed by reference because the id is known only after StartCoroutine has returned. The
    // routine reads it after its first wait, when it has been assigned; before that it would still
    // see 0.
    Engine::RoutineScheduler::Id id = 0;
    id = host->StartCoroutine(
        [](int& count, Host& owner, Engine::RoutineScheduler::Id& self) -> Routine {
            for (;;) {
                co_await Engine::NextFrame();
                // The stop comes from inside the running body, which goes on to its next wait and
                // is not resumed, so the count stays at 2 through the remaining frames.
                if (++count == 2)
                    owner.StopCoroutine(self);
            }
        }(steps, *host, id));
    world.RunFrames(5);
    EXPECT_EQ(steps, 2);
}

}  // namespace

namespace {

TEST(Routines, ARoutineThatNeverWaitsRunsToItsEndInsideTheStart) {
    World world;
    auto* host = world.CreateObject("host")->AddComponent<Host>();
    int runs = 0;
    // Finishes before StartCoroutine returns, yet still receives a nonzero id of its own that can
    // be asked about afterwards.
    const auto first = host->StartCoroutine([](int& count) -> Routine {
        ++count;
        co_return;
    }(runs));
    const auto second = host->StartCoroutine([](int& count) -> Routine {
        ++count;
        co_await Engine::NextFrame();
    }(runs));
    EXPECT_EQ(runs, 2);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_FALSE(world.Routines().IsRunning(first));
    EXPECT_TRUE(world.Routines().IsRunning(second));
}

}  // namespace
