/*
 * Plays clips, state machines and particle bursts on a world whose virtual clock moves a fixed
 * step per frame, so a number of frames stands for an exact time. The animator tests share a
 * fixture with three states joined by a trigger and a flag; they set these, run frames, then read
 * the state, the scale, the child's alpha and the marks heard. The remaining tests build what they
 * need: a player that runs clips by name, a bare track sampled at chosen times, and a particle
 * system read through its draw commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ParticleSystem.h"

namespace {

using Engine::Object;
using namespace Engine::UI;

// An animator with a looping idle state and a "Pop" state that scales up and returns by itself.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        animator = object.AddComponent<Animator>();
        // Added first, which makes it the state the animator starts in.
        animator->AddState("Idle", AnimationClip("Idle", 1).SetLoop(true).Add(
                                       Clips::Hold(AnimatedProperty::Scale, 1)));
        // Half-way, at 0.25 s, the scale is 1.5 and the child's alpha 0.5. The second mark sits on
        // the clip's very end and must still be heard.
        animator->AddState(
            "Pop", AnimationClip("Pop", 0.5f)
                       .Add(AnimationTrack{"", AnimatedProperty::Scale, {{0, 1}, {0.5f, 2}}})
                       .Add(Clips::Fade(0.5f, 1, 0, "Child"))
                       .AddMark(0.25f, "Half")
                       .AddMark(0.5f, "End"));
        // Loops and has no transition out of it, so the animator stays here once it arrives.
        animator->AddState("Big", AnimationClip("Big", 1).SetLoop(true).Add(
                                      Clips::Hold(AnimatedProperty::Scale, 3)));
        animator->AddTransition({"", "Pop", "Pop Trigger", {}, false});
        // This and the next transition are taken when "Pop" has finished. They ask for opposite
        // values of one flag, so exactly one fits; a flag never set counts as false and leads to
        // "Idle".
        animator->AddTransition({"Pop", "Big", "", {{"Stay Big", true}}, true});
        animator->AddTransition({"Pop", "Idle", "", {{"Stay Big", false}}, true});
        animator->OnAnimationMark().Add([this](const std::string& mark) { marks.push_back(mark); });
        // Runs one frame, so the test bodies begin with an animator already under way.
        world.RunFrame();
    }

    Engine::World world;  // virtual clock: a frame is 1/60 s
    Object& object = *world.CreateObject("Toast");
    // The name must match the path in the fade track of "Pop". The member is initialised from the
    // object above, so their order counts.
    Object& child = *world.CreateObject("Child", &object);
    Animator* animator = nullptr;
    std::vector<std::string> marks;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndATriggerMovesItOnceAndIsUsedUp) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Pop Trigger");
    world.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Pop");
    EXPECT_FALSE(animator->IsTriggerSet("Pop Trigger"));
    world.RunFrames(15);  // a quarter second in
    // 15 frames are 0.25 s. The scale grows by 2 a second, about 0.033 a frame, so the tolerance
    // allows for being one frame off.
    EXPECT_NEAR(object.Rect().scale.x, 1.5f, 0.05f);
    // The fixture adds no CanvasGroup to the child; the fade relies on the animation side to
    // provide it.
    EXPECT_NEAR(child.GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(marks, (std::vector<std::string>{"Half"}));
    // 35 frames since the trigger was taken are about 0.58 s, past the end of "Pop" at 0.5 s.
    world.RunFrames(20);
    EXPECT_EQ(marks, (std::vector<std::string>{"Half", "End"}));
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(object.Rect().scale.x, 1);
}

TEST_F(AnimatorTest, FlagsChooseWhereAFinishedStateGoes) {
    animator->SetBool("Stay Big", true);
    animator->SetTrigger("Pop Trigger");
    // 40 frames are about 0.67 s, enough to take the trigger, play "Pop" through and move on.
    world.RunFrames(40);
    EXPECT_EQ(animator->CurrentState(), "Big");
    EXPECT_FLOAT_EQ(object.Rect().scale.x, 3);
    EXPECT_TRUE(animator->GetBool("Stay Big"));
    EXPECT_FALSE(animator->GetBool("Never Set"));
}

TEST_F(AnimatorTest, AResetTriggerFiresNothingAndAnUnknownStateIsRefused) {
    animator->SetTrigger("Pop Trigger");
    animator->ResetTrigger("Pop Trigger");
    // A set trigger is taken within one frame, so three are enough to show that nothing fires.
    world.RunFrames(3);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_TRUE(animator->Play("Big"));
    world.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Big");
}

TEST_F(AnimatorTest, ReenablingStartsAgainFromTheDefaultState) {
    animator->Play("Big");
    world.RunFrame();
    object.SetActive(false);
    object.SetActive(true);
    // Read without running a frame, so the return to the default state must happen on enabling
    // itself.
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST(AnimationPlayer, PlaysAClipByNameOnceAndAnnouncesItsMarksInOrder) {
    Engine::World world;
    Object& popup = *world.CreateObject("Popup");
    auto* player = popup.AddComponent<AnimationPlayer>();
    player->AddClip(AnimationClip("Open", 0.2f)
                        .Add(Clips::ScalePop(0.2f))
                        .AddMark(0, "Begin")
                        .AddMark(0.2f, "Opened"));
    std::vector<std::string> marks;
    // Added before Play, so the mark at time 0 is not missed.
    player->OnAnimationMark().Add([&](const std::string& mark) { marks.push_back(mark); });
    EXPECT_FALSE(player->Play("Close"));
    ASSERT_TRUE(player->Play("Open"));
    EXPECT_FLOAT_EQ(popup.Rect().scale.x, 0) << "a clip applies its first frame at once";
    // 20 frames are 0.33 s, past the 0.2 s clip. It does not loop, so it stops and leaves its last
    // scale in place.
    world.RunFrames(20);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(popup.Rect().scale.x, 1);
    EXPECT_EQ(marks, (std::vector<std::string>{"Begin", "Opened"}));
}

struct TrackCase {
    float time;
    float value;
};

TEST(AnimationTrack, SamplesBetweenKeysAndHoldsBeyondThem) {
    // Time 0.75 is midway between the keys 10 and 20 and gives 15; 1.5 is midway between 20 and 0
    // and gives 10. Time 0 takes the first key's value, 5 the last one's.
    const AnimationTrack track{
        "", AnimatedProperty::PositionX, {{0.5f, 10}, {1.0f, 20}, {2.0f, 0}}};
    for (const TrackCase& c :
         {TrackCase{0, 10}, TrackCase{0.75f, 15}, TrackCase{1.5f, 10}, TrackCase{5, 0}}) {
        EXPECT_FLOAT_EQ(track.Sample(c.time), c.value) << c.time;
    }
    // A track without keys gives 0.
    EXPECT_FLOAT_EQ(AnimationTrack{}.Sample(1), 0);
}

TEST(ParticleSystem, ABurstFliesFadesAndIsGoneAfterItsLifetime) {
    Engine::World world;
    Object& effect = *world.CreateObject("Flash");
    auto* particles = effect.AddComponent<ParticleSystem>();
    ParticleSystem::Settings settings;
    settings.burstCount = 12;
    // Equal bounds give the particles one known lifetime, and without gravity they move by their
    // starting speed alone.
    settings.lifetimeMin = settings.lifetimeMax = 0.5f;
    settings.gravity = {0, 0};
    settings.startColor = {0.2f, 0.4f, 1, 1};
    particles->SetSettings(settings);
    particles->Play();
    // The burst is out as soon as Play returns, before a frame has run.
    EXPECT_EQ(particles->ParticleCount(), 12u);

    DrawList list;
    particles->Populate({{-50, -50, 100, 100}, {}}, 1, list);
    ASSERT_EQ(list.Size(), 12u);
    EXPECT_FLOAT_EQ(list.Commands()[0].color.b, 1);
    world.RunFrames(15);
    list.Clear();
    particles->Populate({{-50, -50, 100, 100}, {}}, 1, list);
    ASSERT_EQ(list.Size(), 12u);
    // Half-way through their lives they have flown off their start and faded.
    const Engine::Vec2 moved = list.Commands()[0].transform.Apply({0, 0});
    // The transform applied to the origin gives the particle's position, here after 0.25 s of a
    // 0.5 s life.
    EXPECT_GT(moved.Length(), 10);
    EXPECT_LT(list.Commands()[0].color.a, 1);
    // 31 frames in all are about 0.52 s, just past the lifetime.
    world.RunFrames(16);
    EXPECT_FALSE(particles->IsAlive());
}

}  // namespace
