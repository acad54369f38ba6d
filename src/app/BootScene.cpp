/*
 * Puts together the boot screen: backdrop, canvas, splash with bricks, title and progress bar, and
 * the controller that runs the boot. The splash is built before the controller because the
 * controller is handed its address. Positions are offsets within the parent, and the bar's
 * dimensions all derive from one size constant.
 */
#include "app/BootScene.h"

#include "app/SceneParts.h"
#include "app/boot/PersistentCarrier.h"
#include "persistence/GameConfig.h"
#include "platform/Object.h"
#include "platform/art/DefaultArt.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/boot/BootSplash.h"
#include "screens/boot/FirstLoadSceneController.h"

namespace App {
namespace {

// The height also sets the cap radius and the starting width of the fill, and the width is passed
// to the splash, so the bar is resized here alone.
constexpr Engine::Vec2 kBarSize{720, 44};
constexpr float kBarY = -420;
constexpr float kBrickSize = 118;

// Five bricks of the palette, the shape of the game's first lesson turned on its side.
void AddBrickRow(Engine::Object& parent) {
    Engine::Object& row =
        UiParts::AddChild(parent, "Bricks", {kBrickSize * 5, kBrickSize}, {0, 330});
    for (int i = 0; i < 5; ++i) {
        // Centres the row on its middle brick: indices 0 to 4 give x = -236, -118, 0, 118 and 236.
        // Each image is 110 wide in a step of 118, which leaves gaps of 8.
        const float x = (static_cast<float>(i) - 2) * kBrickSize;
        UiParts::AddImage(row, "Brick " + std::to_string(i), Engine::Art::BrickSpriteName(i),
                          {kBrickSize - 8, kBrickSize - 8}, {x, 0}, UiPalette::kArt);
    }
}

BootSplash& AddSplash(Engine::Object& area) {
    AddBrickRow(area);
    Engine::UI::Text& title = UiParts::AddText(area, "Title", "ViredOdeza", 132, {1000, 180},
                                               {0, 110}, UiPalette::kScreenText);
    UiParts::SetShadow(title, {0, -8}, UiPalette::kLabelShadow);
    UiParts::AddText(area, "Tagline", "Fill a line, clear the board", 46, {1000, 80}, {0, -10},
                     UiPalette::kLightLabel, false);

    // Plain rectangles with half their height as corner radius: round caps at any length, where
    // a stretched rounded sprite gave the bar pointed ends.
    constexpr float kCapRadius = kBarSize.y / 2;
    Engine::UI::Image& track =
        UiParts::AddImage(area, "Progress Back", "", kBarSize, {0, kBarY}, UiPalette::kBar);
    track.SetCornerRadius(kCapRadius);
    // Starts as wide as it is high, 44 by 44, so with a radius of 22 it is a full circle; any
    // narrower and the two round caps would not fit.
    Engine::UI::Image& fill =
        UiParts::AddImage(*track.GetObject(), "Progress Bar", "", {kBarSize.y, kBarSize.y}, {0, 0},
                          UiPalette::kGoldLabel);
    fill.SetCornerRadius(kCapRadius);
    Engine::RectTransform& fillRect = fill.GetObject()->Rect();
    // Anchors and pivot sit at the middle of the track's left edge, so a change of width moves
    // only the right end. With a centred pivot the bar would grow both ways.
    fillRect.anchorMin = fillRect.anchorMax = fillRect.pivot = {0, 0.5f};
    // Hidden at first, since even its smallest size would show as a dot of progress.
    fill.GetObject()->SetActive(false);
    UiParts::AddText(area, "Loading", BootSplash::kLoadingLine, 40, {1000, 70}, {0, kBarY - 80},
                     UiPalette::kLightLabel, false);

    auto* splash = area.AddComponent<BootSplash>();
    // The splash needs both values: the object to resize and the full length, 720, that the fill
    // can reach.
    splash->progressFill = fill.GetObject();
    splash->trackWidth = kBarSize.x;
    return *splash;
}

}  // namespace

// The scene argument is not used; everything is created in the current world.
void BuildBootScene(Engine::Scene&) {
    Engine::World& world = Engine::World::Current();
    // First, so the analytics client is declared before the boot reaches its analytics step.
    CreatePersistentCarrier(world);

    SceneParts::AddBackdrop(world);
    Engine::Object* canvas = SceneParts::AddCanvas(world, "Splash Canvas", 1);
    BootSplash& splash = AddSplash(SceneParts::AddSafeArea(*canvas));

    auto* boot =
        world.CreateObject("First Load Scene Controller")->AddComponent<FirstLoadSceneController>();
    // Both are handed over as addresses, so the configuration and the splash must stay alive for
    // as long as the controller uses them.
    boot->gameConfig = &GameConfig::Current();
    boot->splash = &splash;
}

}  // namespace App
