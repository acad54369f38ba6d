/*
 * Tints a cleared line's flash and starts its particles when the animation reaches the burst mark.
 */
#include "playkit/effects/LineClearEffect.h"

#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"

void LineClearEffect::SetColor(Engine::Color color) {
    for (Engine::UI::Image* image : images)
        image->SetColor(color);
    for (Engine::UI::ParticleSystem* particles : aParticleSystems)
        particles->SetStartColor(color);
}

void LineClearEffect::OnAnimationMark(const std::string& mark) {
    if (mark == kBurstMark) {
        for (Engine::UI::ParticleSystem* particles : aParticleSystems)
            particles->Play();
    }
    // The base has to see each mark as well: it ends the effect at the end mark, which frees it
    // for the pool.
    PooledEffect::OnAnimationMark(mark);
}
