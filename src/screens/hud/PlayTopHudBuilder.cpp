/*
 * Builds the top bars and the band between board and tray in code, and wires each component's
 * pointers to the objects it drives. BuildTopBar makes the shared base, a bar with its settings
 * button; the adventure version adds a level caption, and the classic one adds best score, coins
 * and score. Hints and combo counter hang on the parent instead of the bar, because they lie
 * further down the screen. Values shown here are placeholders until the components refresh them.
 */
#include "screens/hud/PlayTopHudBuilder.h"

#include "classic/ClassicGameTemplate.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/ScreenLayout.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/hud/AdventureLevelLabel.h"
#include "screens/hud/CoinCounter.h"
#include "screens/hud/ComboCounter.h"
#include "screens/hud/PlayHints.h"
#include "screens/hud/PlayTopHUD.h"
#include "screens/hud/ScoreDisplay.h"

namespace {

using PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicLayout;

// Rows of the bar, from its top edge: the small things (best score, coins, settings) first,
// then the score under its caption.
constexpr float kTopRowY = -62;
constexpr float kScoreCaptionY = -132;
// Boxes are placed by their centres and y falls going down: the 46 high caption ends at -155 and
// the 120 high score begins at -165, which leaves 10 between them.
constexpr float kScoreY = -225;

// The combo plate lies in the band between the board and the tray, so it never hides a cell.
constexpr Engine::Vec2 kComboPlateSize{560, 120};
// The middle of the band; a board bottom of -300 and a tray top of -500 would give -400.
constexpr float kComboPlateY = (ClassicLayout::BoardBottom() + ClassicLayout::TrayTop()) / 2;
static_assert(ClassicLayout::BoardBottom() - ClassicLayout::TrayTop() >= kComboPlateSize.y,
              "the combo plate needs the band between board and tray");

// The text starts as "0", so a caller whose label is not a number must replace it.
Engine::UI::Text& AddShadowedText(Engine::Object& parent, const char* name, float size,
                                  Engine::Vec2 box, Engine::Vec2 position,
                                  UiPalette::ThemeColor color) {
    Engine::UI::Text& text = UiParts::AddText(parent, name, "0", size, box, position, color);
    UiParts::SetShadow(text, {0, -5}, UiPalette::kLabelShadow);
    // A long number gets smaller instead of running out of its box.
    text.SetShrinkToFit(true);
    return text;
}

// A child of the bar placed from the bar's top edge.
Engine::Object& AddTopChild(Engine::Object& bar, const char* name, Engine::Vec2 size,
                            Engine::Vec2 position) {
    Engine::Object& child = UiParts::AddChild(bar, name, size, position);
    // Anchored to the middle of the bar's top edge: x counts from the centre and negative y goes
    // down, so children keep their places when the bar's width changes.
    child.Rect().anchorMin = child.Rect().anchorMax = {0.5f, 1};
    return child;
}

void BuildBest(Engine::Object& bar, PlayTopHudParts& parts) {
    Engine::Object& best = AddTopChild(bar, "Best Score", {380, 88}, {-320, kTopRowY});
    UiParts::AddImage(best, "Crown", "Icon_Crown", {80, 80}, {-145, 0}, UiPalette::kGoldLabel)
        .SetRaycastTarget(false);
    Engine::UI::Text& label =
        AddShadowedText(best, "Value", 60, {280, 90}, {45, 0}, UiPalette::kGoldLabel);
    // Left-aligned, so the number starts beside the crown however many digits it has. The crown
    // ends at -105 and the label's box begins at -95.
    label.SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    parts.bestScore = best.AddComponent<BestScoreDisplay>();
    parts.bestScore->_labelText = &label;
}

void BuildCoins(Engine::Object& bar, PlayTopHudParts& parts) {
    Engine::Object& coins = AddTopChild(bar, "Coins", {260, 88}, {190, kTopRowY});
    UiParts::AddImage(coins, "Plate", "UI_Rounded", {260, 84}, {}, UiPalette::kBar, true)
        .SetRaycastTarget(false);
    Engine::UI::Image& icon =
        UiParts::AddImage(coins, "Icon", "Coin", {76, 76}, {-88, 0}, UiPalette::kArt);
    icon.SetRaycastTarget(false);
    Engine::UI::Text& label =
        AddShadowedText(coins, "Value", 52, {160, 80}, {36, 0}, UiPalette::kGoldLabel);
    parts.coins = coins.AddComponent<CoinCounter>();
    parts.coins->label = &label;
    // The counter needs the icon's object, not its image, since it is the object that pops when a
    // coin lands.
    parts.coins->icon = icon.GetObject();
}

void BuildScore(Engine::Object& bar, PlayTopHudParts& parts) {
    Engine::Object& caption = AddTopChild(bar, "Score Caption", {400, 46}, {0, kScoreCaptionY});
    // The caption is fixed text, so only the score below it gets a component.
    UiParts::AddText(caption, "Text", "SCORE", 36, {400, 46}, {}, UiPalette::kCaption);
    Engine::Object& score = AddTopChild(bar, "Score", {600, 120}, {0, kScoreY});
    Engine::UI::Text& label =
        AddShadowedText(score, "Value", 116, {600, 120}, {}, UiPalette::kScreenText);
    parts.score = score.AddComponent<ScoreDisplay>();
    parts.score->_labelText = &label;
}

// "STREAK 4" with the moves it has left under it: the clears in a row, where the toasts count
// the combo (one less, the first clear not being a combo yet).
ComboCounter* BuildCombo(Engine::Object& panel) {
    Engine::Object& holder =
        UiParts::AddChild(panel, "Combo Counter", kComboPlateSize, {0, kComboPlateY});
    // The counter sits on the holder, not on the group it shows and hides, so its own object stays
    // active while the plate is hidden.
    auto* counter = holder.AddComponent<ComboCounter>();
    Engine::Object& group = UiParts::AddChild(holder, "Group", kComboPlateSize);
    UiParts::AddImage(group, "Plate", "UI_Rounded", kComboPlateSize, {}, UiPalette::kBar, true)
        .SetRaycastTarget(false);
    UiParts::AddText(group, "Word", "STREAK", 50, {220, 70}, {-150, 0}, UiPalette::kGoldLabel);
    counter->label =
        &AddShadowedText(group, "Value", 70, {110, 90}, {-10, 0}, UiPalette::kGoldLabel);
    // Centred at 165 and 200 wide, this begins at 65, clear of the value's box, which ends at 45.
    Engine::Object& life = UiParts::AddChild(group, "Moves Left", {200, 100}, {165, 0});
    counter->subLabel =
        &AddShadowedText(life, "Count", 46, {200, 52}, {0, 20}, UiPalette::kLightLabel);
    counter->subCaption =
        &UiParts::AddText(life, "Caption", "", 28, {200, 36}, {0, -26}, UiPalette::kCaption);
    counter->groupObject = &group;
    // Hidden from the start, so the placeholder "0" is not seen before there is a combo to show.
    group.SetActive(false);
    return counter;
}

// In the same band: the tutorial's line over the keyboard hint with its close button.
void BuildHints(Engine::Object& panel) {
    // The band is 160 high, 80 each way from its centre. The lesson takes 5 to 65 and the keyboard
    // hint -73 to -17, so the two lines do not overlap.
    Engine::Object& band =
        UiParts::AddChild(panel, "Hints", {1000, kComboPlateSize.y + 40}, {0, kComboPlateY});
    auto* hints = band.AddComponent<PlayHints>();
    hints->lessonText =
        &AddShadowedText(band, "Lesson", 44, {1000, 60}, {0, 35}, UiPalette::kScreenText);
    // Removes the placeholder "0", which would otherwise stand there until the first Update.
    hints->lessonText->SetText("");
    Engine::Object& keys = UiParts::AddChild(band, "Keyboard Hint", {1000, 56}, {0, -45});
    UiParts::AddImage(keys, "Plate", "UI_Rounded", {980, 56}, {}, UiPalette::kBar, true)
        .SetRaycastTarget(false);
    // The text keeps clear of the close button at the plate's right end.
    UiParts::AddText(keys, "Text", PlayHints::kKeyboardHint, 28, {905, 50}, {-27.5f, 0},
                     UiPalette::kCaption)
        .SetShrinkToFit(true);
    hints->keyboardHint = &keys;
    // The button spans 436 to 484: right of the text, which ends at 425, and inside the plate,
    // which ends at 490.
    hints->closeHintButton =
        &UiParts::AddButton(keys, "hintCloseButton", "UI_RoundButton", "Icon_Close", {48, 48},
                            {460, 0}, UiPalette::kSecondaryButton);
}

}  // namespace

