/*
 * Builds the score goal and the collect goal at the same place on one panel and gives the
 * MissionPopup component a pointer to each. Neither is hidden here; MissionPopup::Init activates
 * one and deactivates the other.
 */
#include "screens/popups/MissionPopupTemplate.h"

#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/goals/GoalDisplayLook.h"
#include "screens/popups/MissionPopup.h"
#include "screens/popups/PopupLook.h"

namespace {

constexpr Engine::Vec2 kPanelSize{840, 560};
constexpr Engine::Vec2 kGoalPosition{0, -40};

void Build(Engine::Object& root) {
    auto* popup = root.AddComponent<MissionPopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    PopupLook::Ribbon(panel, "MISSION", kPanelSize.y, PopupLook::kRibbon);

    // Caption and display share a container, so one SetActive call switches both.
    Engine::Object& score = UiParts::AddStretched(panel, "scoreContent");
    PopupLook::Label(score, "Score Caption", "Score more than the goal!", 48, {740, 80}, {0, 130},
                     UiPalette::kLabel);
    GoalDisplayLook::AddScoreGoalDisplay(score, kGoalPosition, false);
    popup->scoreContent = &score;

    Engine::Object& collect = UiParts::AddStretched(panel, "collectContent");
    PopupLook::Label(collect, "Collect Caption", "Clear these bricks!", 48, {740, 80}, {0, 130},
                     UiPalette::kLabel);
    // Kept because the popup reads the quest rows from it when closing; the score display needs no
    // such pointer.
    popup->collectGoalDisplay =
        &GoalDisplayLook::AddCollectGoalDisplay(collect, kGoalPosition, false);
    popup->collectContent = &collect;
}

}  // namespace

Engine::Template MakeMissionPopupTemplate() {
    return {"Popup_Mission_Adventure", Build};
}
