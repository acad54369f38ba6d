#pragma once
#include <vector>

#include "platform/Math.h"
#include "playkit/effects/PooledEffect.h"

namespace Engine::UI {
class Image;
class ParticleSystem;
}  // namespace Engine::UI

// The flash over a cleared row or column.
class LineClearEffect : public PooledEffect {
public:
    // The mark of the flash animation at which the particle systems throw their burst: after
    // SetColor, so that the chips take the line's colour.
    static constexpr const char* kBurstMark = "Burst";

    // Every image takes the colour, and every particle system as its start colour.
    void SetColor(Engine::Color color);

    // Wired by the template.
    std::vector<Engine::UI::Image*> images;
    std::vector<Engine::UI::ParticleSystem*> aParticleSystems;
    Engine::UI::Animator* effectAnimator = nullptr;

protected:
    Engine::UI::Animator* EffectAnimator() const override { return effectAnimator; }
    void OnAnimationMark(const std::string& mark) override;
};
