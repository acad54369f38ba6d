/*
 * Runs tweens and sequences on a World's frame loop and checks the values they write, the
 * callbacks they fire and how many stay live. The calls that make a tween are handed no world, yet
 * RunFor moves it and world.Tweens() counts it, so a test builds its World before its first tween.
 * Setters and callbacks capture locals by reference and write into them as frames run. Values
 * sampled in mid-flight get a tolerance, while end values are held to float equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Tweens.h"

namespace {

using Engine::Ease;
using Engine::World;

TEST(Easing, KeepsTheEndsAndShapesTheMiddle) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // Worked at t = 0.5: InCubic is 0.5^3 = 0.125, OutCubic is 1 - 0.125, OutCirc is sqrt(1 -
    // 0.25). OutBack passes 1 on its way, so a result must not be clamped to the 0 to 1 range.
    const Case cases[] = {{Ease::Linear, 0.5f},        {Ease::InCubic, 0.125f},
                          {Ease::OutCubic, 0.875f},    {Ease::InOutCubic, 0.5f},
                          {Ease::OutCirc, 0.8660254f}, {Ease::OutBack, 1.0876975f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Engine::Evaluate(c.ease, 0), 0) << static_cast<int>(c.ease);
        EXPECT_FLOAT_EQ(Engine::Evaluate(c.ease, 1), 1) << static_cast<int>(c.ease);
        EXPECT_NEAR(Engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5) << static_cast<int>(c.ease);
    }
}

TEST(Tweens, ValueTweenReadsItsStartWhenItStartsAndEndsExactly) {
    World world;
    float value = 2;
    std::vector<std::string> calls;
    auto tween =
        Engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0);
    tween->SetEase(Ease::Linear).OnStart([&] { calls.push_back("start"); }).OnComplete([&] {
        calls.push_back("complete");
    });
    value = 4;  // changed before the first update: the tween starts from here
    world.RunFor(0.5);
    // Half way from 4 to 10 is 7; a start read at creation would run from 2 and give 6, outside
    // the tolerance.
    EXPECT_NEAR(value, 7.0f, 0.15f);
    // The total of 1.1 s overshoots the 1 s duration, so the last step has to stop at the end
    // value.
    world.RunFor(0.6);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    // The local handle still holds the tween, so a count of zero shows that the world let go of it
    // on completion.
    EXPECT_EQ(world.Tweens().Count(), 0u);
}

TEST(Tweens, LoopsYoyoAndStepCallbacks) {
    World world;
    float value = 0;
    int steps = 0;
    auto tween = Engine::Tweens::FromTo<float>(
        0, [&](float v) { value = v; }, 1.0f, 0.5);
    tween->SetEase(Ease::Linear).SetLoops(3, Engine::LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    // One full cycle of 0.5 s plus half of the next.
    world.RunFor(0.75);
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(value, 0.5f, 0.05f);  // half way back in the second, reversed cycle
    world.RunFor(1.0);
    EXPECT_EQ(steps, 3);
    // The third cycle runs forward again, so an odd number of yoyo loops ends at 1; an even number
    // would end back at 0.
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST(Tweens, PauseKeepsProgressAndKillSkipsCompletionUnlessAsked) {
    World world;
    float value = 0;
    bool completed = false;
    auto tween = Engine::Tweens::FromTo<float>(
        0, [&](float v) { value = v; }, 1.0f, 1.0);
    tween->SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    world.RunFor(0.5);
    tween->Pause();
    const float paused = value;
    // Longer than the half second still to go, so a pause that did not hold would show up as a
    // finished tween.
    world.RunFor(1);
    EXPECT_FLOAT_EQ(value, paused);
    tween->Play();
    world.RunFor(0.25);
    EXPECT_NEAR(value, 0.75f, 0.02f);
    tween->Kill();
    EXPECT_FALSE(completed);

    auto second = Engine::Tweens::FromTo<float>(
        0, [&](float v) { value = v; }, 5.0f, 1.0);
    second->OnComplete([&] { completed = true; });
    // No frame runs after this call: Kill(true) itself has to write the end value and fire
    // OnComplete.
    second->Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST(Sequences, AppendJoinInsertCallbacksAndIntervals) {
    World world;
    std::vector<std::string> journal;
    float a = 0, b = 0;
    auto sequence = Engine::Tweens::NewSequence();
    // The timeline is: "begin" at 0, both tweens from 0 to 0.5 because Join shares the start of
    // the appended one, the interval up to 0.75, then its callback. InsertCallback takes an
    // absolute time, so it fires at 0.1 although it is added last.
    sequence->AppendCallback([&] { journal.push_back("begin"); })
        .Append(Engine::Tweens::FromTo<float>(
            0, [&](float v) { a = v; }, 1.0f, 0.5))
        .Join(Engine::Tweens::FromTo<float>(
            0, [&](float v) { b = v; }, 2.0f, 0.5))
        .AppendInterval(0.25)
        .AppendCallback([&] { journal.push_back("after interval"); })
        .InsertCallback(0.1, [&] { journal.push_back("inserted"); });
    sequence->OnComplete([&] { journal.push_back("complete"); });
    EXPECT_DOUBLE_EQ(sequence->Duration(), 0.75);
    world.RunFor(0.6);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "inserted"}));
    world.RunFor(0.2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"begin", "inserted", "after interval", "complete"}));
    EXPECT_EQ(world.Tweens().Count(), 0u);  // nested tweens are played by the sequence only
}

TEST(Sequences, LoopsReplayTheWholeTimelineWithItsEasing) {
    World world;
    int calls = 0;
    float value = 0;
    auto rise = Engine::Tweens::FromTo<float>(
        0, [&](float v) { value = v; }, 1.0f, 0.5);
    rise->SetEase(Ease::Linear);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(rise).AppendCallback([&] { ++calls; });
    // The ease bends the time of the whole sequence: at 0.25 s of a 0.5 s cycle, progress 0.5
    // becomes 0.125, and the linear tween inside then writes 0.125.
    sequence->SetLoops(3).SetEase(Ease::InCubic);
    world.RunFor(0.25);
    EXPECT_NEAR(value, 0.125f, 0.03f);  // whole-sequence easing
    // Reaches 1.55 s, just past three cycles of 0.5 s.
    world.RunFor(1.3);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(Tweens, DelayedCallRunsInRealTimeAndLinkedTweensDieWithTheirObject) {
    World world;
    bool called = false;
    Engine::Tweens::DelayedCall(1.0, [&] { called = true; });
    // Game time stands still from here, so only real time can bring the call due: not at 0.9 s,
    // but by 1.1 s.
    world.GetClock().SetTimeScale(0);
    world.RunFor(0.9);
    EXPECT_FALSE(called);
    world.RunFor(0.2);
    EXPECT_TRUE(called);

    world.GetClock().SetTimeScale(1);
    Engine::Object* target = world.CreateObject("target");
    auto move = Engine::Tweens::LocalMove(*target, {100, 0}, 1.0);
    world.RunFor(0.5);
    // The move is only half done, so it would still have a position to write in the next frame.
    world.DestroyImmediate(target);
    world.RunFrame();  // must not touch the destroyed object
    EXPECT_FALSE(move->IsActive());
}

}  // namespace
