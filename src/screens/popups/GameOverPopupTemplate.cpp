/*
 * Builds the two layouts of the game-over popup in code: the plain result and the new best score.
 * Each builder adds a GameOverPopup to the root, makes the frame and ribbon, stores the texts it
 * creates in the popup's fields and ends with AddReplay, which both share for the button row. The
 * popup works only through those fields, so a part that is not stored there stays fixed
 * decoration.
 */
#include "screens/popups/GameOverPopupTemplate.h"

#include <tuple>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/popups/GameOverPopup.h"
#include "screens/popups/PopupLook.h"

namespace {

constexpr Engine::Vec2 kPanelSize{860, 1020};
constexpr Engine::Vec2 kReplaySize{500, 170};
constexpr Engine::Vec2 kHomeSize{170, 170};
constexpr float kButtonGap = 30;

// Replay leads, the wider button; home sits on its left, the way out a player looks for.
void AddReplay(Engine::Object& panel, GameOverPopup& popup) {
    // The row is 170 + 30 + 500 = 700 wide and centred on the panel. Home's centre is (170 - 700)
    // / 2 = -265 and replay's is (700 - 500) / 2 = 100, so home covers -350 to -180, replay -150
    // to 350, and the gap of 30 lies between them. Changing a size or the gap moves both buttons
    // to fit.
    const Engine::Vec2 rowSize{kHomeSize.x + kButtonGap + kReplaySize.x, kReplaySize.y};
    Engine::Object& content = UiParts::AddChild(panel, "replayContentObject", rowSize, {0, -360});
    popup.replayContentObject = &content;
    popup.homeButton =
        &UiParts::AddButton(content, "homeButton", "UI_Button", "Icon_Home", kHomeSize,
                            {(kHomeSize.x - rowSize.x) / 2, 0}, UiPalette::kSecondaryButton);
    popup.replayButton =
        &PopupLook::CaptionButton(content, "replayButton", "Icon_Replay", "PLAY AGAIN", kReplaySize,
                                  {(rowSize.x - kReplaySize.x) / 2, 0}, UiPalette::kPrimaryButton);
}

void BuildResult(Engine::Object& root) {
    auto* popup = root.AddComponent<GameOverPopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    PopupLook::Ribbon(panel, "GAME OVER", kPanelSize.y, PopupLook::kRibbon);

    PopupLook::Label(panel, "Score Caption", "SCORE", 52, {500, 70}, {0, 300}, UiPalette::kLabel);
    popup->currentScoreText = &PopupLook::Label(panel, "currentScoreText", "0", 170, {700, 200},
                                                {0, 170}, UiPalette::kTitle);
    // The box stays 700 by 200 while the count grows, so a long score gets smaller type instead of
    // spilling out.
    popup->currentScoreText->SetShrinkToFit(true);

    // The crown on the left; the caption over the number on its right, so that a number of any
    // length (up to ten digits) shrinks inside its own box instead of running into the caption.
    Engine::Object& best = UiParts::AddChild(panel, "Best Score", {600, 170}, {0, -90});
    UiParts::AddImage(best, "Plate", "UI_Rounded", {600, 170}, {}, PopupLook::kSoftPanel, true)
        .SetRaycastTarget(false);
    // The crown covers -273 to -177 across the plate; the text boxes, 420 wide around x = 50,
    // start at -160, so the two do not meet.
    UiParts::AddImage(best, "Crown", "Icon_Crown", {96, 96}, {-225, 0}, UiPalette::kGoldLabel)
        .SetRaycastTarget(false);
    PopupLook::Label(best, "Best Caption", "BEST", 38, {420, 48}, {50, 45}, UiPalette::kLabel);
    popup->bestScoreText =
        &PopupLook::Label(best, "bestScoreText", "0", 76, {420, 92}, {50, -22}, UiPalette::kTitle);
    popup->bestScoreText->SetShrinkToFit(true);

    AddReplay(panel, *popup);
}

// Leaves bestScoreText null: the score that counts up is itself the new best, and
// GameOverPopup::Init skips a missing text.
void BuildBestResult(Engine::Object& root) {
    auto* popup = root.AddComponent<GameOverPopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    PopupLook::Ribbon(panel, "NEW BEST!", kPanelSize.y, PopupLook::kBestRibbon);

    UiParts::AddImage(panel, "Glow", "Effect_Glow", {560, 560}, {0, 150}, UiPalette::kWarmGlow)
        .SetRaycastTarget(false);
    UiParts::AddImage(panel, "Crown", "Icon_Crown", {220, 220}, {0, 230}, UiPalette::kGoldLabel)
        .SetRaycastTarget(false);
    // Two stars of 90 mirror each other around the crown; the third, smaller and higher on the
    // right, breaks the symmetry.
    for (const auto& [name, position, side] :
         {std::tuple{"Star Left", Engine::Vec2{-250, 250}, 90.0f},
          std::tuple{"Star Right", Engine::Vec2{250, 250}, 90.0f},
          std::tuple{"Star Small", Engine::Vec2{190, 360}, 56.0f}}) {
        UiParts::AddImage(panel, name, "Icon_Star", {side, side}, position, UiPalette::kGoldLabel)
            .SetRaycastTarget(false);
    }
    PopupLook::Label(panel, "Score Caption", "BEST SCORE", 52, {600, 70}, {0, 70},
                     UiPalette::kLabel);
    popup->currentScoreText = &PopupLook::Label(panel, "currentScoreText", "0", 180, {720, 210},
                                                {0, -80}, PopupLook::kBestRibbon);
    UiParts::SetOutline(*popup->currentScoreText, 6, UiPalette::kLightLabel);
    popup->currentScoreText->SetShrinkToFit(true);

    // A single burst, started by the popup's own enabling, so no code has to play it. Gravity of
    // 300 downwards turns a spark launched straight up at 150 after 150 / 300 = 0.5 seconds, while
    // one launched at 500 is still rising when the longest lifetime, 1.2 seconds, runs out.
    Engine::Object& sparkles = UiParts::AddChild(panel, "Sparkles", {700, 300}, {0, 150});
    Engine::UI::ParticleSystem::Settings settings;
    settings.burstCount = 28;
    settings.gravity = {0, -300};
    settings.speedMin = 150;
    settings.speedMax = 500;
    settings.playOnEnable = true;
    settings.lifetimeMax = 1.2f;
    UiParts::AddSparkles(sparkles, settings);

    AddReplay(panel, *popup);
}

}  // namespace

Engine::Template MakeGameOverPopupTemplate() {
    return {"Popup_GameOver", BuildResult};
}

Engine::Template MakeBestScorePopupTemplate() {
    return {"Popup_GameOver_Best", BuildBestResult};
}
