/*
 * Drives the UI controls as a player would, with clicks, drags, wheel turns and keys on a
 * presented screen, and checks their values, notices and looks. Queued input takes effect when a
 * frame runs, so a test queues, runs frames and then reads the state. Controls are placed from the
 * middle of a 1080 by 1920 canvas with y upward, while input positions count from the canvas's
 * corner. The text box's content filters are tested apart, on a bare InputField without a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestKit.h"

namespace {

using Engine::Object;
using Engine::Vec2;
using namespace Engine::UI;

class ControlsTest : public ::testing::Test {
protected:
    // Keys are queued before the text and one frame handles both, so a key that must follow typed
    // text needs a second call, as Backspace does in the text box test.
    void Type(const std::string& text, std::vector<std::string> keys = {}) {
        for (auto& key : keys)
            screen.Events().QueueKeyDown(std::move(key));
        if (!text.empty())
            screen.Events().QueueText(text);
        screen.world.RunFrame();
    }

    UiTestKit::PresentedWorld screen;
    // Built from screen.world, so screen has to stay declared before it.
    Object& root = Controls::Screen(screen.world, "Root");
};

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractableAndFromCodeByTheSameRule) {
    Button& button =
        Controls::TextButton(root, "Play", "PLAY", {300, 120}, {}, {0.2f, 0.7f, 0.4f, 1});
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    screen.Click(*button.GetObject());
    // A press from code counts like a pointer click: one of each makes 2, and once the button is
    // disabled neither adds to it.
    button.Press();
    EXPECT_EQ(clicks, 2);
    button.SetInteractable(false);
    screen.Click(*button.GetObject());
    button.Press();
    EXPECT_EQ(clicks, 2);
    // A disabled control shows it: its face takes the disabled tint.
    screen.world.RunFrames(10);
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.Colors().disabled);
}

TEST_F(ControlsTest, PressedButtonTakesThePressedTintWhileThePointerIsOnIt) {
    Button& button = Controls::TextButton(root, "Play", "PLAY", {300, 120}, {}, {1, 1, 1, 1});
    // Only the press is queued, which keeps the button held while the frames run and the tint
    // settles.
    screen.Events().QueuePointerDown(EventSystem::kMousePointer,
                                     ScreenCenterOf(*button.GetObject()));
    screen.world.RunFrames(10);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.Colors().pressed);
    screen.Events().QueuePointerUp(EventSystem::kMousePointer, ScreenCenterOf(*button.GetObject()));
    screen.world.RunFrames(10);
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.Colors().highlighted);
}

TEST_F(ControlsTest, SwitchFlipsOnClickAndShowsItsOnStateOnlyWhileOn) {
    Toggle& toggle = Controls::Switch(root, "Music", {150, 76}, {}, false);
    std::vector<bool> changes;
    toggle.OnValueChanged().Add([&](bool on) { changes.push_back(on); });
    ASSERT_NE(toggle.Checkmark(), nullptr);
    EXPECT_FALSE(toggle.Checkmark()->ActiveSelf());
    screen.Click(*toggle.GetObject());
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.Checkmark()->ActiveSelf());
    screen.Click(*toggle.GetObject());
    // Two clicks have left it off. This turns it on without a notice, so the SetIsOn after it
    // finds nothing to change and the list holds just the two clicks.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);  // no change, no notice
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, SliderFollowsPressAndDragAlongItsLengthWithinItsRange) {
    Slider& slider = Controls::ValueSlider(root, "Volume", {400, 60}, {}, 0, 10, 5);
    std::vector<float> values;
    slider.OnValueChanged().Add([&](float v) { values.push_back(v); });
    // The slider is 400 wide and centred at x 540, so it starts at 340. A press 100 along it gives
    // 100 / 400 * 10 = 2.5, the first notice, and the drag ends at 300 / 400 * 10 = 7.5.
    const Vec2 left{540 - 200, 960};
    screen.Drag(left + Vec2{100, 0}, left + Vec2{300, 0}, 2);
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 2.5f);
    screen.Drag(left + Vec2{200, 0}, left + Vec2{900, 0}, 1);  // beyond the end stays at the end
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    slider.SetWholeNumbers(true);
    slider.SetNormalizedValue(0.34f);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    slider.SetValue(-4);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    // The fill grows from the start to the value.
    Object* fill = slider.GetObject()->Find("Track/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->Rect().anchorMax.x, 0);
}

TEST_F(ControlsTest, DropdownOpensOnTopChoosesAnEntryAndClosesOnAClickElsewhere) {
    Dropdown& dropdown =
        Controls::Choice(root, "Pack", {420, 96}, {0, 300}, {"Spring", "Summer", "Autumn"});
    Text* caption = dropdown.GetObject()->Find("Caption")->GetComponent<Text>();
    EXPECT_EQ(caption->GetText(), "Spring");
    std::vector<int> chosen;
    dropdown.OnValueChanged().Add([&](int v) { chosen.push_back(v); });
    // Something drawn later than the drop-down must not cover its list.
    UiTestKit::Box(root, "Cover", {1080, 900}, {0, -230});

    // The cover spans y -680 to 220 and the control 252 to 348, so the control itself stays free
    // to click, while a list hanging below it overlaps the cover.
    screen.Click(*dropdown.GetObject());
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_EQ(dropdown.ListItems().size(), 3u);
    screen.Click(*dropdown.ListItems()[2]);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "Autumn");

    screen.Click(*dropdown.GetObject());
    ASSERT_TRUE(dropdown.IsExpanded());
    screen.Events().QueuePointerDown(EventSystem::kMousePointer, screen.Screen({100, 100}));
    screen.Events().QueuePointerUp(EventSystem::kMousePointer, screen.Screen({100, 100}));
    screen.world.RunFrames(2);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(ControlsTest, ADropdownListOpensWhereItFitsAndScrollsToEveryEntry) {
    std::vector<std::string> options;
    for (int i = 0; i < 14; ++i)
        options.push_back("Option " + std::to_string(i));
    struct Placement {
        float y;      // the control's middle on the 1920-high canvas
        bool upward;  // the list opens above the control
        int shown;    // entries in view at once
    };
    // With rows 96 high, as the drag below assumes, 14 entries need 1344. A control at 800 has 752
    // + 960 = 1712 below it, and one at -800 has as much above. In the middle each side has 960 -
    // 48 = 912, which holds 9 whole rows.
    const Placement placements[] = {
        {800, false, 14},  // near the top: room below for all
        {-800, true, 14},  // near the bottom: room above for all
        {0, false, 9},     // in the middle: neither side holds all, so it scrolls
    };
    const Engine::Rect screenRect = CanvasLayout(Screen::Viewport()).CanvasBounds();
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.y);
        Dropdown& dropdown = Controls::Choice(root, "Pick", {420, 96}, {0, placement.y}, options);
        screen.world.RunFrame();
        screen.Click(*dropdown.GetObject());
        ASSERT_TRUE(dropdown.IsExpanded());
        EXPECT_EQ(dropdown.ShownCount(), placement.shown);
        const Engine::Rect list = LayoutOf(*dropdown.ListObject()).CanvasBounds();
        const Engine::Rect control = LayoutOf(*dropdown.GetObject()).CanvasBounds();
        EXPECT_GE(list.y, screenRect.y);
        EXPECT_LE(list.y + list.height, screenRect.y + screenRect.height);
        // Compares two booleans: the list starts at or above the control's top edge exactly when
        // it should open upward.
        EXPECT_EQ(list.y >= control.y + control.height, placement.upward);

        // The wheel turned down, then a drag up, bring the last entry into view.
        for (int i = 0; i < 3; ++i) {
            screen.Events().QueuePointerMove(
                EventSystem::kMousePointer,
                screen.Screen(LayoutOf(*dropdown.ListObject()).CanvasCenter()));
            screen.Events().QueueScroll(EventSystem::kMousePointer, -1);
            screen.world.RunFrame();
        }
        // Each wheel step moves one entry until the last is in view: with 9 of 14 shown, min(3, 5)
        // = 3; with all 14 shown it stays at 0.
        EXPECT_EQ(dropdown.FirstShown(), std::min(3, 14 - placement.shown));
        const Vec2 middle = LayoutOf(*dropdown.ListObject()).CanvasCenter();
        // Three rows and a little more, enough to reach the end: with 9 shown, the view goes from
        // entry 3 no further than 14 - 9 = 5.
        screen.Drag(middle, middle + Vec2{0, 96 * 3 + 10}, 6);
        ASSERT_TRUE(dropdown.IsExpanded()) << "a drag over the list chooses nothing";
        EXPECT_EQ(dropdown.FirstShown(), 14 - placement.shown);
        EXPECT_TRUE(dropdown.ListItems().back()->ActiveSelf());

        // The keys walk the highlight back to the top and choose it.
        for (int i = 0; i < 14; ++i)
            Type("", {"Up"});
        // Fourteen presses cover the longest way up, thirteen steps from the last entry to the
        // first.
        EXPECT_EQ(dropdown.FirstShown(), 0);
        Type("", {"Return"});
        EXPECT_FALSE(dropdown.IsExpanded());
        EXPECT_EQ(dropdown.Value(), 0);
        // Each placement adds its control to the same root, so the old one goes first and cannot
        // take the next one's clicks.
        screen.world.Destroy(dropdown.GetObject());
        screen.world.RunFrame();
    }
}

TEST_F(ControlsTest, TextBoxEditsWithTheKeyboardWhileFocused) {
    InputField& field = Controls::TextBox(root, "Name", {420, 96}, {}, "Level name", "Pack");
    std::vector<std::string> ended;
    field.OnEndEdit().Add([&](const std::string& text) { ended.push_back(text); });
    Object* hint = field.GetObject()->Find("Placeholder");
    EXPECT_FALSE(hint->ActiveSelf());

    screen.Click(*field.GetObject());
    ASSERT_TRUE(field.IsFocused());
    Type(" 2é");
    // The é is two bytes in UTF-8, and one Backspace removes the whole character.
    Type("", {"Backspace"});
    EXPECT_EQ(field.GetText(), "Pack 2");
    Type("", {"Return"});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Pack 2"}));

    screen.Click(*field.GetObject());
    Type("xyz");
    Type("", {"Escape"});
    EXPECT_EQ(field.GetText(), "Pack 2") << "Escape puts back the text the edit began with";

    field.SetText("");
    EXPECT_TRUE(hint->ActiveSelf());
    // Escape has also ended the focus, so this text reaches no field and is dropped.
    Type("typed while not focused");
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(ControlsTest, TextBoxClickingElsewhereEndsTheEdit) {
    InputField& field = Controls::TextBox(root, "Name", {420, 96}, {}, "Level name");
    screen.Click(*field.GetObject());
    Type("ab");
    // No release follows: the press alone ends the edit, and unlike Escape it keeps what was
    // typed.
    screen.Events().QueuePointerDown(EventSystem::kMousePointer, screen.Screen({50, 50}));
    screen.world.RunFrame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "ab");
}

struct FilterCase {
    InputField::ContentType type;
    // Counted in characters, not bytes: 3 keeps "añb", which is four bytes in UTF-8. 0 sets no
    // limit.
    int limit;
    const char* typed;
    const char* kept;
};

class TextBoxFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(TextBoxFilterTest, KeepsOnlyWhatTheContentTypeAllows) {
    Engine::World world;
    auto* field = world.CreateObject("Field")->AddComponent<InputField>();
    field->SetContentType(GetParam().type);
    field->SetCharacterLimit(GetParam().limit);
    field->SetText(GetParam().typed);
    EXPECT_EQ(field->GetText(), GetParam().kept);
}

// In "-12-3.4a" only the leading minus and the digits survive, giving -1234. A decimal keeps its
// first point and drops the second, so 1.2.3 becomes 1.23. Alphanumeric drops é along with the
// space and underscore, and Standard drops the tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxFilterTest,
    ::testing::Values(FilterCase{InputField::ContentType::Standard, 0, "Any text, 1!",
                                 "Any text, 1!"},
                      FilterCase{InputField::ContentType::Standard, 3, "añbc", "añb"},
                      FilterCase{InputField::ContentType::IntegerNumber, 0, "-12-3.4a", "-1234"},
                      FilterCase{InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
                      FilterCase{InputField::ContentType::Alphanumeric, 0, "a b_9é", "ab9"},
                      FilterCase{InputField::ContentType::Standard, 0, "tab\there", "tabhere"}));

}  // namespace