PlayTopHUD& BuildTopBar(Engine::Object& parent, const char* name) {
    Engine::Object& bar = *parent.GetWorld().CreateObject(name, &parent);
    // Anchored to both top corners, so a width of 0 in sizeDelta means the full width of the
    // parent; the pivot on the top edge makes the bar hang down from there.
    bar.Rect().anchorMin = {0, 1};
    bar.Rect().anchorMax = {1, 1};
    bar.Rect().pivot = {0.5f, 1};
    bar.Rect().sizeDelta = {0, ScreenLayout::kTopBarHeight};
    auto* hud = bar.AddComponent<PlayTopHUD>();
    Engine::Object& settings = AddTopChild(bar, "Settings", {124, 124}, {440, kTopRowY});
    hud->settingButton =
        &UiParts::AddButton(settings, "settingButton", "UI_RoundButton", "Icon_Settings",
                            {124, 124}, {}, UiPalette::kSecondaryButton);
    return *hud;
}

PlayTopHUD& BuildAdventureTopBar(Engine::Object& parent) {
    PlayTopHUD& hud = BuildTopBar(parent, "Adventure Top Bar");
    // In the classic bar's best-score corner, clear of the goal display under the top row.
    Engine::Object& level = AddTopChild(*hud.GetObject(), "Level", {380, 70}, {-320, -55});
    auto* caption = level.AddComponent<AdventureLevelLabel>();
    // The "0" stays only until AdventureLevelLabel writes the caption in its Start.
    caption->label = &AddShadowedText(level, "Value", 56, {380, 70}, {}, UiPalette::kScreenText);
    caption->label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    return hud;
}

PlayTopHudParts BuildPlayTopHud(Engine::Object& parent) {
    PlayTopHudParts parts;
    // The bar comes first, because the best score, coins and score are made as its children.
    parts.hud = &BuildTopBar(parent, "Play Top HUD");
    Engine::Object& bar = *parts.hud->GetObject();
    BuildBest(bar, parts);
    BuildCoins(bar, parts);
    BuildScore(bar, parts);
    // The hints are not among the returned parts: PlayHints finds the current game by itself in
    // each Update.
    BuildHints(parent);
    parts.combo = BuildCombo(parent);
    return parts;
}
