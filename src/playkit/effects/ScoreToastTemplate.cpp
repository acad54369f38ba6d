#include "playkit/effects/ScoreToastTemplate.h"

#include <algorithm>

#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "playkit/effects/ScoreToast.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"

namespace {

using Engine::UI::AnimatedProperty;
using Engine::UI::AnimationClip;
using Engine::UI::AnimationTrack;
namespace Clips = Engine::UI::Clips;

constexpr const char* kBody = "Body";
constexpr const char* kComboGroup = "Body/Combo";
constexpr const char* kPraise = "Body/Praise";

// The body pops up to this scale, then drifts up this far.
constexpr float kPopPeak = 1.18f;
constexpr float kRise = 150;

// The labels: sizes, boxes and places in the body.
constexpr float kPraiseSize = 112;
constexpr Engine::Vec2 kPraiseBox{760, kPraiseSize * 1.4f};
constexpr Engine::Vec2 kPraiseAt{0, 30};
constexpr float kScoreSize = 84;
constexpr Engine::Vec2 kScoreBox{520, kScoreSize * 1.4f};
constexpr Engine::Vec2 kScoreAt{0, -95};
constexpr float kDigitsSize = 96;
constexpr Engine::Vec2 kComboBox{440, kDigitsSize * 1.4f};
constexpr Engine::Vec2 kComboAt{0, 150};

// Where the body's labels reach over the animation: at rest, grown by the pop about the body's
// middle, and risen.
Engine::Rect Footprint() {
    const float halfWidth = std::max({kPraiseBox.x, kScoreBox.x, kComboBox.x}) / 2;
    const float bottom = kScoreAt.y - kScoreBox.y / 2;
    const float top = kComboAt.y + kComboBox.y / 2;
    const float popTop = top * kPopPeak;
    const float reach = std::max(popTop, top + kRise);
    return {-halfWidth * kPopPeak, bottom * kPopPeak, 2 * halfWidth * kPopPeak,
            reach - bottom * kPopPeak};
}

// Pops in, holds, then drifts up while fading; ends with the mark that frees the toast.
AnimationClip ToastClip(const char* name, float length, bool withCombo) {
    AnimationClip clip(name, length);
    clip.Add(AnimationTrack{
        kBody, AnimatedProperty::Alpha, {{0, 0}, {0.06f, 1}, {length * 0.7f, 1}, {length, 0}}});
    clip.Add(Clips::ScalePop(0.32f, 0.35f, kPopPeak, 1.0f, kBody));
    clip.Add(AnimationTrack{
        kBody, AnimatedProperty::PositionY, {{0, 0, Engine::Ease::OutQuad}, {length, kRise}}});
    clip.Add(Clips::Hold(AnimatedProperty::Active, withCombo ? 1.0f : 0.0f, kComboGroup));
    if (withCombo)
        clip.Add(AnimationTrack{kPraise,
                                AnimatedProperty::Scale,
                                {{0, 0}, {0.12f, 0, Engine::Ease::OutBack}, {0.42f, 1}}});
    clip.AddMark(length, PooledEffect::kEffectEndMark);
    return clip;
}

Engine::UI::Text& Shaded(Engine::UI::Text& text) {
    text.SetShrinkToFit(true);
    UiParts::SetOutline(text, 6, UiPalette::kLabelShadow);
    UiParts::SetShadow(text, {0, -6}, UiPalette::kLabelShadow);
    return text;
}

Engine::UI::Text& AddLabel(Engine::Object& parent, const char* name, float size, Engine::Vec2 box,
                           Engine::Vec2 position, UiPalette::ThemeColor color) {
    return Shaded(UiParts::AddText(parent, name, "", size, box, position, color));
}

// The praise takes the theme's colour of the bricks the clear took away, which the toast sets
// as it shows; it has no colour of its own to follow.
Engine::UI::Text& AddPraise(Engine::Object& body) {
    Engine::Object& object = UiParts::AddChild(body, "Praise", kPraiseBox, kPraiseAt);
    auto* text = object.AddComponent<Engine::UI::Text>();
    text->SetFontSize(kPraiseSize);
    text->SetBold(true);
    text->SetRaycastTarget(false);
    return Shaded(*text);
}

void Build(Engine::Object& root) {
    root.Rect().sizeDelta = {kPraiseBox.x, 420};
    auto* toast = root.AddComponent<ScoreToast>();
    toast->footprint = Footprint();
    Engine::Object& body = UiParts::AddChild(root, kBody, {kPraiseBox.x, 420});

    // "COMBO 3": the combo, one less than the clears in a row that the top bar's streak counts.
    Engine::Object& combo = UiParts::AddChild(body, "Combo", kComboBox, kComboAt);
    UiParts::SetOutline(UiParts::AddText(combo, "Combo Word", "COMBO", 56, {240, 90}, {-90, 0},
                                         UiPalette::kGoldLabel),
                        5, UiPalette::kLabelShadow);
    toast->comboText = &AddLabel(combo, "Combo Digits", kDigitsSize, {180, kComboBox.y}, {130, 0},
                                 UiPalette::kGoldLabel);

    toast->comboNameText = &AddPraise(body);
    toast->scoreText =
        &AddLabel(body, "Score", kScoreSize, kScoreBox, kScoreAt, UiPalette::kScreenText);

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
