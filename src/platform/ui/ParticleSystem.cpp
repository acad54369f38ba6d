/*
 * Simulates short-lived particles and draws each visible one as its own command. Emit fixes a
 * particle's random values and start colour, Update moves and ages it, and Populate derives its
 * size and opacity from its age. Populate reads the sprite, end size and fade from the current
 * settings, so changing those also affects particles already in flight.
 */
#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Object.h"
#include "platform/World.h"

namespace Engine::UI {
namespace {
// Gives successive systems different but repeatable sequences: the first seed is 20264, the next
// 28183.
std::uint32_t NextSeed() {
    static std::uint32_t seed = 12345;
    return seed += 7919;
}
}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {
    SetRaycastTarget(false);
}

float ParticleSystem::Between(float low, float high) {
    // Also keeps a reversed range away from the distribution, which requires low to be at most
    // high; no random number is used up in that case.
    if (high <= low)
        return low;
    return std::uniform_real_distribution<float>(low, high)(random_);
}

void ParticleSystem::Emit(int count) {
    Rect area{};
    if (settings_.emitFromRect && GetObject())
        area = LayoutOf(*GetObject()).local;
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.position = settings_.emitFromRect ? Vec2{Between(area.x, area.x + area.width),
                                                          Between(area.y, area.y + area.height)}
                                                   : Vec2{};
        const float angle =
            Between(settings_.angleMin, settings_.angleMax) * std::numbers::pi_v<float> / 180.0f;
        const float speed = Between(settings_.speedMin, settings_.speedMax);
        particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps the division by lifetime in Populate away from zero.
        particle.lifetime = std::max(0.01f, Between(settings_.lifetimeMin, settings_.lifetimeMax));
        particle.size = Between(settings_.sizeMin, settings_.sizeMax);
        particle.rotation = Between(0, 360);
        particle.spin = Between(settings_.spinMin, settings_.spinMax);
        particle.color = settings_.startColor;
        particles_.push_back(particle);
    }
}

void ParticleSystem::OnEnable() {
    if (settings_.playOnEnable)
        Play();
}

void ParticleSystem::Update() {
    if (particles_.empty())
        return;
    const Clock& clock = GetWorld().GetClock();
    const float dt =
        static_cast<float>(settings_.unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    // The clamp stops a long frame from reversing the motion: with a drag of 1.5, a step of 0.02 s
    // keeps 0.97 of the velocity, and a step of 1 s keeps 0 instead of -0.5.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = (particle.velocity + settings_.gravity * dt) * keep;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Populate(const RectLayout& layout, float groupAlpha, DrawList& out) const {
    const Color tint = DrawColor(groupAlpha);
    for (const Particle& particle : particles_) {
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        const float size = particle.size * Lerp(1.0f, settings_.endSizeScale, life);
        // Squaring holds the opacity up for longer: half way through a life it is still 0.75.
        const float fade = settings_.fadeOut ? 1.0f - life * life : 1.0f;
        const Color color{particle.color.r * tint.r, particle.color.g * tint.g,
                          particle.color.b * tint.b, particle.color.a * tint.a * fade};
        if (color.a <= 0 || size <= 0)
            continue;
        DrawCommand& command =
            out.Add(settings_.sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite);
        command.blend = Blend();
        command.transform = layout.toCanvas * Affine2D::Translation(particle.position) *
                            Affine2D::RotationScale(particle.rotation, {1, 1});
        // Centred on the origin so that the particle turns about its middle.
        command.rect = {-size * 0.5f, -size * 0.5f, size, size};
        command.color = color;
        command.sprite = settings_.sprite;
    }
}

}  // namespace Engine::UI
