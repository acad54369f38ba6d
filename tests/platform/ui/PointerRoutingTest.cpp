/*
 * Drives the event system with queued pointer and key input and checks which element hears what,
 * and in which order. Input is queued in screen points and takes effect when the world runs a
 * frame, so the fixture's helpers queue one event and run one frame. Logged boxes write into one
 * shared journal, which makes the order across elements part of what is compared. The later tests
 * count button clicks instead, read key chords, and check how canvas groups above an element
 * change what a press reaches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiTestKit.h"

namespace {

using Engine::Object;
using Engine::Vec2;
using namespace Engine::UI;
using Journal = std::vector<std::string>;

class PointerRoutingTest : public ::testing::Test {
protected:
    // The log component is given a reference to the shared journal, so entries of different boxes
    // stand in the order the events arrived. The name passed here is the first word of each entry.
    Object& Logged(Object& parent, const std::string& name, Vec2 size, Vec2 at = {}) {
        Object& box = UiTestKit::Box(parent, name, size, at);
        box.AddComponent<UiTestKit::PointerLog>(journal);
        return box;
    }
    // Tests speak in canvas points with y up; the queue takes screen points, hence the conversion.
    // Running the frame here keeps a press and its release in separate frames.
    void Down(Vec2 canvas, int pointer = EventSystem::kMousePointer) {
        screen.Events().QueuePointerDown(pointer, screen.Screen(canvas));
        screen.world.RunFrame();
    }
    void Move(Vec2 canvas, int pointer = EventSystem::kMousePointer) {
        screen.Events().QueuePointerMove(pointer, screen.Screen(canvas));
        screen.world.RunFrame();
    }
    void Up(Vec2 canvas, int pointer = EventSystem::kMousePointer) {
        screen.Events().QueuePointerUp(pointer, screen.Screen(canvas));
        screen.world.RunFrame();
    }

    UiTestKit::PresentedWorld screen;
    // Built from screen.world, so it must stay declared after screen.
    Object& root = UiTestKit::Layer(screen.world, "Root");
    Journal journal;
    // The centre of the 1080 x 1920 canvas. Box offsets count from the parent's middle, so a box
    // of the root at {-200, 0} is centred on canvas point {340, 960}.
    const Vec2 middle{540, 960};
};

TEST_F(PointerRoutingTest, ClickGoesToTheFrontMostElementWithEnterAndExitAroundIt) {
    Logged(root, "Back", {600, 600});
    Logged(root, "Front", {200, 200});
    // Back reaches 300 from the middle and Front only 100, so 250 is over Back alone. At the
    // middle Front lies on top, as the later child, and Back gets its exit before Front's enter.
    Move(middle + Vec2{250, 0});
    Move(middle);
    Down(middle);
    Up(middle);
    Move(middle + Vec2{500, 0});
    EXPECT_EQ(journal, (Journal{"Back enter", "Back exit", "Front enter", "Front down", "Front up",
                                "Front click", "Front exit"}));
}

TEST_F(PointerRoutingTest, EventsBubbleToTheNearestParentThatHandlesThem) {
    Object& card = Logged(root, "Card", {400, 400});
    UiTestKit::Box(card, "Picture", {200, 200});  // hit, but handles nothing itself
    Down(middle);
    Up(middle);
    EXPECT_EQ(journal, (Journal{"Card enter", "Card down", "Card up", "Card click"}));
}

TEST_F(PointerRoutingTest, ReleasingElsewhereIsNoClick) {
    Logged(root, "A", {200, 200}, {-200, 0});
    Logged(root, "B", {200, 200}, {200, 0});
    Down(middle + Vec2{-200, 0});
    screen.Events().SetDragThreshold(1000);  // no drag: only where the release happens matters
    // Hover is brought up to date before the release is delivered: A is left and B entered first,
    // then A, which took the press, gets the up. B gets neither up nor click.
    Up(middle + Vec2{200, 0});
    EXPECT_EQ(journal, (Journal{"A enter", "A down", "A exit", "B enter", "A up"}));
}

TEST_F(PointerRoutingTest, DragBeginsPastTheThresholdAndFollowsThePointerOffTheElement) {
    Object& piece = Logged(root, "Piece", {100, 100});
    Move(middle);
    // Drops the enter entry, so that the journal starts at the press.
    journal.clear();
    Down(middle);
    Move(middle + Vec2{3, 0});  // within the threshold: no drag yet
    // 40 is past the threshold but still inside the piece, which reaches 50 from its middle.
    // Begin-drag and the first drag therefore come in this same frame, with no exit yet.
    Move(middle + Vec2{40, 0});
    Move(middle + Vec2{400, 300});  // far off the piece: the drag stays with it
    Up(middle + Vec2{400, 300});
    EXPECT_EQ(journal, (Journal{"Piece down", "Piece begin-drag", "Piece drag", "Piece exit",
                                "Piece drag", "Piece up", "Piece end-drag"}));
    // Only OnDrag stores its data, so this is the state at the last drag and not at the release;
    // dragging is still true for that reason. The delta is measured from the previous move: (400,
    // 300) - (40, 0) = (360, 300).
    const auto& last = piece.GetComponent<UiTestKit::PointerLog>()->lastDrag;
    EXPECT_EQ(last.position, middle + Vec2(400, 300));
    EXPECT_EQ(last.pressPosition, middle);
    EXPECT_EQ(last.delta, Vec2(360, 300));
    EXPECT_TRUE(last.dragging);
}

TEST_F(PointerRoutingTest, AFingerIsOverNothingOnceLiftedAndFingersAreIndependent) {
    Logged(root, "Left", {200, 200}, {-200, 0});
    Logged(root, "Right", {200, 200}, {200, 0});
    // Marks both pointers as touches. A lifted finger exits its element in the frame of the
    // release, whereas the mouse in the first test stays over Front until it moves away.
    screen.Events().SetTouchPointer(1, true);
    screen.Events().SetTouchPointer(2, true);
    Down(middle + Vec2{-200, 0}, 1);
    Down(middle + Vec2{200, 0}, 2);
    Up(middle + Vec2{-200, 0}, 1);
    Up(middle + Vec2{200, 0}, 2);
    EXPECT_EQ(journal,
              (Journal{"Left enter", "Left down", "Right enter", "Right down", "Left up",
                       "Left click", "Left exit", "Right up", "Right click", "Right exit"}));
}

TEST_F(PointerRoutingTest, ACancelledPointerLetsGoWithoutAClick) {
    Logged(root, "Button", {200, 200});
    Down(middle);
    screen.Events().QueuePointerCancel(EventSystem::kMousePointer);
    screen.world.RunFrame();
    // The up is still sent, so an element can undo its pressed look. There is no exit, because the
    // mouse has not left the button.
    EXPECT_EQ(journal, (Journal{"Button enter", "Button down", "Button up"}));
}

TEST_F(PointerRoutingTest, AnElementMovingUnderAStillMouseGetsEnterAndExit) {
    Object& slider = Logged(root, "Moving", {100, 100}, {-300, 0});
    Move(middle);
    // No pointer event is queued from here on: the frame alone must find again what lies under the
    // resting mouse. The box reaches 50 from its middle, so it covers the pointer at 0 and misses
    // it at -300 and 300.
    slider.Rect().anchoredPosition = {0, 0};
    screen.world.RunFrame();
    slider.Rect().anchoredPosition = {300, 0};
    screen.world.RunFrame();
    EXPECT_EQ(journal, (Journal{"Moving enter", "Moving exit"}));
}

// Where the pointer goes over one element, as a grid drawn as one tells its cells apart.
class MoveLog : public Engine::Component, public IPointerMoveHandler {
public:
    // Keeps the pressed flag as it was when the move was delivered, which shows on which side of a
    // press or release the move fell.
    void OnPointerMove(const PointerEventData& data) override {
        moves.push_back({data.position, data.pressed});
    }
    std::vector<std::pair<Vec2, bool>> moves;
};

TEST_F(PointerRoutingTest, EveryMoveOverAnElementReachesItWithWhereThePointerIs) {
    Object& grid = UiTestKit::Box(root, "Grid", {400, 400});
    auto* log = grid.AddComponent<MoveLog>();
    UiTestKit::Box(grid, "Cell", {100, 100});  // a part that handles nothing: the move bubbles
    Move(middle + Vec2{500, 0});               // outside: nothing
    Move(middle + Vec2{150, 0});
    Move(middle);
    Move(middle);  // the pointer did not move
    Down(middle + Vec2{0, 150});
    Move(middle + Vec2{0, -150});
    Move(middle + Vec2{0, -300});  // off the element, still pressed
    Up(middle);
    // A press or release at a new place first reports the move there. The press at +150 therefore
    // arrives with pressed false, and the release back at the middle with pressed true. The
    // repeated move and the two points outside the 200 reach add nothing.
    const std::vector<std::pair<Vec2, bool>> expected = {
        {middle + Vec2{150, 0}, false}, {middle, false}, {middle + Vec2{0, 150}, false},
        {middle + Vec2{0, -150}, true}, {middle, true},
    };
    EXPECT_EQ(log->moves, expected);
}

TEST_F(PointerRoutingTest, AHandlerMayDestroyItsObjectInTheMiddleOfAnEvent) {
    Object& box = UiTestKit::Box(root, "Doomed", {200, 200});
    auto* button = box.AddComponent<Button>();
    // The box is destroyed from inside its own click, while the release is still being handled.
    // The move that follows lands where the box was and must find nothing.
    button->OnClick().Add([&] { screen.world.Destroy(&box); });
    Down(middle);
    Up(middle);
    Move(middle + Vec2{10, 0});
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(screen.Events().PointerOver(EventSystem::kMousePointer), nullptr);
}

TEST_F(PointerRoutingTest, ButtonsClickThroughTheRealPathOnAScaledScreen) {
    UiTestKit::PresentedWorld small(540, 960, 0.5f);
    Object& layer = UiTestKit::Layer(small.world, "Root");
    Object& box = UiTestKit::Box(layer, "Play", {300, 120}, {0, -500});
    int clicks = 0;
    box.AddComponent<Button>()->OnClick().Add([&] { ++clicks; });
    const Vec2 at = ScreenCenterOf(box);
    // The box centre is canvas (540, 960 - 500) = (540, 460). With y flipped and scale 0.5 that
    // gives x = 540 * 0.5 = 270 and y = (1920 - 460) * 0.5 = 730.
    EXPECT_EQ(at, Vec2(270, 730));
    small.Click(box);
    EXPECT_EQ(clicks, 1);
}

// A click counts only for a press that began while the button could take it: a finger that
// came down while the button was locked (its popup still opening) clicks nothing on release.
TEST_F(PointerRoutingTest, AButtonClicksOnlyForAPressThatBeganWhileItWasUsable) {
    struct Case {
        const char* what;
        bool usableAtPress;
        bool usableAtRelease;
        int clicks;
    };
    const Case cases[] = {
        {"usable throughout", true, true, 1},
        {"unlocked between press and release", false, true, 0},
        {"locked between press and release", true, false, 0},
        {"locked throughout", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& box = UiTestKit::Box(root, std::string("Button ") + c.what, {200, 200});
        auto* group = box.AddComponent<CanvasGroup>();
        int clicks = 0;
        box.AddComponent<Button>()->OnClick().Add([&] { ++clicks; });
        group->SetInteractable(c.usableAtPress);
        Down(middle);
        // Down has already run its frame, so this change falls between the press and the release.
        group->SetInteractable(c.usableAtRelease);
        Up(middle);
        EXPECT_EQ(clicks, c.clicks);
        // The next tap is judged on its own: a refused press leaves nothing armed behind.
        group->SetInteractable(true);
        // Expects exactly one more click than the case itself gave: 0 becomes 1 after a refused
        // press, 1 becomes 2 after a counted one.
        Down(middle);
        Up(middle);
        EXPECT_EQ(clicks, c.clicks + 1);
        // The next case puts its button on the same spot, and this one's handler refers to a
        // counter that ends with this iteration.
        screen.world.DestroyImmediate(&box);
    }
}

TEST_F(PointerRoutingTest, KeysAreKeptByNameForTheFrame) {
    screen.Events().QueueKeyDown("Return");
    screen.Events().QueueKeyDown("1");
    screen.Events().QueueText("1");
    screen.world.RunFrame();
    EXPECT_TRUE(screen.Events().GetKeyDown("Return"));
    EXPECT_TRUE(screen.Events().GetKey("1"));
    // Keys are listed in the order they went down. Typed text is queued apart from keys, so the
    // "1" key and the "1" character are two separate inputs.
    EXPECT_EQ(screen.Events().KeysDown(), (std::vector<std::string>{"Return", "1"}));
    EXPECT_EQ(screen.Events().TypedText(), "1");
    screen.Events().QueueKeyUp("1");
    screen.world.RunFrame();
    EXPECT_FALSE(screen.Events().GetKeyDown("Return"));
    // Return was never let go, so it still counts as held, though its key-down lasted just the one
    // frame.
    EXPECT_TRUE(screen.Events().GetKey("Return"));
    EXPECT_FALSE(screen.Events().GetKey("1"));
    EXPECT_TRUE(screen.Events().GetKeyUp("1"));
}

// A chord is what was held as its key went down, also when the whole chord went down and up
// within one frame (a quick hand during a slow frame): it was read at the frame's end, when
// Ctrl was already up again, and Ctrl+Q did nothing.
TEST_F(PointerRoutingTest, AChordIsWhatWasHeldAsItsKeyWentDown) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, const char*>> keys;  // down (true) or up, in one frame
        const char* asked;                               // the key whose chord is read
        bool control;
        bool shift;
    };
    const Case cases[] = {
        {"Ctrl+Q let go within the frame",
         {{true, "Left Ctrl"}, {true, "Q"}, {false, "Q"}, {false, "Left Ctrl"}},
         "Q",
         true,
         false},
        {"Ctrl+Shift+Z let go within the frame",
         {{true, "Right Ctrl"},
          {true, "Left Shift"},
          {true, "Z"},
          {false, "Z"},
          {false, "Left Shift"},
          {false, "Right Ctrl"}},
         "Z",
         true,
         true},
        {"Ctrl let go before Q went down",
         {{true, "Left Ctrl"}, {false, "Left Ctrl"}, {true, "Q"}},
         "Q",
         false,
         false},
        {"Ctrl pressed after Q went down", {{true, "Q"}, {true, "Left Ctrl"}}, "Q", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole sequence is queued before the single frame below, so the order within the
        // queue is all that tells the cases apart. In the first, Left Ctrl is down when Q goes
        // down and the chord has control, although nothing is held at the frame's end.
        for (const auto& [down, key] : c.keys) {
            if (down)
                screen.Events().QueueKeyDown(key);
            else
                screen.Events().QueueKeyUp(key);
        }
        screen.world.RunFrame();
        EXPECT_TRUE(screen.Events().GetKeyDown(c.asked));
        EXPECT_EQ(screen.Events().GetShortcutDown(c.asked), c.control);
        EXPECT_EQ(screen.Events().ChordOf(c.asked).shift, c.shift);
        // Lets go of every key the cases use, whether or not it is still down, so that no held key
        // leaks into the next case.
        for (const char* key : {"Left Ctrl", "Right Ctrl", "Left Shift", "Q", "Z"})
            screen.Events().QueueKeyUp(key);
        screen.world.RunFrame();
        EXPECT_FALSE(screen.Events().GetShortcutDown(c.asked));
    }
}

// The interactable flag and the groups above: what a press may do, and what it reaches.
struct GroupCase {
    const char* what;
    bool buttonInteractable;
    bool panelInteractable;
    // Set on a group between the panel and the button, which then no longer takes the panel's
    // flags into account.
    bool innerIgnoresParents;
    bool panelBlocksRaycasts;
    int buttonClicks;
    // Clicks reaching the larger button behind the panel. It gets one when the panel lets the
    // press through, and none when the press is caught but refused.
    int backClicks;
};

class CanvasGroupRulesTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(CanvasGroupRulesTest, DecideWhetherAButtonTakesTheClick) {
    const GroupCase& c = GetParam();
    UiTestKit::PresentedWorld screen;
    Object& layer = UiTestKit::Layer(screen.world, "Root");
    int back = 0, front = 0;
    // Made first, so it lies behind the panel, and at 800 x 800 it covers the point that is
    // clicked.
    UiTestKit::Box(layer, "Back", {800, 800}).AddComponent<Button>()->OnClick().Add([&] {
        ++back;
    });
    Object& panel = UiTestKit::Box(layer, "Panel", {400, 400});
    auto* group = panel.AddComponent<CanvasGroup>();
    group->SetInteractable(c.panelInteractable);
    group->SetBlocksRaycasts(c.panelBlocksRaycasts);
    // Created without an image, unlike the boxes, so this layer brings just its group and its size
    // into the test.
    Object& inner = *screen.world.CreateObject("Inner", &panel);
    inner.Rect().sizeDelta = {400, 400};
    inner.AddComponent<CanvasGroup>()->SetIgnoreParentGroups(c.innerIgnoresParents);
    Object& buttonObject = UiTestKit::Box(inner, "Button", {200, 200});
    auto* button = buttonObject.AddComponent<Button>();
    button->SetInteractable(c.buttonInteractable);
    button->OnClick().Add([&] { ++front; });
    screen.Click(buttonObject);
    EXPECT_EQ(front, c.buttonClicks) << c.what;
    EXPECT_EQ(back, c.backClicks) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasGroupRulesTest,
    ::testing::Values(
        GroupCase{"all allowed", true, true, false, true, 1, 0},
        GroupCase{"the button is off", false, true, false, true, 0, 0},
        // A group that is not interactable still catches the pointer: nothing below clicks.
        GroupCase{"the group above is off", true, false, false, true, 0, 0},
        GroupCase{"an inner group ignores the one above", true, false, true, true, 1, 0},
        // Raycasts pass through: the press reaches the element behind.
        GroupCase{"the group lets raycasts through", true, true, false, false, 0, 1}));

// The state is read straight from the object tree, so no frame has to run between a change and the
// check.
TEST(CanvasGroupState, CombinesAlphaAndFlagsUpTheTree) {
    Engine::World world;
    Object& top = *world.CreateObject("Top");
    Object& middle = *world.CreateObject("Middle", &top);
    Object& bottom = *world.CreateObject("Bottom", &middle);
    auto* topGroup = top.AddComponent<CanvasGroup>();
    topGroup->SetAlpha(0.5f);
    topGroup->SetInteractable(false);
    middle.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    CanvasGroup::State state = CanvasGroup::StateOf(bottom);
    // Alphas multiply down the tree, 0.5 * 0.5 = 0.25, and one group that is not interactable is
    // enough to turn off everything below it. The bottom object has no group of its own yet.
    EXPECT_FLOAT_EQ(state.alpha, 0.25f);
    EXPECT_FALSE(state.interactable);
    EXPECT_TRUE(state.blocksRaycasts);

    auto* fresh = bottom.AddComponent<CanvasGroup>();
    fresh->SetIgnoreParentGroups(true);
    state = CanvasGroup::StateOf(bottom);
    // The walk up stops at this group, so its own defaults are all that count: the two halves and
    // the top's flag no longer reach the bottom object.
    EXPECT_FLOAT_EQ(state.alpha, 1);
    EXPECT_TRUE(state.interactable);

    fresh->SetEnabled(false);  // a disabled group has no effect
    EXPECT_FLOAT_EQ(CanvasGroup::StateOf(bottom).alpha, 0.25f);
    topGroup->SetAlpha(3);
    EXPECT_FLOAT_EQ(topGroup->Alpha(), 1) << "alpha stays within 0 ... 1";
}

}  // namespace
