/*
 * Lays out the start menu in code and hands its live parts to a controller. BuildMainScene works
 * from the back forward: backdrop, canvas, safe area, then the header, best score and top bar
 * inside that area. The helpers return or store references to the objects they make, and these end
 * up as plain pointers in MainSceneController, which therefore has to exist before the adventure
 * and coming-soon helpers run. Both of those entries are built on every call; choosing between
 * them is left to the controller.
 */
#include "app/MainScene.h"

#include <string>

#include "app/SceneParts.h"
#include "persistence/GameConfig.h"
#include "platform/art/DefaultArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/hud/PlayTopHUD.h"
#include "screens/hud/PlayTopHudBuilder.h"
#include "screens/main/ClassicBestScore.h"
#include "screens/main/MainSceneController.h"
#include "screens/main/QuitQuestion.h"

namespace App {
namespace {

// Shared by both play buttons and the coming-soon panel, so the panel covers just the place of the
// adventure button. With a height of 210, the classic button at y 120 spans 15 to 225 and the
// adventure one at -210 spans -315 to -105, which leaves a gap of 120.
constexpr Engine::Vec2 kPlayButtonSize{760, 210};
constexpr float kClassicY = 120;
constexpr float kAdventureY = -210;
constexpr float kBrickSize = 96;
constexpr float kBestScoreY = 345;
constexpr UiPalette::ThemeColor kRedAlert = UiPalette::kCloseButton;
constexpr UiPalette::ThemeColor kComingSoon = UiPalette::kSoftPanel;

// A wide play button with its caption over the face.
Engine::UI::Button& AddPlayButton(Engine::Object& parent, const char* name, const char* caption,
                                  float y, UiPalette::ThemeColor colour) {
    // The button gets an empty caption of its own; the visible one is a separate text child, which
    // allows its own size, a lift of 6 and a shadow.
    Engine::UI::Button& button =
        UiParts::AddButton(parent, name, "UI_Button", "", kPlayButtonSize, {0, y}, colour);
    UiParts::AddText(*button.GetObject(), std::string(name) + " Caption", caption, 84,
                     kPlayButtonSize, {0, 6}, UiPalette::kLightLabel);
    // The search result is dereferenced at once, so the caption has to be in place below the
    // button before this step.
    UiParts::SetShadow(*button.GetObject()->GetComponentInChildren<Engine::UI::Text>(), {0, -5},
                       UiPalette::kLabelShadow);
    return button;
}

void AddHeader(Engine::Object& area) {
    Engine::Object& row = UiParts::AddChild(area, "Bricks", {kBrickSize * 4, kBrickSize}, {0, 700});
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5, half of the last index, centres the four bricks on the row: x is -144,
        // -48, 48 and 144. Each is drawn 6 smaller than its 96 cell, which leaves a gap between
        // neighbours. A different brick count needs a new offset and a new row width.
        const float x = (static_cast<float>(i) - 1.5f) * kBrickSize;
        UiParts::AddImage(row, "Brick " + std::to_string(i), Engine::Art::BrickSpriteName(i * 3),
                          {kBrickSize - 6, kBrickSize - 6}, {x, 0}, UiPalette::kArt);
    }
    UiParts::SetShadow(UiParts::AddText(area, "Title", "ViredOdeza", 120, {1000, 170}, {0, 530},
                                        UiPalette::kScreenText),
                       {0, -8}, UiPalette::kLabelShadow);
}

// The adventure entry while a pack runs: play button, time left, the two badges.
Engine::Object& AddAdventureContent(Engine::Object& area, MainSceneController& controller) {
    // Button, time and badges hang under this one stretched object, so the controller can treat
    // the whole entry as a unit. Because it fills the area, positions inside it read the same as
    // positions in the area itself.
    Engine::Object& content = UiParts::AddStretched(area, "Adventure Available Content");
    controller.adventureModePlayButton = &AddPlayButton(
        content, "adventureModePlayButton", "ADVENTURE", kAdventureY, UiPalette::kSecondaryButton);
    // "Ends in" before the time left, so a player reads what the time is.
    constexpr float kRemainY = kAdventureY - 150;
    // Caption and time each get a box 340 wide, centred at -178 and 178. The caption ends at -8
    // and the time starts at 8, and their right and left alignment makes them meet around the
    // middle however long the time grows.
    constexpr Engine::Vec2 kRemainHalf{340, 70};
    UiParts::AddText(content, "Remain Caption", "Ends in", 48, kRemainHalf,
                     {-kRemainHalf.x / 2 - 8, kRemainY}, UiPalette::kLightLabel)
        .SetAlignment(Engine::UI::TextAnchor::MiddleRight);
    // Starts empty; the controller keeps the pointer to the text.
    controller.remainTimeText =
        &UiParts::AddText(content, "Remain Time", "", 48, kRemainHalf,
                          {kRemainHalf.x / 2 + 8, kRemainY}, UiPalette::kLightLabel);
    controller.remainTimeText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // A point just inside the button's upper right corner: x is 380 - 20 = 360 and y is -210 + 105
    // - 10 = -115. It follows the button when its size or kAdventureY changes. The wider NEW badge
    // moves 30 further left, so it reaches out less far past the edge.
    const Engine::Vec2 corner{kPlayButtonSize.x / 2 - 20, kAdventureY + kPlayButtonSize.y / 2 - 10};
    Engine::UI::Image& red = UiParts::AddImage(content, "Red Alert", Engine::Art::kRoundedSprite,
                                               {56, 56}, corner, kRedAlert);
    controller.redAlertObject = red.GetObject();
    Engine::UI::Image& fresh = UiParts::AddImage(content, "New Alert", Engine::Art::kRoundedSprite,
                                                 {150, 70}, {corner.x - 30, corner.y}, kRedAlert);
    UiParts::AddText(*fresh.GetObject(), "New Caption", "NEW", 46, {150, 70}, {0, 2},
                     UiPalette::kLightLabel);
    controller.newAlertObject = fresh.GetObject();
    return content;
}

// The player's best classic score under the title, with the crown of the in-game top bar.
void AddBestScore(Engine::Object& area) {
    Engine::Object& holder = UiParts::AddChild(area, "Best Score", {700, 96}, {0, kBestScoreY});
    // The component sits on the holder and gets the line below it as a separate object, so hiding
    // the line need not switch off the component itself.
    auto* best = holder.AddComponent<ClassicBestScore>();
    Engine::Object& line = UiParts::AddStretched(holder, "Line");
    UiParts::AddImage(line, "Crown", "Icon_Crown", {84, 84}, {-205, 0}, UiPalette::kGoldLabel)
        .SetRaycastTarget(false);
    best->label =
        &UiParts::AddText(line, "Value", "", 64, {420, 96}, {65, 0}, UiPalette::kGoldLabel);
    best->label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    UiParts::SetShadow(*best->label, {0, -5}, UiPalette::kLabelShadow);
    best->lineObject = &line;
}

// In the adventure's place while no pack runs, or while its files cannot be read.
Engine::Object& AddComingSoon(Engine::Object& area, MainSceneController& controller) {
    Engine::UI::Image& panel =
        UiParts::AddImage(area, "Coming Soon Content", "UI_Panel", kPlayButtonSize,
                          {0, kAdventureY}, kComingSoon, true);
    UiParts::AddText(*panel.GetObject(), "Coming Soon Title", "ADVENTURE", 64, {700, 90}, {0, 30},
                     UiPalette::kLightLabel);
    controller.comingSoonCaptionText =
        &UiParts::AddText(*panel.GetObject(), "Coming Soon Caption", "New packs coming soon", 42,
                          {700, 70}, {0, -50}, UiPalette::kGoldLabel, false);
    return *panel.GetObject();
}

}  // namespace

