/*
 * Tests the toggle on its own, built on a bare button with a child object as its check mark. Init
 * sets the state and two callbacks, after which a press or SetIsOn changes the state and runs one
 * of them. The callbacks append their names to a list, so a test sees which one ran and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "playkit/FlowTestFixture.h"
#include "playkit/look/UiParts.h"
#include "screens/settings/ToggleButton.h"

namespace {

class ToggleButtonTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        world->Instantiate({"Root", [this](Engine::Object& root) {
                                Engine::UI::Button& button = UiParts::AddButton(
                                    root, "Toggle", "UI_RoundButton", "", {}, {}, {});
                                checked = &UiParts::AddStretched(*button.GetObject(), "Checked");
                                // The component is added first and its button and check mark are
                                // assigned afterwards, so both are in place before a test calls
                                // Init.
                                toggle = button.GetObject()->AddComponent<ToggleButton>();
                                toggle->button = &button;
                                toggle->checkedContentObject = checked;
                            }});
    }

    // May be called again within a test: it replaces the state and callbacks but keeps what was
    // recorded so far.
    void InitRecording(bool isOn, bool isReverse) {
        toggle->Init(
            isOn, [this] { calls.push_back("turnOn"); }, [this] { calls.push_back("turnOff"); },
            isReverse);
    }

    ToggleButton* toggle = nullptr;
    Engine::Object* checked = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ToggleButtonTest, InitShowsTheStateWithoutRunningACallback) {
    InitRecording(true, false);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checked->ActiveSelf());
    InitRecording(false, true);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(checked->ActiveSelf());
    // Still empty after two Init calls, one for each state. Setting up a toggle must not trigger
    // its effect, such as muting the sound when a dialog opens.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("System: Init call"));
}

struct PressCase {
    bool startsOn;
    bool isReverse;
    const char* callbackRun;
};

class ToggleReversalTest : public ToggleButtonTest,
                           public ::testing::WithParamInterface<PressCase> {};

// Without reversal, a toggle that becomes on runs turnOn. With it the callbacks swap but the state
// doesn't: starting off and reversed, a press leaves the toggle on with its mark shown, yet runs
// turnOff.
TEST_P(ToggleReversalTest, APressFlipsTheStateAndRunsTheCallbackOfTheNewStateOrItsSwap) {
    const PressCase& c = GetParam();
    InitRecording(c.startsOn, c.isReverse);
    toggle->button->Press();

    EXPECT_EQ(toggle->IsOn(), !c.startsOn);
    EXPECT_EQ(checked->ActiveSelf(), !c.startsOn);
    EXPECT_EQ(calls, std::vector<std::string>{c.callbackRun});
    EXPECT_EQ(Clicks(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToggleReversalTest,
                         ::testing::Values(PressCase{false, false, "turnOn"},
                                           PressCase{true, false, "turnOff"},
                                           PressCase{false, true, "turnOff"},
                                           PressCase{true, true, "turnOn"}));

// SetIsOn doesn't compare with the current state, so on to on still runs turnOn. No click sounds,
// as the button wasn't pressed.
TEST_F(ToggleButtonTest, SettingTheStateFromCodeRunsItsCallbackEvenWhenUnchanged) {
    InitRecording(true, false);
    toggle->SetIsOn(true);
    EXPECT_EQ(calls, std::vector<std::string>{"turnOn"});
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ToggleButtonTest, TheButtonListensOnlyWhileTheToggleIsEnabled) {
    InitRecording(false, false);
    EXPECT_TRUE(log.Contains("System: Press Event Set"));
    // Init has already attached the listener. Disabling must take it off, or enabling would add a
    // second one, and a press would flip the toggle twice.
    toggle->SetEnabled(false);
    EXPECT_TRUE(toggle->button->OnClick().Empty());
    toggle->SetEnabled(true);
    toggle->button->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"turnOn"});  // one listener, not two
}

TEST_F(ToggleButtonTest, ACallbackMayInitTheToggleAgain) {
    // The first press turns the toggle on and its callback calls Init, which sets it off again and
    // replaces the very callback that is running. The new state must survive the end of the press,
    // and the second press must reach the new turnOn.
    toggle->Init(
        false, [this] { InitRecording(false, false); }, [] {}, false);
    toggle->button->Press();
    EXPECT_FALSE(toggle->IsOn());
    toggle->button->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"turnOn"});
}

}  // namespace
