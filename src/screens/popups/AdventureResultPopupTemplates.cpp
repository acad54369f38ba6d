/*
 * Builds the object trees of the two popups that end an adventure level, one for a cleared level
 * and one for a failed one. Each build function adds the popup component to the root, hangs the
 * visible parts under a framed panel and stores pointers to them in the component's fields,
 * through which the popup reaches them later. The hard-level face and both goal blocks start
 * inactive. The two functions at the end only pair a popup name with its build function; they do
 * not run it.
 */
#include "screens/popups/AdventureResultPopupTemplates.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/goals/GoalDisplayLook.h"
#include "screens/packmap/PackMapLook.h"
#include "screens/popups/GameOverFailPopup.h"
#include "screens/popups/GameOverSuccessPopup.h"
#include "screens/popups/PopupLook.h"

namespace {

constexpr Engine::Vec2 kPanelSize{860, 1020};
constexpr Engine::Vec2 kWideButton{560, 150};
constexpr Engine::Vec2 kMapSize{460, 460};
constexpr Engine::Vec2 kReturnButton{400, 120};
// The main and return buttons form one column: the main one reaches down to -250 - 75 = -325 and
// the return one up to -410 + 60 = -350, which leaves 25 units between them. Keep a gap when
// changing a height or a position.
constexpr Engine::Vec2 kActionPosition{0, -250};
constexpr Engine::Vec2 kReturnPosition{0, -410};
constexpr UiPalette::ThemeColor kHardLevel = UiPalette::kFailRibbon;

Engine::UI::Button& AddReturn(Engine::Object& panel) {
    return PopupLook::CaptionButton(panel, "returnButton", "Icon_Home", "HOME", kReturnButton,
                                    kReturnPosition, UiPalette::kLabel);
}

void BuildSuccess(Engine::Object& root) {
    auto* popup = root.AddComponent<GameOverSuccessPopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    PopupLook::Ribbon(panel, "LEVEL CLEAR!", kPanelSize.y, UiPalette::kPrimaryButton);
    Engine::Object& map =
        UiParts::AddChild(panel, "mapDisplayControlContainerObject", kMapSize, {0, 130});
    popup->mapDisplayControl = &PackMapLook::AddMapDisplay(map, kMapSize, {});
    popup->mapDisplayControlContainerObject = &map;
    PopupLook::Label(panel, "Cheer", "Well played!", 56, {700, 80}, {0, -130}, UiPalette::kLabel);

    Engine::UI::Button& next =
        PopupLook::CaptionButton(panel, "nextLevelButton", "Icon_Play", "Level 1", kWideButton,
                                 kActionPosition, UiPalette::kPrimaryButton);
    popup->nextLevelButton = &next;
    // Relies on CaptionButton giving the button a child named "Caption" that holds a Text. The
    // lookup is dereferenced at once, so that name must not change on its own.
    popup->nextLevelText = next.GetObject()->Find("Caption")->GetComponent<Engine::UI::Text>();
    // A second face laid over the whole next button for a hard level. It hides the button's own
    // caption, so it carries a level text of its own.
    Engine::Object& hard =
        UiParts::AddChild(*next.GetObject(), "hardLevelContentObject", kWideButton);
    UiParts::AddImage(hard, "Hard Face", "UI_Button", kWideButton, {}, kHardLevel, true)
        .SetRaycastTarget(false);
    popup->nextHardLevelText = &PopupLook::Label(hard, "nextHardLevelText", "Level 1", 50,
                                                 {380, 70}, {40, 18}, UiPalette::kLightLabel);
    PopupLook::Label(hard, "Hard Caption", "HARD", 30, {380, 40}, {40, -38},
                     UiPalette::kLightLabel);
    popup->hardLevelContentObject = &hard;
    hard.SetActive(false);

    // Has the same place and size as nextLevelButton, and both are built active, so showing one
    // means hiding the other.
    popup->continueButton =
        &PopupLook::CaptionButton(panel, "continueButton", "Icon_Crown", "PACK COMPLETE",
                                  kWideButton, kActionPosition, UiPalette::kGoldLabel);
    popup->returnButton = &AddReturn(panel);
}

void BuildFail(Engine::Object& root) {
    auto* popup = root.AddComponent<GameOverFailPopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    PopupLook::Ribbon(panel, "LEVEL FAILED", kPanelSize.y, PopupLook::kFailRibbon);
    popup->captionText = &PopupLook::Label(panel, "Caption", "Your goal:", 50, {700, 80}, {0, 260},
                                           UiPalette::kLabel);

    // The score and collect blocks share one place. Both stay hidden until
    // GameOverFailPopup::ShowGoal, run after opening, activates the one that fits the quest type.
    Engine::Object& score = UiParts::AddChild(panel, "scoreContentObject", {700, 300}, {0, 60});
    popup->scoreGoalDisplay = &GoalDisplayLook::AddScoreGoalDisplay(score, {}, true);
    popup->scoreContentObject = &score;
    score.SetActive(false);

    Engine::Object& collect = UiParts::AddChild(panel, "collectContentObjet", {700, 300}, {0, 60});
    popup->collectGoalDisplay = &GoalDisplayLook::AddCollectGoalDisplay(collect, {}, true);
    popup->collectContentObjet = &collect;
    collect.SetActive(false);

    popup->retryButton =
        &PopupLook::CaptionButton(panel, "retryButton", "Icon_Replay", "RETRY", kWideButton,
                                  kActionPosition, UiPalette::kPrimaryButton);
    popup->returnButton = &AddReturn(panel);
}

}  // namespace

Engine::Template MakeGameOverSuccessPopupTemplate() {
    return {"Popup_GameOver_Adventure_Success", BuildSuccess};
}

Engine::Template MakeGameOverFailPopupTemplate() {
    return {"Popup_GameOver_Adventure_Fail", BuildFail};
}
