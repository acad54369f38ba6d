/*
 * Starts timed motions and delayed calls, advances the scene frame by frame and checks the values,
 * the number of frames and what happens when the owner is destroyed. The fixture holds one object
 * with the owning component on it, and the tests read its transform or a flag set by a callback. A
 * motion takes its first step in the call that starts it, so the frames run afterwards are one
 * fewer than its length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CoreScene.h"
#include "core/figures/MoveHelper.h"

namespace PuzzleGame::Gameplay {
namespace {

// Something to own the motions.
class Owner : public Engine::Component {};

class MoveHelperTest : public Testing::CoreScene {
protected:
    MoveHelperTest()
        : target_(MakeRect("Target", {10, 10})), owner_(target_->AddComponent<Owner>()) {
        world_.RunFrame();
    }

    // Runs frames until `done` or `limit` frames; the number of frames it took.
    int FramesUntil(const bool& done, int limit = 60) {
        int frames = 0;
        // The flag is read through a reference, so a callback that sets it during a frame ends the
        // loop; if it never fires, the result is the limit.
        while (!done && frames < limit) {
            world_.RunFrame();
            ++frames;
        }
        return frames;
    }

    // Must stay declared before the owner, whose initialiser adds a component to this object.
    Engine::Object* target_;
    Owner* owner_;
};

TEST_F(MoveHelperTest, LerpReportsTheBlendAndEndsOnTheEndValue) {
    std::vector<Engine::Vec2> values;
    MoveHelper::DoLerp(*owner_, {0, 0}, {10, 20}, [&](Engine::Vec2 v) { values.push_back(v); });
    world_.RunFor(0.2);
    ASSERT_GE(values.size(), 2u);
    // One frame is a sixth of 0.1 s, so the first x is about 1.667.
    EXPECT_NEAR(values.front().x, 10 * (1.0 / 60) / 0.1, 1e-4);
    EXPECT_EQ(values.back(), (Engine::Vec2{10, 20}));
    EXPECT_EQ(values.size(), 6u);  // the start frame and five more make 0.1 s
}

TEST_F(MoveHelperTest, RotationTakesFifteenHundredthsOfASecond) {
    bool done = false;
    MoveHelper::DoRotation(*owner_, *target_, 90, [&] { done = true; });
    EXPECT_EQ(FramesUntil(done), 8);  // 9 frames of 1/60 s, the first at the start
    EXPECT_EQ(target_->Rect().rotation, 90.0f);
}

TEST_F(MoveHelperTest, ScaleAndMoveEndExactlyOnTheirTargets) {
    bool scaled = false;
    MoveHelper::DoLocalScale(*owner_, *target_, {0.5f, 2}, [&] { scaled = true; });
    MoveHelper::DoLocalMove(*owner_, *target_, {-7, 3});
    EXPECT_EQ(FramesUntil(scaled), 5);
    EXPECT_EQ(target_->Rect().scale, (Engine::Vec2{0.5f, 2}));
    EXPECT_EQ(target_->Rect().anchoredPosition, (Engine::Vec2{-7, 3}));
}

TEST_F(MoveHelperTest, DelayedCallWaitsItsDelay) {
    bool called = false;
    MoveHelper::DelayedCall(*owner_, 0.5, [&] { called = true; });
    world_.RunFor(0.45);
    EXPECT_FALSE(called);
    world_.RunFor(0.1);
    EXPECT_TRUE(called);
}

TEST_F(MoveHelperTest, MotionsStopWithTheirOwner) {
    bool called = false;
    MoveHelper::DelayedCall(*owner_, 0.1, [&] { called = true; });
    Engine::Object* other = MakeRect("Other", {1, 1});
    MoveHelper::DoLocalMove(*owner_, *other, {100, 0});
    const float startStep = other->Rect().anchoredPosition.x;  // taken as the motion starts
    // The owner goes with its object while the other object lives on, so its position can still be
    // read.
    world_.Destroy(target_);
    world_.RunFor(0.3);
    EXPECT_FALSE(called);
    EXPECT_EQ(other->Rect().anchoredPosition.x, startStep);
    EXPECT_LT(startStep, 100.0f);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
