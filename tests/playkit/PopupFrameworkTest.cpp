/*
 * Drives the popup controller and the popups it hands out through a simulated world, where time
 * moves only when a test runs frames. The fixture registers one template for each popup type it
 * needs. A test then asks the controller for a popup, opens or closes it, runs frames until the
 * clip is over, and checks the popup, the controller's opened and closed lists, the stack and the
 * log. Checks placed straight after Open or Close pin what happens at once, and those after a
 * frame or a settle pin what waits for the clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTestFixture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/BasePopup.h"
#include "playkit/popup/PopupAnimationConfig.h"
#include "playkit/popup/PopupConfig.h"
#include "playkit/popup/PopupController.h"
#include "playkit/popup/PopupFrame.h"

namespace {

// The two traits in which the test popups differ. The defaults give a popup that stays off the
// stack and clicks when it closes.
struct PopupLook {
    bool isStackable = false;
    bool isMute = false;
};

// A popup on the game's own frame (backdrop, panel, open and close clips) with a close button.
Engine::Template FramedPopup(PopupLook look) {
    // The look is captured by value because the template is kept and run later, when the parameter
    // of this function no longer exists.
    return {"Test Popup", [look](Engine::Object& root) {
                auto* popup = root.AddComponent<BasePopup>();
                popup->isStackable = look.isStackable;
                popup->isMute = look.isMute;
                // The frame comes before the button because the panel it returns is the button's
                // parent. Listing the button in closeButtons is what lets the tests press it as a
                // close button.
                Engine::Object& panel = PopupFrame::Build(root, *popup, {600, 400});
                popup->closeButtons.push_back(&UiParts::AddButton(
                    panel, "Close", "UI_RoundButton", "Icon_Close", {100, 100}, {250, 150}, {}));
            }};
}

// Supplies a controller with a canvas and a set of templates, so that a test needs only a popup
// type to start from.
class PopupFrameworkTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        canvas = world->CreateObject("Popup Canvas");
        controller = world->CreateObject("Popup Controller")->AddComponent<PopupController>();
        controller->SetPopupCanvasTransform(canvas);
        // The controller gets the address of the table, so a template that a test registers later
        // is still found by the next GetPopup.
        controller->SetPopupConfig(&config);
        // Popup_Pack_Adventure and Popup_Success stay out of this list. One test needs the first
        // to have no template, and others register their own special template for the second.
        config.Register(PopupType::Popup_GameOver, FramedPopup({}));
        config.Register(PopupType::Popup_Fail, FramedPopup({}));
        config.Register(PopupType::Popup_Continue, FramedPopup({}));
        config.Register(PopupType::Popup_Setting, FramedPopup({.isStackable = true}));
        config.Register(PopupType::Popup_Mission_Adventure, FramedPopup({.isStackable = true}));
        config.Register(PopupType::Popup_AdFail, FramedPopup({.isMute = true}));
    }

    // Long enough for any open or close clip of the frame, and the frames around it.
    void Settle() { world->RunFor(1.0); }

    // The type must have a template, since the popup is used without a null check. The second that
    // passes covers the opening clip and also the late tap guard, so buttons of the returned popup
    // can be pressed right away.
    BasePopup* OpenSettled(PopupType type) {
        BasePopup* popup = PopupController::GetPopup(type);
        popup->Open();
        Settle();
        return popup;
    }

    // A closed popup is hidden and not destroyed, so the pointer stays usable afterwards and the
    // popup can be opened again.
    void CloseSettled(BasePopup* popup) {
        popup->Close();
        Settle();
    }

    // Looks at the canvas group of the popup's root. This is only half of being ready for taps:
    // IsTakingInput also has to hold, and it turns true later.
    static bool Interactable(const BasePopup* popup) {
        return Engine::UI::CanvasGroup::StateOf(*popup->GetObject()).interactable;
    }
    // This is the flag of the popup's root. The panel has its own flag, reached through
    // contentObject, and the two change at different moments.
    static bool Shown(const BasePopup* popup) { return popup->GetObject()->ActiveSelf(); }

    PopupConfig config;
    // Parent of the popups the controller makes, so its child count tells how many have been
    // built.
    Engine::Object* canvas = nullptr;
    PopupController* controller = nullptr;
};

// Handing out

TEST_F(PopupFrameworkTest, APopupClosedOnceIsTheOneHandedOutForItsTypeEveryTime) {
    BasePopup* first = OpenSettled(PopupType::Popup_GameOver);
    CloseSettled(first);

    // Being handed out does not take the popup from the pool: two requests in a row give the same
    // one, and so does a third while it is open.
    EXPECT_EQ(PopupController::GetPopup(PopupType::Popup_GameOver), first);
    EXPECT_EQ(PopupController::GetPopup(PopupType::Popup_GameOver), first);
    first->Open();  // open again: still the one handed out
    Settle();
    EXPECT_EQ(PopupController::GetPopup(PopupType::Popup_GameOver), first);
    EXPECT_EQ(first->CurrentPopupType(), PopupType::Popup_GameOver);
    EXPECT_EQ(canvas->ChildCount(), 1u);
}

TEST_F(PopupFrameworkTest, AskingAgainBeforeTheFirstCloseMakesASecondPopupOfTheType) {
    BasePopup* first = PopupController::GetPopup(PopupType::Popup_GameOver);
    // Nothing has been closed yet, so the pool has no popup of this type to give and each request
    // builds another child of the canvas. Code that needs a single popup must keep the pointer it
    // got first.
    BasePopup* second = PopupController::GetPopup(PopupType::Popup_GameOver);

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(canvas->ChildCount(), 2u);
    EXPECT_EQ(first->GetObject()->Parent(), canvas);
}

TEST_F(PopupFrameworkTest, PopupsOfDifferentTypesAreDifferentObjects) {
    BasePopup* gameOver = OpenSettled(PopupType::Popup_GameOver);
    CloseSettled(gameOver);
    BasePopup* fail = PopupController::GetPopup(PopupType::Popup_Fail);

    EXPECT_NE(fail, gameOver);
    EXPECT_EQ(fail->CurrentPopupType(), PopupType::Popup_Fail);
}

TEST_F(PopupFrameworkTest, CreatingAheadFillsThePoolOnceAndCanStartInactive) {
    PopupController::CreatePopup(PopupType::Popup_GameOver, true);
    PopupController::CreatePopup(PopupType::Popup_GameOver, true);  // the pool holds one already
    ASSERT_EQ(canvas->ChildCount(), 1u);
    Engine::Object* made = canvas->Child(0);
    EXPECT_FALSE(made->ActiveSelf());

    // A popup made ahead is in the pool from the start and needs no first close to be reused. Open
    // has to activate it, since it was made inactive.
    BasePopup* handedOut = PopupController::GetPopup(PopupType::Popup_GameOver);
    EXPECT_EQ(handedOut->GetObject(), made);
    handedOut->Open();
    Settle();
    EXPECT_TRUE(Shown(handedOut));
    EXPECT_TRUE(Interactable(handedOut));
}

TEST_F(PopupFrameworkTest, CreatingAheadActiveLeavesThePopupActive) {
    PopupController::CreatePopup(PopupType::Popup_Fail, false);
    ASSERT_EQ(canvas->ChildCount(), 1u);
    EXPECT_TRUE(canvas->Child(0)->ActiveSelf());
}

TEST_F(PopupFrameworkTest, ATypeWithoutTemplateGivesNoPopupAndSaysSo) {
    EXPECT_EQ(PopupController::GetPopup(PopupType::Popup_Pack_Adventure), nullptr);
    // Callers have to expect null here. Creating ahead for the same type must also get through
    // without a popup and leave the canvas empty.
    EXPECT_TRUE(log.Contains("No popup template for Popup_Pack_Adventure"));
    PopupController::CreatePopup(PopupType::Popup_Pack_Adventure, true);
    EXPECT_EQ(canvas->ChildCount(), 0u);
}

TEST_F(PopupFrameworkTest, ATemplateWithoutPopupComponentIsRefusedAndLeavesNothing) {
    // The template adds no component, so an object is built before it can be refused. The child
    // count of 0, checked with no frame in between, shows that the object is taken off the canvas
    // at once.
    config.Register(PopupType::Popup_Success, {"Bare", [](Engine::Object&) {}});
    EXPECT_EQ(PopupController::GetPopup(PopupType::Popup_Success), nullptr);
    EXPECT_TRUE(log.Contains("carries no popup"));
    EXPECT_EQ(canvas->ChildCount(), 0u);
}

TEST_F(PopupFrameworkTest, ADestroyedPopupIsForgottenAndAFreshOneIsHandedOut) {
    BasePopup* a = OpenSettled(PopupType::Popup_Setting);
    BasePopup* b = OpenSettled(PopupType::Popup_Mission_Adventure);
    CloseSettled(a);  // closed from code while under b
    // At this point a is in the closed list, while b is in the opened list and on the stack.
    // Destroying both therefore exercises all three containers, and an entry left in one would
    // point to a dead popup.
    world->DestroyImmediate(a->GetObject());
    world->DestroyImmediate(b->GetObject());
    EXPECT_TRUE(controller->OpenedAllPopups().empty());
    EXPECT_TRUE(controller->ClosedAllPopups().empty());
    EXPECT_TRUE(controller->PopupStack().empty());

    BasePopup* fresh = OpenSettled(PopupType::Popup_Setting);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetObject()->Parent(), canvas);
    EXPECT_TRUE(Interactable(fresh));
}

// Opening

TEST_F(PopupFrameworkTest, OpeningHidesThePanelUntilTheClipStartsAndBlocksInputUntilItEnds) {
    BasePopup* popup = PopupController::GetPopup(PopupType::Popup_GameOver);
    std::vector<std::string> steps;
    popup->BeforeOpenAction = [&] { steps.push_back("before"); };
    popup->AfterOpenAction = [&] { steps.push_back("after"); };

    popup->Open();
    // The before hook runs inside Open itself. The panel is hidden and input is locked by the time
    // Open returns, so nothing flashes up before the clip sets its first pose.
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_FALSE(popup->contentObject->ActiveSelf());
    EXPECT_FALSE(Interactable(popup));

    world->RunFrame();  // the clip starts at the end of the first frame
    EXPECT_TRUE(popup->contentObject->ActiveSelf());
    EXPECT_EQ(popup->popupAnimation->CurrentClip(), PopupFrame::kOpenClip);
    EXPECT_FALSE(Interactable(popup));

    Settle();
    EXPECT_FALSE(popup->IsOpening());
    EXPECT_TRUE(Interactable(popup));
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(PopupFrameworkTest, OpeningAgainWhileTheClipRunsDoesNothing) {
    BasePopup* popup = PopupController::GetPopup(PopupType::Popup_GameOver);
    int opened = 0;
    popup->AfterOpenAction = [&] { ++opened; };
    popup->Open();
    // Three frames are enough for the clip to have started but not to have ended, which is the
    // state in which a second Open is ignored.
    world->RunFrames(3);
    popup->Open();
    Settle();

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(controller->OpenedAllPopups().size(), 1u);
}

TEST_F(PopupFrameworkTest, OpeningAgainAfterTheClipRegistersAgainAndReplaysIt) {
    BasePopup* popup = OpenSettled(PopupType::Popup_GameOver);
    // The clip is over here, so Open is accepted even though the popup was never closed. It hides
    // the panel and plays the clip from the start, just like a first opening.
    popup->Open();
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_FALSE(popup->contentObject->ActiveSelf());
    world->RunFrame();
    EXPECT_EQ(popup->popupAnimation->CurrentClip(), PopupFrame::kOpenClip);
    Settle();

    // The second opening adds an entry and keeps the first, so one popup is listed twice. Its
    // sorting order moves from 1 to 2, as if another popup had opened above it.
    ASSERT_EQ(controller->OpenedAllPopups().size(), 2u);
    EXPECT_EQ(controller->OpenedAllPopups()[1].popup, popup);
    EXPECT_EQ(popup->GetObject()->Rect().sortingOrder, 2);
}

// Late taps: a popup takes input only a moment after its opening has finished

constexpr double kFrame = 1.0 / 60;

// Measures when a popup starts to take input, in world time, by stepping single frames and noting
// the clock.
class LateTapGuardTest : public PopupFrameworkTest {
protected:
    // Opens the popup of `type` and runs frames until its opening has finished; the time then.
    double OpenUntilOpened(BasePopup* popup) {
        bool opened = false;
        // This replaces an AfterOpenAction the test may have set before, so a test using this
        // helper cannot have its own.
        popup->AfterOpenAction = [&] { opened = true; };
        popup->Open();
        // The limit of 120 frames is two seconds at 60 frames each. A popup that never finishes
        // opening then fails the check below instead of hanging the test.
        for (int frame = 0; frame < 120 && !opened; ++frame)
            world->RunFrame();
        EXPECT_TRUE(opened);
        return world->GetClock().Time();
    }
    // Runs frames until the popup takes input (at most `seconds`); the time then, or -1.
    double RunUntilTakingInput(BasePopup* popup, double seconds = 2) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // Checked before the frame is run, so a popup that is already ready returns the
            // present time. Both conditions are needed: after the opening the canvas group can be
            // interactable while the guard still refuses taps.
            if (Interactable(popup) && popup->IsTakingInput())
                return world->GetClock().Time();
            world->RunFrame();
        }
        // The callers subtract an earlier time from the result, so -1 gives a negative wait, which
        // cannot pass for the guard's length.
        return -1;
    }
};

TEST_F(LateTapGuardTest, ButtonsTakeNoPressUntilTheGuardAfterTheOpeningHasPassed) {
    BasePopup* popup = PopupController::GetPopup(PopupType::Popup_GameOver);
    const double opened = OpenUntilOpened(popup);
    EXPECT_FALSE(popup->IsTakingInput());
    // The tap the player aimed at what was there a moment ago.
    popup->closeButtons.front()->Press();
    EXPECT_FALSE(popup->IsClosing());
    // No click sound either: the press is refused at the button and never reaches the closing
    // code, which would play the click.
    EXPECT_EQ(Clicks(), 0);

    const double taking = RunUntilTakingInput(popup);
    // The clock is read only between frames, so the measured wait can be off by about a frame. The
    // tolerance of 1.5 frames is 0.025 seconds.
    EXPECT_NEAR(taking - opened, BasePopup::kLateTapGuardSeconds, 1.5 * kFrame);
    popup->closeButtons.front()->Press();
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(LateTapGuardTest, AnInterruptionDuringTheGuardNeitherLocksNorUnlocksThePopupForGood) {
    enum class Interruption { CoveredByAStackedPopup, Closed };
    // Both rounds use the same popup. The first round ends with a full close, so GetPopup hands
    // that popup out again in the second, and a lock left over from the first round would show
    // there.
    for (const Interruption interruption :
         {Interruption::CoveredByAStackedPopup, Interruption::Closed}) {
        SCOPED_TRACE(interruption == Interruption::Closed ? "closed" : "covered");
        BasePopup* a = PopupController::GetPopup(PopupType::Popup_Setting);
        OpenUntilOpened(a);
        // About six frames. The interruption falls inside the guard only as long as the guard is
        // longer than 0.1 seconds.
        world->RunFor(0.1);
        if (interruption == Interruption::CoveredByAStackedPopup) {
            // A whole second passes while a is hidden, so a guard measured only from the first
            // opening would be over by the time a returns.
            BasePopup* b = OpenSettled(PopupType::Popup_Mission_Adventure);
            ASSERT_FALSE(Shown(a));
            b->Close();
            // Stops at the first frame in which a is visible again, so that the wait measured
            // below starts from the moment it was shown.
            for (int frame = 0; frame < 60 && !Shown(a); ++frame)
                world->RunFrame();
            ASSERT_TRUE(Shown(a));
            // Shown again, it waits out a whole guard and then takes input.
            const double shown = world->GetClock().Time();
            EXPECT_FALSE(a->IsTakingInput());
            EXPECT_NEAR(RunUntilTakingInput(a) - shown, BasePopup::kLateTapGuardSeconds,
                        1.5 * kFrame);
            Settle();
            // Leaves the stack empty for the next round.
            CloseSettled(a);
            continue;
        }
        // Closing: the guard running out while the close clip plays must not unlock it.
        a->Close();
        for (int frame = 0; frame < 60 && a->IsClosing(); ++frame) {
            world->RunFrame();
            // Both parts are tested together because the loop body also sees the frame in which
            // the closing ends, when only the first part has to be false.
            EXPECT_FALSE(a->IsClosing() && Interactable(a)) << "frame " << frame;
        }
        EXPECT_FALSE(Shown(a));
    }
}

// Closing

TEST_F(PopupFrameworkTest, ClosingRunsTheClipThenHidesAndListsThePopupAsClosed) {
    BasePopup* popup = OpenSettled(PopupType::Popup_GameOver);
    std::vector<std::string> steps;
    popup->BeforeCloseAction = [&] { steps.push_back("before"); };
    popup->AfterCloseAction = [&] {
        steps.push_back("after");
        // The popup must already be hidden when this hook runs, so code in the hook can open
        // something else without the old popup still being on screen.
        EXPECT_FALSE(Shown(popup));
    };

    popup->Close();
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    // The lists change inside Close, before the clip plays. For the length of the clip the popup
    // is therefore visible but already counted as closed.
    EXPECT_TRUE(controller->OpenedAllPopups().empty());
    ASSERT_EQ(controller->ClosedAllPopups().size(), 1u);
    EXPECT_EQ(controller->ClosedAllPopups()[0].popupType, PopupType::Popup_GameOver);
    EXPECT_FALSE(Interactable(popup));
    world->RunFrame();
    EXPECT_EQ(popup->popupAnimation->CurrentClip(), PopupFrame::kCloseClip);
    EXPECT_TRUE(Shown(popup));

    Settle();
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(popup->contentObject->ActiveSelf());
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(PopupFrameworkTest, ClosingTwiceClicksTwiceButClosesOnce) {
    BasePopup* popup = OpenSettled(PopupType::Popup_GameOver);
    int closed = 0;
    popup->AfterCloseAction = [&] { ++closed; };

    // The press counts because the popup has settled. A press during the late tap guard would be
    // ignored.
    popup->closeButtons.front()->Press();
    world->RunFrame();
    popup->Close();  // a second close from code (the back key) while the clip runs
    Settle();

    // Each call to Close on this popup plays the click, even one that finds it already closing.
    // Only the first runs the close, so the hook and the closed list count one.
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(controller->ClosedAllPopups().size(), 1u);
}

TEST_F(PopupFrameworkTest, ButtonsOfAClosingPopupTakeNoPress) {
    BasePopup* popup = OpenSettled(PopupType::Popup_GameOver);
    popup->closeButtons.front()->Press();
    // Unlike a second Close from code, a second press stops at the button, since the popup is no
    // longer interactable. That is why one click is heard here and not two.
    popup->closeButtons.front()->Press();
    Settle();
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(PopupFrameworkTest, AMutePopupClosesWithoutTheClick) {
    CloseSettled(OpenSettled(PopupType::Popup_AdFail));
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(PopupFrameworkTest, CloseButtonsLoseTheirListenersWhenThePopupCloses) {
    BasePopup* popup = OpenSettled(PopupType::Popup_GameOver);
    // The button outlives the close, so the same pointer serves for the reopened popup below. Its
    // listeners come and go with the popup being enabled.
    Engine::UI::Button* close = popup->closeButtons.front();
    EXPECT_FALSE(close->OnClick().Empty());
    CloseSettled(popup);
    EXPECT_TRUE(close->OnClick().Empty());

    popup->Open();  // enabled again: one listener, not two
    Settle();
    int closed = 0;
    popup->AfterCloseAction = [&] { ++closed; };
    close->Press();
    Settle();
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupFrameworkTest, ThePanelIsPutBackInPlaceAfterClosing) {
    BasePopup* popup = OpenSettled(PopupType::Popup_GameOver);
    popup->contentObject->Rect().anchoredPosition = {120, -80};
    // The scale is changed from the after hook, the last moment a caller can touch the panel. It
    // still comes back as 1, so the panel is reset after the hook and not before it.
    popup->AfterCloseAction = [&] { popup->contentObject->Rect().scale = {3, 3}; };
    CloseSettled(popup);

    EXPECT_EQ(popup->contentObject->Rect().anchoredPosition.x, 0);
    EXPECT_EQ(popup->contentObject->Rect().anchoredPosition.y, 0);
    EXPECT_EQ(popup->contentObject->Rect().scale.x, 1);
    EXPECT_EQ(popup->contentObject->Rect().scale.y, 1);
}

// The one-shot hooks

TEST_F(PopupFrameworkTest, AllFourHooksAreClearedAfterEveryCompletedClose) {
    BasePopup* popup = PopupController::GetPopup(PopupType::Popup_GameOver);
    int calls = 0;
    popup->BeforeOpenAction = [&] { ++calls; };
    popup->AfterOpenAction = [&] { ++calls; };
    popup->BeforeCloseAction = [&] { ++calls; };
    popup->AfterCloseAction = [&] { ++calls; };
    popup->Open();
    Settle();
    CloseSettled(popup);
    // One full cycle runs each of the four hooks once. The second cycle sets none, so a total
    // above 4 would mean that a hook had survived.
    ASSERT_EQ(calls, 4);

    EXPECT_FALSE(popup->BeforeOpenAction);
    EXPECT_FALSE(popup->AfterOpenAction);
    EXPECT_FALSE(popup->BeforeCloseAction);
    EXPECT_FALSE(popup->AfterCloseAction);
    popup->Open();
    Settle();
    CloseSettled(popup);
    EXPECT_EQ(calls, 4);
}

TEST_F(PopupFrameworkTest, AHookSetFromInsideTheAfterCloseHookIsClearedRightAfterIt) {
    BasePopup* popup = OpenSettled(PopupType::Popup_GameOver);
    bool lateHookRan = false;
    popup->AfterCloseAction = [&] {
        // The hook replaces itself and sets one for the next opening. Both are lost, because
        // clearing comes after the after hook returns, so the next opening cannot be prepared from
        // in here.
        popup->AfterCloseAction = [&] { lateHookRan = true; };
        popup->BeforeOpenAction = [&] { lateHookRan = true; };
    };
    CloseSettled(popup);

    EXPECT_FALSE(popup->AfterCloseAction);
    EXPECT_FALSE(popup->BeforeOpenAction);
    // The pool hands out the same popup again, so a surviving hook would run in this cycle.
    CloseSettled(OpenSettled(PopupType::Popup_GameOver));
    EXPECT_FALSE(lateHookRan);
}

// The stack and the drawing order

TEST_F(PopupFrameworkTest, OnlyTheTopStackablePopupIsShownAndClosingItShowsTheOneBelow) {
    BasePopup* a = OpenSettled(PopupType::Popup_Setting);
    BasePopup* b = OpenSettled(PopupType::Popup_Mission_Adventure);
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(Shown(b));
    // The stack is listed from bottom to top. A covered popup is hidden but keeps its place, which
    // is how closing b finds a again.
    EXPECT_EQ(controller->PopupStack(), (std::vector<BasePopup*>{a, b}));

    CloseSettled(b);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));
    EXPECT_EQ(controller->PopupStack(), std::vector<BasePopup*>{a});
}

TEST_F(PopupFrameworkTest, AStackablePopupCoveredWhileOpeningFinishesOpeningWhenShownAgain) {
    BasePopup* a = PopupController::GetPopup(PopupType::Popup_Setting);
    int aOpened = 0;
    a->AfterOpenAction = [&] { ++aOpened; };
    a->Open();
    world->RunFrames(2);
    BasePopup* b = OpenSettled(PopupType::Popup_Mission_Adventure);
    // A full second has passed, far more than the clip needs, yet the hook has not run: an opening
    // stands still while its popup is hidden.
    EXPECT_EQ(aOpened, 0);

    CloseSettled(b);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(Interactable(a));
    EXPECT_EQ(aOpened, 1);
}

TEST_F(PopupFrameworkTest, PopupsOutsideTheStackNeitherHideNorAreHidden) {
    BasePopup* stacked = OpenSettled(PopupType::Popup_Setting);
    BasePopup* plain = OpenSettled(PopupType::Popup_GameOver);
    EXPECT_TRUE(Shown(stacked));
    EXPECT_TRUE(Shown(plain));
    // A plain popup is never put on the stack, so a below it stays visible and no other popup has
    // to be shown again when it closes.
    EXPECT_EQ(controller->PopupStack(), std::vector<BasePopup*>{stacked});
}

TEST_F(PopupFrameworkTest, ClosingAStackablePopupBelowTheTopTakesOnlyItOffTheStack) {
    BasePopup* a = OpenSettled(PopupType::Popup_Setting);
    BasePopup* b = OpenSettled(PopupType::Popup_Mission_Adventure);
    a->Show();  // closed from code while hidden under b
    CloseSettled(a);

    // The closed popup is not the last entry, so it has to be found and removed by itself.
    // Dropping the top entry would leave a here instead of b.
    EXPECT_EQ(controller->PopupStack(), std::vector<BasePopup*>{b});
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(a));
}

TEST_F(PopupFrameworkTest, EachOpenedPopupDrawsOverThoseOpenAndTheOrderRestartsWhenAllClosed) {
    BasePopup* a = OpenSettled(PopupType::Popup_GameOver);
    BasePopup* b = OpenSettled(PopupType::Popup_Fail);
    EXPECT_TRUE(a->GetObject()->Rect().overrideSorting);
    EXPECT_EQ(a->GetObject()->Rect().sortingOrder, 1);
    EXPECT_EQ(b->GetObject()->Rect().sortingOrder, 2);

    CloseSettled(a);
    CloseSettled(b);
    // With both closed the count starts over, so the orders run 1, 2 and then 1 again and do not
    // grow for as long as the game runs.
    BasePopup* c = OpenSettled(PopupType::Popup_Continue);
    EXPECT_EQ(c->GetObject()->Rect().sortingOrder, 1);
}

// A popup without its clips

TEST_F(PopupFrameworkTest, APopupWithoutClipsSaysSoAndOpensAndClosesAtOnce) {
    // This template adds only the component and sets no panel, player or clips, so opening and
    // closing have to work without them.
    config.Register(PopupType::Popup_Success,
                    {"Plain", [](Engine::Object& root) { root.AddComponent<BasePopup>(); }});
    BasePopup* popup = PopupController::GetPopup(PopupType::Popup_Success);
    // The message appears when the popup is made, before anyone tries to open it.
    EXPECT_TRUE(log.Contains("has no open or close animation"));
    int opened = 0, closed = 0;
    popup->AfterOpenAction = [&] { ++opened; };
    popup->AfterCloseAction = [&] { ++closed; };

    popup->Open();
    // A few frames are enough because there is no clip to wait for. The after hooks must still
    // run, or callers waiting on them would be stuck.
    world->RunFrames(3);
    EXPECT_EQ(opened, 1);
    popup->Close();
    world->RunFrames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(popup));
}

TEST_F(PopupFrameworkTest, TheFrameRegistersItsClipsWithThePlayerByName) {
    BasePopup* popup = PopupController::GetPopup(PopupType::Popup_GameOver);
    ASSERT_NE(popup->popupAnimation, nullptr);
    ASSERT_NE(popup->animationConfig, nullptr);
    EXPECT_EQ(popup->popupAnimation->GetClip(PopupFrame::kOpenClip),
              popup->popupAnimation->GetClip(popup->animationConfig->OpenAnimationClip()->Name()));
    // The comparison above would also hold if both lookups returned null, so the clip's existence
    // is checked separately.
    EXPECT_NE(popup->popupAnimation->GetClip(PopupFrame::kOpenClip), nullptr);
    EXPECT_NE(popup->popupAnimation->GetClip(PopupFrame::kCloseClip), nullptr);
    EXPECT_EQ(popup->animationConfig->IdleAnimationClip(), nullptr);
}

}  // namespace
