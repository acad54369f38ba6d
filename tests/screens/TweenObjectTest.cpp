/*
 * Tests the flying icons and the controller that lends them out. An icon is taken by tween type,
 * given a start and a picture by Init, sent off by MoveToPosition, and reports its arrival through
 * CompleteAction; ReturnTweenObject makes it available again. The curve of the sling flight is
 * also checked as a plain function, without a world.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "playkit/FlowTestFixture.h"
#include "screens/hud/CoinTweenTemplate.h"
#include "screens/hud/SlingTweenObject.h"
#include "screens/hud/TweenObjectController.h"

namespace {

class TweenObjectTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Engine::Object* holder = world->CreateObject("Tweens");
        controller = holder->AddComponent<TweenObjectController>();
        controller->tweenContainerTransform = world->CreateObject("Tween Container");
        controller->slingTweenObjectTemplate = MakeCoinTweenTemplate();
    }

    // Goes through Instance() rather than the controller member, so it also relies on the
    // component made in SetUp being the registered instance.
    SlingTweenObject* TakeSling() {
        return TweenObjectController::Instance()->GetTweenObject<SlingTweenObject>(
            TweenObjectController::TweenType::Sling);
    }

    TweenObjectController* controller = nullptr;
};

TEST_F(TweenObjectTest, ASlingEndsExactlyOnItsTargetAndReportsOnce) {
    SlingTweenObject* sling = TakeSling();
    ASSERT_NE(sling, nullptr);
    int completed = 0;
    // Set before the move, because a tween may finish inside MoveToPosition, as the plain one
    // below does.
    sling->CompleteAction = [&] { ++completed; };
    sling->Init({-300, 120}, 7.5f, 0.75f, "Brick_3");
    EXPECT_EQ(sling->iconImage->Sprite(), "Brick_3");
    EXPECT_FLOAT_EQ(sling->Position().x, -300);

    sling->MoveToPosition({260, 820});
    world->RunFor(0.5);
    EXPECT_EQ(completed, 0);
    // The flight is under way at 0.5 s and over by 1 s. Running past its end shows that it reports
    // once and rests on the target instead of overshooting.
    world->RunFor(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(sling->Position().x, 260);
    EXPECT_FLOAT_EQ(sling->Position().y, 820);
}

// With no distance to cover there is no direction to pull back along. A division by that zero
// length would give NaN, which fails these comparisons.
TEST_F(TweenObjectTest, ASlingWhoseStartIsItsTargetEndsOnTheTarget) {
    SlingTweenObject* sling = TakeSling();
    int completed = 0;
    sling->CompleteAction = [&] { ++completed; };
    sling->Init({40, 40}, 7.5f, 0.75f, "Coin");
    sling->MoveToPosition({40, 40});
    world->RunFor(1.0);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(sling->Position().x, 40);
    EXPECT_FLOAT_EQ(sling->Position().y, 40);
}

TEST(SlingPathTest, ThePathRunsFromTheStartThroughThePullToTheTarget) {
    const Engine::Vec2 start{0, 0}, pull{-10, 0}, target{100, 50};
    // At v = 0 and v = 1 the pull's weight v·(1 - v) is zero, so the path meets both ends exactly
    // wherever the pull lies. Halfway, x is -2.5 + 25 = 22.5.
    const auto at = [&](float v) { return SlingPathPoint(start, pull, target, v); };
    EXPECT_FLOAT_EQ(at(0).x, 0);
    EXPECT_FLOAT_EQ(at(1).x, 100);
    EXPECT_FLOAT_EQ(at(1).y, 50);
    // (1 - v)·S + v·(1 - v)·P + v²·T at v = 0.5
    EXPECT_FLOAT_EQ(at(0.5f).x, 0.25f * -10 + 0.25f * 100);
    EXPECT_FLOAT_EQ(at(0.5f).y, 0.25f * 50);
}

TEST_F(TweenObjectTest, APlainTweenObjectJumpsToItsTarget) {
    Engine::Object* object = world->CreateObject("Plain");
    auto* plain = object->AddComponent<TweenObject>();
    plain->offsetTransform = object;
    int completed = 0;
    plain->CompleteAction = [&] { ++completed; };
    plain->MoveToPosition({5, 6});
    // No frame has run: the base class moves and reports within the call itself.
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(plain->Position().y, 6);
}

TEST_F(TweenObjectTest, ReturnedIconsAreTakenAgainAndBusyOnesAreNot) {
    SlingTweenObject* first = TakeSling();
    SlingTweenObject* second = TakeSling();
    EXPECT_NE(first, second);
    controller->ReturnTweenObject(first);
    EXPECT_FALSE(first->GetObject()->ActiveSelf());
    // The second icon is still out, so the controller hands back the returned one. The list stays
    // at two, where a third entry would mean that a new icon was built.
    EXPECT_EQ(TakeSling(), first);
    EXPECT_EQ(controller->SlingTweenObjects().size(), 2u);
    EXPECT_EQ(first->GetObject()->Parent(), controller->tweenContainerTransform);
}

TEST_F(TweenObjectTest, ATweenTypeWithoutAListGivesNothing) {
    EXPECT_EQ(controller->GetTweenObject<SlingTweenObject>(TweenObjectController::TweenType::None),
              nullptr);
    EXPECT_TRUE(log.Contains("No flying icons of this tween type"));
}

}  // namespace
