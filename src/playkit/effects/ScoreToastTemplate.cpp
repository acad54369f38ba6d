#include "playkit/effects/ScoreToastTemplate.h"

#include "playkit/effects/ScoreToast.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace {

using Engine::UI::AnimatedProperty;
using Engine::UI::AnimationClip;
using Engine::UI::AnimationTrack;
namespace Clips = Engine::UI::Clips;

constexpr const char* kBody = "Body";
constexpr const char* kComboGroup = "Body/Combo";
constexpr const char* kPraise = "Body/Praise";

// Pops in, holds, then drifts up while fading; ends with the mark that frees the toast.
AnimationClip ToastClip(const char* name, float length, bool withCombo) {
    AnimationClip clip(name, length);
    clip.Add(AnimationTrack{
        kBody, AnimatedProperty::Alpha, {{0, 0}, {0.06f, 1}, {length * 0.7f, 1}, {length, 0}}});
    clip.Add(Clips::ScalePop(0.32f, 0.35f, 1.18f, 1.0f, kBody));
    clip.Add(AnimationTrack{
        kBody, AnimatedProperty::PositionY, {{0, 0, Engine::Ease::OutQuad}, {length, 150}}});
    clip.Add(Clips::Hold(AnimatedProperty::Active, withCombo ? 1.0f : 0.0f, kComboGroup));
    if (withCombo)
        clip.Add(AnimationTrack{kPraise,
                                AnimatedProperty::Scale,
                                {{0, 0}, {0.12f, 0, Engine::Ease::OutBack}, {0.42f, 1}}});
    clip.AddMark(length, PooledEffect::kEffectEndMark);
    return clip;
}

Engine::UI::Text& AddLabel(Engine::Object& parent, const char* name, float size,
                           Engine::Vec2 position, Engine::Color color) {
    Engine::UI::Text& text =
        UiParts::AddText(parent, name, "", size, {900, size * 1.4f}, position, color);
    text.SetOutline(6, UiPalette::kLabelShadow);
    text.SetShadow({0, -6}, UiPalette::kLabelShadow);
    return text;
}

void Build(Engine::Object& root) {
    root.Rect().sizeDelta = {900, 420};
    auto* toast = root.AddComponent<ScoreToast>();
    Engine::Object& body = UiParts::AddChild(root, kBody, {900, 420});

    Engine::Object& combo = UiParts::AddChild(body, "Combo", {600, 120}, {0, 150});
    UiParts::AddText(combo, "Combo Word", "COMBO", 56, {300, 90}, {-90, 0}, UiPalette::kGoldLabel)
        .SetOutline(5, UiPalette::kLabelShadow);
    toast->comboText = &AddLabel(combo, "Combo Digits", 96, {130, 0}, UiPalette::kGoldLabel);

    toast->comboNameText = &AddLabel(body, "Praise", 112, {0, 30}, UiPalette::kLightLabel);
    toast->scoreText = &AddLabel(body, "Score", 84, {0, -95}, UiPalette::kLightLabel);

    auto* animator = root.AddComponent<Engine::UI::Animator>();
    AnimationClip idle("Idle", 0);
    idle.Add(Clips::Hold(AnimatedProperty::Alpha, 0, kBody));
    animator->AddState("Idle", idle);
    animator->AddState("Score", ToastClip("Score", 0.95f, false));
    animator->AddState("Combo", ToastClip("Combo", 1.25f, true));
    animator->AddTransition({"", "Score", ScoreToast::kScoreTrigger, {}, false});
    animator->AddTransition(
        {"", "Combo", ScoreToast::kComboTrigger, {{ScoreToast::kComboNumberFlag, true}}, false});
    animator->AddTransition(
        {"", "Score", ScoreToast::kComboTrigger, {{ScoreToast::kComboNumberFlag, false}}, false});
    animator->SetDefaultState("Idle");
    toast->scoreToastAnimationController = animator;
}

}  // namespace

Engine::Template MakeScoreToastTemplate() {
    return {"Score Toast", Build};
}
