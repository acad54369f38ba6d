#include "screens/hud/PlayTopHudBuilder.h"

#include "screens/hud/ComboCounter.h"
#include "screens/hud/PlayTopHUD.h"
#include "screens/hud/ScoreDisplay.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kBarHeight = 380;

Engine::UI::Text& AddShadowedText(Engine::Object& parent, const char* name, float size,
                                  Engine::Vec2 box, Engine::Vec2 position, Engine::Color color) {
    Engine::UI::Text& text = UiParts::AddText(parent, name, "0", size, box, position, color);
    text.SetShadow({0, -5}, UiPalette::kLabelShadow);
    return text;
}

ComboCounter* BuildCombo(Engine::Object& bar) {
    Engine::Object& holder = UiParts::AddChild(bar, "Combo Counter", {520, 110}, {0, -150});
    auto* counter = holder.AddComponent<ComboCounter>();
    Engine::Object& group = UiParts::AddChild(holder, "Group", {520, 110});
    UiParts::AddImage(group, "Plate", "UI_Rounded", {460, 100}, {}, UiPalette::kBar, true)
        .SetRaycastTarget(false);
    UiParts::AddText(group, "Word", "COMBO", 54, {240, 90}, {-80, 0}, UiPalette::kGoldLabel);
    counter->label =
        &AddShadowedText(group, "Value", 66, {120, 90}, {90, 0}, UiPalette::kGoldLabel);
    counter->subLabel =
        &AddShadowedText(group, "Moves Left", 34, {80, 60}, {180, -10}, UiPalette::kLightLabel);
    counter->groupObject = &group;
    group.SetActive(false);
    return counter;
}

}  // namespace

PlayTopHudParts BuildPlayTopHud(Engine::Object& parent) {
    Engine::Object& bar = *parent.GetWorld().CreateObject("Play Top HUD", &parent);
    bar.Rect().anchorMin = {0, 1};
    bar.Rect().anchorMax = {1, 1};
    bar.Rect().pivot = {0.5f, 1};
    bar.Rect().sizeDelta = {0, kBarHeight};

    PlayTopHudParts parts;
    parts.hud = bar.AddComponent<PlayTopHUD>();

    Engine::Object& best = UiParts::AddChild(bar, "Best Score", {360, 100}, {-330, 110});
    UiParts::AddImage(best, "Crown", "Icon_Crown", {84, 84}, {-130, 0}).SetRaycastTarget(false);
    Engine::UI::Text& bestLabel =
        AddShadowedText(best, "Value", 64, {260, 100}, {50, 0}, UiPalette::kGoldLabel);
    bestLabel.SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    parts.bestScore = best.AddComponent<BestScoreDisplay>();
    parts.bestScore->_labelText = &bestLabel;

    Engine::Object& score = UiParts::AddChild(bar, "Score", {600, 180}, {0, 0});
    Engine::UI::Text& scoreLabel =
        AddShadowedText(score, "Value", 150, {600, 180}, {}, UiPalette::kLightLabel);
    parts.score = score.AddComponent<ScoreDisplay>();
    parts.score->_labelText = &scoreLabel;

    parts.hud->settingButton =
        &UiParts::AddButton(bar, "settingButton", "UI_RoundButton", "Icon_Settings", {136, 136},
                            {420, 110}, UiPalette::kSecondaryButton);
    parts.combo = BuildCombo(bar);
    return parts;
}
