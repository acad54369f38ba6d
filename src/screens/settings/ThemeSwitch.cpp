/*
 * Builds the settings row that switches between two themes and connects it to the theme choice.
 * Add creates the button, caption and box and wires them into a ToggleButton; Init then gives that
 * toggle its starting state and its two callbacks, both of which go through Choose. Until Init has
 * run, a toggle from Add has no callbacks to run.
 */
#include "screens/settings/ThemeSwitch.h"

#include "core/theme/ClearColoursTheme.h"
#include "core/theme/DefaultTheme.h"
#include "persistence/ThemeChoice.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playkit/look/UiParts.h"
#include "screens/settings/ToggleButton.h"

namespace ThemeSwitch {
namespace {

constexpr Engine::Vec2 kRowSize{680, 112};
constexpr float kBoxSide = 80;

void Choose(const PuzzleGame::Gameplay::ThemePreset& theme) {
    Engine::Debug::Log("System: Theme " + theme.name);
    PuzzleGame::ThemeChoice::Choose(theme.name);
}

}  // namespace

ToggleButton& Add(Engine::Object& panel, Engine::Vec2 position) {
    Engine::UI::Button& button = UiParts::AddButton(panel, "themeToggleButton", "UI_Button", "",
                                                    kRowSize, position, UiPalette::kSoftPanel);
    Engine::Object& row = *button.GetObject();
    UiParts::AddText(row, "Caption", "Colour-blind symbols", 44, {500, 90}, {-60, 0},
                     UiPalette::kLabel);
    // Positions are offsets from the row's centre: 680 / 2 - 80 / 2 - 24 = 276, so the box ends 24
    // short of the right edge.
    const Engine::Vec2 boxAt{kRowSize.x / 2 - kBoxSide / 2 - 24, 0};
    UiParts::AddImage(row, "Box", "UI_Rounded", {kBoxSide, kBoxSide}, boxAt, UiPalette::kSwitchOff,
                      true)
        .SetRaycastTarget(false);
    // One parent holds both the lit box and the check mark, so the toggle shows or hides them
    // together over the off box.
    Engine::Object& checked = UiParts::AddChild(row, "Checked", {kBoxSide, kBoxSide}, boxAt);
    UiParts::AddImage(checked, "On Box", "UI_Rounded", {kBoxSide, kBoxSide}, {},
                      UiPalette::kSwitchOn, true)
        .SetRaycastTarget(false);
    UiParts::AddImage(checked, "Check", "Icon_Check", {kBoxSide * 0.8f, kBoxSide * 0.8f}, {},
                      UiPalette::kLightLabel)
        .SetRaycastTarget(false);

    auto* toggle = row.AddComponent<ToggleButton>();
    toggle->button = &button;
    toggle->checkedContentObject = &checked;
    return *toggle;
}

void Init(ToggleButton& toggle) {
    using PuzzleGame::Gameplay::ClearColoursTheme;
    using PuzzleGame::Gameplay::DefaultTheme;
    // The state comes from comparing theme names, and setting it runs no callback, so opening the
    // dialog doesn't choose a theme again.
    toggle.Init(
        PuzzleGame::ThemeChoice::CurrentName() == ClearColoursTheme()->name,
        [] { Choose(*ClearColoursTheme()); }, [] { Choose(*DefaultTheme()); }, false);
}

}  // namespace ThemeSwitch
