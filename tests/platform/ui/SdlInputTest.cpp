/*
 * Feeds hand-made SDL events through SdlInput into the event system of a presented world. Two
 * boxes carry a PointerLog each and write to one shared journal, so the order of its entries shows
 * which box got which event and when. Every fed event is followed by a world frame, and key state
 * is read from the event system right after that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlInput.h"
#include "platform/ui/UiTestKit.h"

namespace {

using Engine::Object;
using Engine::Vec2;
using namespace Engine::UI;
using Journal = std::vector<std::string>;

// `which` names the mouse: SDL_TOUCH_MOUSEID there marks an event SDL made up from a touch. The
// position is in window coordinates, unlike a finger's.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as shares of the window from 0 to 1, so 0.75 across a 540 wide window
// is x = 405.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// A 540 x 960 window showing the reference canvas at half size, with two boxes side by side.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() {
        Object& root = UiTestKit::Layer(screen.world, "Root");
        // At half scale a canvas offset of -270 is 135 points left of the window's middle at 270.
        // Left is thus centred on (135, 480) and Right on (405, 480), each 200 points wide with a
        // gap between them.
        UiTestKit::Box(root, "Left", {400, 400}, {-270, 0})
            .AddComponent<UiTestKit::PointerLog>(journal);
        UiTestKit::Box(root, "Right", {400, 400}, {270, 0})
            .AddComponent<UiTestKit::PointerLog>(journal);
    }
    void Feed(const SDL_Event& event) {
        // The window's size goes along because a finger event carries shares, not points.
        input.Handle(event, screen.Events(), window);
        screen.world.RunFrame();
    }

    UiTestKit::PresentedWorld screen{540, 960, 0.5f};
    Engine::Sdl::SdlInput input;
    Journal journal;
    const Vec2 window{540, 960};
};

TEST_F(SdlInputTest, TheLeftMouseButtonIsThePointerAndOtherButtonsDoNothing) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 480, SDL_BUTTON_MIDDLE));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 135, 480, SDL_BUTTON_MIDDLE));
    // The right button reaches only handlers that ask for it (none here): no press, no click.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 480, SDL_BUTTON_RIGHT));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 135, 480, SDL_BUTTON_RIGHT));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 480));
    EXPECT_TRUE(input.MousePressed());
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 135, 480));
    // The button is already up, so this is a plain hover from one box to the other: the exit is
    // logged before the enter.
    Feed(MouseMotion(405, 480));
    EXPECT_EQ(journal, (Journal{"Left enter", "Left down", "Left up", "Left click", "Left exit",
                                "Right enter"}));
}

TEST_F(SdlInputTest, TouchesArePlacedByTheirShareOfTheWindowAndMadeUpMouseEventsAreDropped) {
    Feed(Finger(SDL_FINGERDOWN, 77, 0.75f, 0.5f));
    // Both made-up events would leave a trace if they were taken: a second press on Right, or an
    // enter on Left.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 405, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Feed(MouseMotion(135, 480, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.FingersDown(), 1u);
    // Lifting the finger ends its pointer, so an exit follows the click without any further event.
    // A mouse stays over the box after its release.
    Feed(Finger(SDL_FINGERUP, 77, 0.75f, 0.5f));
    EXPECT_EQ(input.FingersDown(), 0u);
    EXPECT_EQ(journal,
              (Journal{"Right enter", "Right down", "Right up", "Right click", "Right exit"}));
}

TEST_F(SdlInputTest, TwoFingersAreTwoPointersAndALostFocusLetsBothGo) {
    Feed(Finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f));
    Feed(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));  // never went down: ignored
    // The pointers are numbered 1 and 2 here, not by SDL's finger ids 5 and 9.
    EXPECT_NE(screen.Events().PointerOver(1), screen.Events().PointerOver(2));
    // Cancelling gives each box an up and an exit but no click, one finger after the other, so a
    // press cut short does not set off a button.
    input.CancelAll(screen.Events());
    screen.world.RunFrame();
    EXPECT_EQ(input.FingersDown(), 0u);
    EXPECT_EQ(journal, (Journal{"Left enter", "Left down", "Right enter", "Right down", "Left up",
                                "Left exit", "Right up", "Right exit"}));
}

TEST_F(SdlInputTest, AMouseLeavingTheWindowIsOverNothing) {
    Feed(MouseMotion(135, 480));
    // No motion event tells of the mouse going outside, so the exit has to come from this call.
    input.MouseLeft(screen.Events());
    screen.world.RunFrame();
    EXPECT_EQ(journal, (Journal{"Left enter", "Left exit"}));
}

TEST_F(SdlInputTest, KeysGoByTheirNamesOnceEvenWhenHeld) {
    Feed(Key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_TRUE(screen.Events().GetKeyDown("Return"));
    // The frame run by this feed also ends the first press's GetKeyDown, while GetKey stays true
    // until the key is released.
    Feed(Key(SDL_KEYDOWN, SDLK_RETURN, 1));
    EXPECT_FALSE(screen.Events().GetKeyDown("Return"))
        << "a held key's repeats are not new presses";
    EXPECT_TRUE(screen.Events().GetKey("Return"));
    // The names are those SDL_GetKeyName gives. Down and up are checked right after their own
    // frame because each is reported for that frame alone.
    for (const auto& [key, name] :
         std::vector<std::pair<SDL_Keycode, std::string>>{{SDLK_1, "1"},
                                                          {SDLK_LEFT, "Left"},
                                                          {SDLK_SPACE, "Space"},
                                                          {SDLK_ESCAPE, "Escape"},
                                                          {SDLK_F11, "F11"}}) {
        Feed(Key(SDL_KEYDOWN, key));
        EXPECT_TRUE(screen.Events().GetKeyDown(name)) << name;
        Feed(Key(SDL_KEYUP, key));
        EXPECT_TRUE(screen.Events().GetKeyUp(name)) << name;
    }
}

}  // namespace
