/*
 * Builds the score and collect goal displays from UI parts and wires those parts into the public
 * fields of their components. The score display gets its texts and a gauge bar laid out at full
 * width, which the component later scales by the player's progress. The collect display gets one
 * finished row and a template for more; both come from BuildQuestRow, so every row has the same
 * parts. The manualControl argument is passed straight on to the component.
 */
#include "screens/goals/GoalDisplayLook.h"

#include "platform/Object.h"
#include "platform/art/DefaultArt.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/CollectQuestElement.h"
#include "screens/goals/ScoreGoalDisplay.h"

namespace GoalDisplayLook {
namespace {

constexpr UiPalette::ThemeColor kPlate = UiPalette::kArt.WithAlpha(0.85f);
constexpr UiPalette::ThemeColor kTrack = UiPalette::kRingTrack;
constexpr UiPalette::ThemeColor kGauge = UiPalette::kRingFill;
constexpr UiPalette::ThemeColor kCheck = UiPalette::kSwitchOn;
constexpr UiPalette::ThemeColor kDarkText = UiPalette::kDarkText;
// The track and the bar share this size, so a full gauge covers its track exactly.
constexpr float kGaugeWidth = 540;
constexpr float kGaugeHeight = 28;
constexpr float kIconSide = 96;

// The sparks a landing icon strikes from its row.
Engine::UI::ParticleSystem& AddCollectBurst(Engine::Object& icon) {
    // One landing throws 14 sparks, each with a lifetime between 0.35 and 0.6 seconds.
    Engine::UI::ParticleSystem::Settings settings;
    settings.burstCount = 14;
    settings.lifetimeMin = 0.35f;
    settings.lifetimeMax = 0.6f;
    settings.speedMin = 150;
    settings.speedMax = 420;
    // Negative y points down in this layout, so the sparks are pulled downwards as they fly.
    settings.gravity = {0, -600};
    settings.sizeMin = 14;
    settings.sizeMax = 28;
    return UiParts::AddSparkles(UiParts::AddStretched(icon, "collectEffect"), settings);
}

// Turns a bare object into a complete row. It runs for the first row and serves as the template's
// builder, so everything a row needs, its size included, has to be set here.
void BuildQuestRow(Engine::Object& root) {
    root.Rect().sizeDelta = kCollectRowSize;
    auto* row = root.AddComponent<CollectQuestElement>();
    // The icon has its own object so that the result pulse can scale it without touching the count
    // below. Centred at 25 and 96 high, it spans -23 to 73, just clear of the count, which spans
    // -81 to -29.
    Engine::Object& icon =
        UiParts::AddChild(root, "CollectQuestElementOffsetObject", {kIconSide, kIconSide}, {0, 25});
    row->_collectQuestElementOffsetObject = &icon;
    // Brick 0 is only a starting picture; InitWith replaces it with the quest's own sprite.
    row->collectTargetImage =
        &UiParts::AddImage(icon, "collectTargetImage", Engine::Art::BrickSpriteName(0),
                           {kIconSide, kIconSide}, {}, UiPalette::kArt);
    row->collectTargetImage->SetRaycastTarget(false);
    row->collectEffect = &AddCollectBurst(icon);
    row->collectCountText =
        &UiParts::AddText(root, "collectCountText", "0", 44, {140, 52}, {0, -55}, kDarkText);
    // The mark takes the same spot as the count, which works because RefreshWith shows only one of
    // them at a time.
    Engine::UI::Image& mark = UiParts::AddImage(root, "collectCompleteMarkImageObject",
                                                "Icon_Check", {52, 52}, {0, -55}, kCheck);
    mark.SetRaycastTarget(false);
    row->collectCompleteMarkImageObject = mark.GetObject();
    // Starts hidden to match the visible count; RefreshWith switches the two when the value
    // reaches 0.
    mark.GetObject()->SetActive(false);
}

}  // namespace

ScoreGoalDisplay& AddScoreGoalDisplay(Engine::Object& parent, Engine::Vec2 position,
                                      bool manualControl) {
    Engine::Object& root =
        UiParts::AddChild(parent, "Score Goal Display", kScoreGoalSize, position);
    UiParts::AddImage(root, "Plate", "UI_Rounded", kScoreGoalSize, {}, kPlate, true)
        .SetRaycastTarget(false);
    auto* display = root.AddComponent<ScoreGoalDisplay>();
    // The display's Start reads this flag to decide whether to follow the game, so it must be set
    // before Start runs.
    display->manualControl = manualControl;
    display->currentScoreText =
        &UiParts::AddText(root, "currentScoreText", "0", 56, {260, 64}, {-140, 25}, kDarkText);
    UiParts::AddText(root, "Goal Caption", "GOAL", 30, {120, 40}, {90, 25}, UiPalette::kLabel);
    display->goalScoreText =
        &UiParts::AddText(root, "goalScoreText", "0", 44, {160, 56}, {210, 25}, kDarkText);
    UiParts::AddImage(root, "Gauge Track", "UI_Rounded", {kGaugeWidth, kGaugeHeight}, {0, -35},
                      kTrack, true)
        .SetRaycastTarget(false);
    Engine::UI::Image& bar = UiParts::AddImage(root, "gaugeBarImageRect", "UI_Rounded",
                                               {kGaugeWidth, kGaugeHeight}, {}, kGauge, true);
    bar.SetRaycastTarget(false);
    // Pinned at its left end, so the bar grows to the right as the score climbs. Laid out at full
    // width: the display takes that as the gauge's length.
    Engine::RectTransform& barRect = bar.GetObject()->Rect();
    barRect.pivot = {0, 0.5f};
    // Half of 540 to the left of the centre is -270, the left end of the track. A full bar then
    // runs from -270 to 270, and a half-full one from -270 to 0.
    barRect.anchoredPosition = {-kGaugeWidth / 2, -35};
    display->gaugeBarImageRect = bar.GetObject();
    return *display;
}

CollectGoalDisplay& AddCollectGoalDisplay(Engine::Object& parent, Engine::Vec2 position,
                                          bool manualControl) {
    // The root is four rows wide, 560 by 170, while the plate behind it is 620 by 150.
    Engine::Object& root = UiParts::AddChild(parent, "Collect Goal Display",
                                             {kCollectRowSize.x * 4, kCollectRowSize.y}, position);
    // The same plate as the score's, so the counts read on any backdrop.
    UiParts::AddImage(root, "Plate", "UI_Rounded", kScoreGoalSize, {}, kPlate, true)
        .SetRaycastTarget(false);
    auto* display = root.AddComponent<CollectGoalDisplay>();
    display->manualControl = manualControl;
    // Centres are 140 + 10 = 150 apart, which leaves a gap of 10 between rows. Four rows take 3 *
    // 150 + 140 = 590, still within the 620 of the plate.
    display->rowSpacing = kCollectRowSize.x + 10;
    display->rowTemplate = {"Collect Quest Element", BuildQuestRow};
    Engine::Object& first = UiParts::AddChild(root, "Collect Quest Element", kCollectRowSize);
    BuildQuestRow(first);
    // The first row has to be in the list, because the display finds its existing rows there.
    display->collectQuestElements.push_back(first.GetComponent<CollectQuestElement>());
    // Hidden until the display has a quest to put in it.
    first.SetActive(false);
    return *display;
}

}  // namespace GoalDisplayLook