// The scene argument goes unused: everything is added to World::Current(), so the world being
// built must be the current one when this is called.
void BuildMainScene(Engine::Scene&) {
    Engine::World& world = Engine::World::Current();
    SceneParts::AddBackdrop(world);
    Engine::Object* canvas = SceneParts::AddCanvas(world, "Main Canvas", 1);
    Engine::Object& area = SceneParts::AddSafeArea(*canvas);
    AddHeader(area);
    AddBestScore(area);
    // The in-game top bar's settings button (music and sounds), in the same corner.
    BuildTopBar(area, "Main Top Bar").settingsWithGameButtons = false;

    // The controller's object is made first, so the controller is set up before its scene wakes.
    auto* controller =
        world.CreateObject("Main Scene Controller")->AddComponent<MainSceneController>();
    controller->gameConfig = &GameConfig::Current();
    // The controller only borrows what it is given here; the objects belong to the world. A new
    // control has to be assigned in this function or in one of the helpers it calls.
    controller->classicModePlayButton = &AddPlayButton(area, "classicModePlayButton", "CLASSIC",
                                                       kClassicY, UiPalette::kPrimaryButton);
    controller->adventureAvailableContentObject = &AddAdventureContent(area, *controller);
    controller->comingSoonContentObject = &AddComingSoon(area, *controller);
    world.CreateObject("Quit Question")->AddComponent<QuitQuestion>();

    SceneParts::AddPopupLayer(world);
}

}  // namespace App
