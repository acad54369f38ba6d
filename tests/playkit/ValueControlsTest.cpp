/*
 * Drives the playkit value controls through button presses, pointer events and input-field events,
 * and compares the stored value with what is shown and what is reported through the action
 * callback. The fixture's Build makes a control inside a panel of a fresh world and hands back a
 * reference, after which a test sets bounds or a list, calls Init and acts on the control's own
 * parts. Time moves when a test runs the world, so held-button repeats are exact. The integer
 * parser and the percentage formatter are checked on their own, without a world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "playkit/controls/BoolValueControl.h"
#include "playkit/controls/ButtonControl.h"
#include "playkit/controls/FloatSliderValueControl.h"
#include "playkit/controls/HoldAvailableButton.h"
#include "playkit/controls/ImageButtonListControl.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/controls/IntValueInputControl.h"
#include "playkit/controls/ListValueControl.h"
#include "playkit/controls/ValueControlParts.h"

namespace {

using Bound = IntValueControl::OutOfBoundType;

// A world on the virtual clock; controls are built as templates build them, so they wake wired.
class ValueControlsTest : public ::testing::Test {
protected:
    // What `add` returns for a panel made from a template.
    template <class Add>
    auto& Build(Add add) {
        // The declared type is a pointer to whatever `add` returns a reference to; the declval
        // expression is never evaluated. Taking the address needs an lvalue, which is why the
        // lambdas passed in spell out `-> auto&`: without it they would return a copy.
        decltype(&add(std::declval<Engine::Object&>())) built = nullptr;
        // The control exists once the template callback has run, so its address is carried out
        // through the captured pointer. The callback must have run before Instantiate returns,
        // because the next line dereferences it.
        world.Instantiate({"Panel", [&](Engine::Object& panel) { built = &add(panel); }});
        return *built;
    }

    // A press and release of a step button, as the pointer gives them.
    static void Tap(HoldAvailableButton& button) {
        // No world time passes between down and up, so the half-second repeat cannot add a second
        // step.
        button.OnPointerDown({});
        button.OnPointerUp({});
    }

    // The text is dereferenced unchecked, so the control's text part must already be wired.
    static std::string Shown(const Engine::UI::Text* text) { return text->GetText(); }

    // GoogleTest makes a new fixture object for each test, so no control, clock or held button
    // carries over between tests.
    Engine::World world;
};

// One step from `start` within `min` to `max`. `expected` is checked three ways: as the value, as
// the sole report and as the shown text. `expectedMax` differs from `max` just where the policy
// moves the bound.
struct StepCase {
    const char* name;
    Bound bound;
    int min, max, start;
    bool up;
    int expected;
    int expectedMax;
};

// WithParamInterface adds the parameter without a second ::testing::Test base; TestWithParam would
// bring one in beside the fixture's own.
class IntBoundTest : public ValueControlsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(IntBoundTest, AStepLandsWhereThePolicySays) {
    const StepCase& c = GetParam();
    IntValueControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddIntControl(p, "control", "N", {});
    });
    control.SetBoundType(c.bound);
    control.SetMinValue(c.min);
    control.SetMaxValue(c.max);
    // The second argument is the step, so one tap moves the value by 1 before the policy applies.
    control.Init(c.start, 1);
    std::vector<int> reported;
    // Attached after Init, so the list holds what the tap alone causes.
    control.ValueChangedAction = [&](int value) { reported.push_back(value); };

    Tap(c.up ? *control.increaseButton : *control.decreaseButton);

    EXPECT_EQ(control.Value(), c.expected);
    EXPECT_EQ(control.MaxValue(), c.expectedMax);
    // One report is expected even when the policy leaves the value where it was: up from 4 in 0 to
    // 4 under Clamp reports {4}.
    EXPECT_EQ(reported, std::vector<int>{c.expected});
    EXPECT_EQ(Shown(control.valueText), std::to_string(c.expected));
}

// With Circular over 1 to 3, a step up from 3 would be 4 and lands on 1, while a step down from 1
// would be 0 and lands on 3. Expand_Increase is one-sided: from 0 in 0 to 0, up gives value 1 and
// maximum 1, but down stays at 0. The names become test name suffixes, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Policies, IntBoundTest,
    ::testing::Values(
        StepCase{"NoneLeavesTheRange", Bound::None, 0, 4, 4, true, 5, 4},
        StepCase{"ClampStaysAtTheTop", Bound::Clamp, 0, 4, 4, true, 4, 4},
        StepCase{"ClampStaysAtTheBottom", Bound::Clamp, 0, 4, 0, false, 0, 4},
        StepCase{"CircularComesRoundToTheMinimum", Bound::Circular, 1, 3, 3, true, 1, 3},
        StepCase{"CircularComesRoundToTheMaximum", Bound::Circular, 1, 3, 1, false, 3, 3},
        StepCase{"CircularInsideIsPlain", Bound::Circular, 1, 3, 2, true, 3, 3},
        StepCase{"ExpandRaisesTheMaximum", Bound::Expand_Increase, 0, 0, 0, true, 1, 1},
        StepCase{"ExpandClampsBelow", Bound::Expand_Increase, 0, 0, 0, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueControlsTest, InitShowsTheDefaultWithoutReportingAndCodeReportsOnceAfterThePolicy) {
    IntValueControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddIntControl(p, "control", "N", {});
    });
    control.SetBoundType(Bound::Clamp);
    control.SetMinValue(5);
    control.SetMaxValue(100);
    std::vector<int> reported;
    // Attached before Init here, so the empty list below shows that Init itself reports nothing.
    control.ValueChangedAction = [&](int value) { reported.push_back(value); };
    control.Init(8, 1);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(Shown(control.valueText), "8");

    // The callback sees 100, not the requested 300: the policy is applied before the report.
    control.SetValue(300);
    EXPECT_EQ(reported, std::vector<int>{100});
    // Reset returns to the 8 given to Init, not to the minimum of 5, and counts as a reported
    // change.
    control.resetButton->Press();
    EXPECT_EQ(reported, (std::vector<int>{100, 8}));
    EXPECT_EQ(Shown(control.valueText), "8");
}

TEST_F(ValueControlsTest, AHeldStepButtonRepeatsEveryHalfSecondUntilReleased) {
    IntValueControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddIntControl(p, "control", "N", {});
    });
    control.Init(0, 1);
    world.RunFrame();
    control.increaseButton->OnPointerDown({});
    EXPECT_EQ(control.Value(), 1);  // at once

    // Measured from the press, the checks fall at 0.45, 0.55 and 1.05 seconds, on either side of
    // the repeat at 0.5 and just after the one at 1.0. The margins keep frame rounding from
    // deciding the result.
    world.RunFor(0.45);
    EXPECT_EQ(control.Value(), 1);
    world.RunFor(0.1);
    EXPECT_EQ(control.Value(), 2);
    world.RunFor(0.5);
    EXPECT_EQ(control.Value(), 3);

    control.increaseButton->OnPointerUp({});
    // Long enough for several more repeats if the release had not stopped them.
    world.RunFor(2);
    EXPECT_EQ(control.Value(), 3);
}

TEST_F(ValueControlsTest, ADisabledControlLetsGoOfItsButtons) {
    IntValueControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddIntControl(p, "control", "N", {});
    });
    control.Init(0, 1);
    control.SetEnabled(false);
    Tap(*control.increaseButton);
    control.resetButton->Press();
    EXPECT_EQ(control.Value(), 0);
    // The handler itself is gone from the button, so the press finds nothing to call.
    EXPECT_FALSE(control.increaseButton->PressedAction);

    // Enabling must attach the handler exactly once: a doubled one would bring the value from 0 to
    // 2 with this tap.
    control.SetEnabled(true);
    Tap(*control.increaseButton);
    EXPECT_EQ(control.Value(), 1);
}

TEST_F(ValueControlsTest, TheInputTakesAnIntegerAndIgnoresOtherText) {
    IntValueInputControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddIntInputControl(p, "control", "N", {});
    });
    control.SetBoundType(Bound::Clamp);
    control.SetMaxValue(50);
    control.Init(3, 1);
    EXPECT_EQ(control.valueInput->GetText(), "3");
    std::vector<int> reported;
    control.ValueChangedAction = [&](int value) { reported.push_back(value); };

    control.valueInput->SetText("42");
    // The end-edit event is raised by hand, and its argument is what gets parsed. The 77 below is
    // never typed into the field, yet it is clamped to 50 and the field is rewritten from "42" to
    // "50".
    control.valueInput->OnEndEdit().Invoke("42");
    EXPECT_EQ(control.Value(), 42);
    control.valueInput->OnEndEdit().Invoke("77");
    EXPECT_EQ(control.Value(), 50);
    EXPECT_EQ(control.valueInput->GetText(), "50");

    // Set without notifying, so the end-edit event alone has to put "50" back. The rejected text
    // adds no report.
    control.valueInput->SetTextWithoutNotify("-");
    control.valueInput->OnEndEdit().Invoke("-");
    EXPECT_EQ(control.Value(), 50);
    EXPECT_EQ(control.valueInput->GetText(), "50");
    EXPECT_EQ(reported, (std::vector<int>{42, 50}));

    Tap(*control.decreaseButton);
    EXPECT_EQ(control.valueInput->GetText(), "49");
}

TEST(IntegerText, OnlyAWholeDecimalIntegerParses) {
    EXPECT_EQ(IntValueInputControl::ParseInteger("12"), 12);
    EXPECT_EQ(IntValueInputControl::ParseInteger("-7"), -7);
    // The whole text has to be a number: a leading space, a trailing letter or a lone sign fails
    // it. The last entry is all digits but too large for a 32-bit int, so overflow is a refusal,
    // not a wrapped value.
    for (const char* text : {"", "-", "1.5", "12a", " 3", "abc", "99999999999"})
        EXPECT_FALSE(IntValueInputControl::ParseInteger(text)) << text;
}

TEST_F(ValueControlsTest, TheSliderShowsAWholePercentageAndWorksInHundredths) {
    FloatSliderValueControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddFloatSliderControl(p, "control", "F", {});
    });
    control.SetMinValue(0);
    control.SetMaxValue(1);
    control.Init(0.35f, 0.01f);
    EXPECT_EQ(Shown(control.valueText), "0.35");  // plain until the first change
    // The slider's scale is the value times 100: 0.35 sits at 35 and the maximum of 1 at 100.
    EXPECT_FLOAT_EQ(control.valueSlider->Value(), 35);
    EXPECT_FLOAT_EQ(control.valueSlider->MaxValue(), 100);
    std::vector<float> reported;
    control.ValueChangedAction = [&](float value) { reported.push_back(value); };

    // Setting the value it already has still counts as a change: it switches the text to a
    // percentage and is the first of the four reports.
    control.SetValue(0.35f);
    EXPECT_EQ(Shown(control.valueText), "35%");
    EXPECT_FLOAT_EQ(control.valueSlider->Value(), 35);

    // The other direction: a slider position of 50 is divided by 100 to give 0.5.
    control.valueSlider->SetValue(50);
    EXPECT_FLOAT_EQ(control.Value(), 0.5f);
    control.SetValue(1.4f);
    EXPECT_FLOAT_EQ(control.Value(), 1.0f);
    EXPECT_EQ(Shown(control.valueText), "100%");
    Tap(*control.decreaseButton);
    EXPECT_EQ(Shown(control.valueText), "99%");
    EXPECT_FLOAT_EQ(control.valueSlider->Value(), 99);  // the knob follows the buttons
    // The four are 0.35, 0.5, 1.0 and 0.99. Moving the knob to follow a value set elsewhere must
    // not come back as a further report.
    EXPECT_EQ(reported.size(), 4u);
}

TEST(PercentText, RoundsToAWholePercentage) {
    EXPECT_EQ(FloatSliderValueControl::FormatPercent(0.35f), "35%");
    EXPECT_EQ(FloatSliderValueControl::FormatPercent(0), "0%");
    EXPECT_EQ(FloatSliderValueControl::FormatPercent(1), "100%");
    // 0.125 is exact in binary, so this is a true half: 12.5 goes up to 13, where rounding half to
    // even would give 12.
    EXPECT_EQ(FloatSliderValueControl::FormatPercent(0.125f), "13%");
    EXPECT_EQ(FloatSliderValueControl::FormatPercent(0.004f), "0%");
}

TEST_F(ValueControlsTest, TheSwitchFlipsAndReadsOnOrOff) {
    BoolValueControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddBoolControl(p, "control", "B", {});
    });
    control.Init(false);
    EXPECT_EQ(Shown(control.stateText), "OFF");
    std::vector<bool> reported;
    control.ValueChangedAction = [&](bool value) { reported.push_back(value); };
    control.switchButton->Press();
    EXPECT_EQ(Shown(control.stateText), "ON");
    // Already on, yet it is reported again, hence two trues and no false.
    control.SetValue(true);
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));
}

TEST_F(ValueControlsTest, TheListWrapsAtBothEndsAndReportsTheText) {
    ListValueControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddListControl(p, "control", "L", {});
    });
    // The list is set before Init so that the starting index 2 has an entry to show. Value() is
    // the index, while the callback receives the text.
    control.SetLists({"A", "B", "C"});
    control.Init(2, 1);
    EXPECT_EQ(Shown(control.valueText), "C");
    std::vector<std::string> reported;
    control.ValueChangedAction = [&](const std::string& text) { reported.push_back(text); };

    control.nextButton->Press();
    EXPECT_EQ(control.Value(), 0);
    control.previousButton->Press();
    EXPECT_EQ(control.Value(), 2);
    control.SetValue(7);  // several laps set from code still land in the list
    // With three entries, 7 less two laps of 3 leaves index 1, which is "B".
    EXPECT_EQ(control.Value(), 1);
    EXPECT_EQ(reported, (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(ValueControlsTest, AnEmptyListShowsADashAndReportsNothing) {
    ListValueControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddListControl(p, "control", "L", {});
    });
    // Init without a list must not fail, and the steps below have no length to wrap by, so the
    // index stays 0.
    control.Init(0, 1);
    EXPECT_EQ(Shown(control.valueText), "-");
    int reports = 0;
    control.ValueChangedAction = [&](const std::string&) { ++reports; };
    control.nextButton->Press();
    control.previousButton->Press();
    EXPECT_EQ(control.Value(), 0);
    EXPECT_EQ(Shown(control.valueText), "-");
    EXPECT_EQ(reports, 0);

    // Filling the list refreshes the text at the current index without another Init.
    control.SetLists({"P"});
    EXPECT_EQ(Shown(control.valueText), "P");
}

TEST_F(ValueControlsTest, TheImageRowMakesItsButtonsAndTellsWhichWasClicked) {
    ImageButtonListControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddImageButtonList(p, "row", {300, 100}, {}, 100);
    });
    std::vector<int> clicked;
    control.ButtonClickAction = [&](int index) { clicked.push_back(index); };
    control.Init(3, {"brick/0", "brick/1", "brick/2"});
    ASSERT_EQ(control.buttons.size(), 3u);
    // The sprite is read from the Image on the button's own object, which shows that the names are
    // applied in order.
    EXPECT_EQ(control.buttons[2]->GetObject()->GetComponent<Engine::UI::Image>()->Sprite(),
              "brick/2");
    control.buttons[2]->Press();
    control.Init(2, {"brick/5", "brick/6"});  // handlers replaced, the third left as it was
    control.buttons[0]->Press();
    control.buttons[2]->Press();
    // One entry per press: 2 from the first Init, then 0 and 2 after the second. A handler added
    // instead of replaced would list button 0 twice.
    EXPECT_EQ(clicked, (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(control.buttons[0]->GetObject()->GetComponent<Engine::UI::Image>()->Sprite(),
              "brick/5");
}

TEST_F(ValueControlsTest, APlainButtonCallsItsActionWhileEnabled) {
    ButtonControl& control = Build([](Engine::Object & p) -> auto& {
        return ValueControlParts::AddButtonControl(p, "control", "Go", {});
    });
    int clicks = 0;
    control.ButtonClickAction = [&] { ++clicks; };
    control.actionButton->Press();
    // The callback stays set; disabling alone keeps the second press from reaching it.
    control.SetEnabled(false);
    control.actionButton->Press();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
