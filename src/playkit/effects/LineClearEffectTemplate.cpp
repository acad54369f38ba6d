/*
 * Builds the object tree of a line's flash and the clip that drives it. The returned template
 * holds a builder that puts a glow, a core and a particle object under one root, hands the parts
 * to LineClearEffect and gives the animator its single state. The clip finds the glow and the core
 * by child name, and reaches the effect through two marks: one throws the burst at the start, the
 * other ends the effect.
 */
#include "playkit/effects/LineClearEffectTemplate.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "playkit/effects/LineClearEffect.h"
#include "playkit/effects/LineClearPlacement.h"
#include "playkit/look/UiParts.h"

namespace {

using Engine::UI::AnimatedProperty;
using Engine::UI::AnimationClip;
using Engine::UI::AnimationTrack;

// Has to stay above the chips' longest life: they burst at 0 and live up to 0.8 s, so the end mark
// at 0.85 s hides none of them early. Raise it along with lifetimeMax.
constexpr float kFlashLength = 0.85f;

AnimationClip FlashClip() {
    AnimationClip clip("Flash", kFlashLength);
    // "Glow" and "Core" must match the names of the children made in Build. The glow widens from
    // 0.3 to 1.3 times its width by 0.12 s, then closes to nothing at 0.45 s.
    clip.Add(AnimationTrack{"Glow",
                            AnimatedProperty::ScaleX,
                            {{0, 0.3f, Engine::Ease::OutQuad}, {0.12f, 1.3f}, {0.45f, 0}}});
    clip.Add(AnimationTrack{"Glow", AnimatedProperty::Alpha, {{0, 1}, {0.2f, 1}, {0.45f, 0}}});
    clip.Add(AnimationTrack{
        "Core", AnimatedProperty::ScaleX, {{0, 1, Engine::Ease::InQuad}, {0.3f, 0}}});
    clip.Add(AnimationTrack{"Core", AnimatedProperty::Alpha, {{0, 1}, {0.3f, 0}}});
    clip.AddMark(0, LineClearEffect::kBurstMark);
    // The chips live at most 0.8 s; the effect is hidden once they are gone.
    clip.AddMark(kFlashLength, PooledEffect::kEffectEndMark);
    return clip;
}

Engine::UI::ParticleSystem::Settings ChipSettings() {
    Engine::UI::ParticleSystem::Settings settings;
    settings.sprite = "Particle_Shard";
    settings.burstCount = 28;
    settings.lifetimeMin = 0.35f;
    settings.lifetimeMax = 0.8f;
    settings.speedMin = 150;
    settings.speedMax = 520;
    settings.sizeMin = 16;
    settings.sizeMax = 34;
    settings.emitFromRect = true;
    return settings;
}

void Build(Engine::Object& root, int cellsPerLine) {
    // One cell wide and the whole line long: 116 x 928 for 8 cells. The glow and the core are
    // sized from this and reach past both ends, by 40 and 10 units each.
    const Engine::Vec2 size{kLineClearCellSize,
                            kLineClearCellSize * static_cast<float>(cellsPerLine)};
    root.Rect().sizeDelta = size;
    auto* effect = root.AddComponent<LineClearEffect>();

    // The glow takes the line's colour (the effect sets it), so it follows no colour of its own.
    auto& glow = *UiParts::AddChild(root, "Glow", {size.x * 1.7f, size.y + 80})
                      .AddComponent<Engine::UI::Image>();
    glow.SetSprite("Effect_LineFlash");
    glow.SetBlend(Engine::UI::BlendMode::Additive);
    glow.SetRaycastTarget(false);
    Engine::UI::Image& core = UiParts::AddImage(root, "Core", "Effect_LineFlash",
                                                {size.x * 0.8f, size.y + 20}, {}, UiPalette::kArt);
    core.SetBlend(Engine::UI::BlendMode::Additive);
    core.SetRaycastTarget(false);

    Engine::Object& chips = UiParts::AddStretched(root, "Chips");
    auto* particles = chips.AddComponent<Engine::UI::ParticleSystem>();
    particles->SetSettings(ChipSettings());
    particles->SetRaycastTarget(false);

    // The core stays white-hot; the glow and the chips take the line's colour.
    effect->images.push_back(&glow);
    // LineClearEffect works only on what is in these lists: SetColor tints the chips and the burst
    // mark plays them through this entry.
    effect->aParticleSystems.push_back(particles);

    auto* animator = root.AddComponent<Engine::UI::Animator>();
    animator->AddState("Flash", FlashClip());
    effect->effectAnimator = animator;
}

}  // namespace

Engine::Template MakeLineClearEffectTemplate(int cellsPerLine) {
    // The count is captured by value because the builder outlives this call.
    return {"Line Clear Effect",
            [cellsPerLine](Engine::Object& root) { Build(root, cellsPerLine); }};
}
