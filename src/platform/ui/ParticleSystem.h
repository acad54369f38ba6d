#pragma once
#include <random>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace Engine::UI {

// A burst of small sprites thrown from the object's pivot (or from anywhere in its rectangle)
// that fly, fall, turn, shrink and fade. Particles live in the object's own space. Its random
// numbers are its own, so effects never shift the game's random sequence.
class ParticleSystem : public Graphic {
public:
    struct Settings {
        std::string sprite = "Particle_Soft";  // empty: plain squares
        int burstCount = 16;
        float lifetimeMin = 0.4f, lifetimeMax = 0.8f;  // seconds
        float speedMin = 200, speedMax = 600;          // canvas units per second
        float angleMin = 0, angleMax = 360;            // degrees, counter-clockwise from +x
        Vec2 gravity{0, -1400};                        // canvas units per second squared
        float drag = 1.5f;                             // share of the speed lost per second
        float sizeMin = 18, sizeMax = 36;              // canvas units
        float endSizeScale = 0.3f;                     // size at the end of a life, relative
        float spinMin = -240, spinMax = 240;           // degrees per second
        Color startColor{1, 1, 1, 1};
        bool fadeOut = true;
        bool emitFromRect = false;
        bool playOnEnable = false;
        bool unscaledTime = false;
    };

    ParticleSystem();

    const Settings& GetSettings() const { return settings_; }
    void SetSettings(const Settings& settings) { settings_ = settings; }
    void SetStartColor(Color color) { settings_.startColor = color; }

    // Emits one burst.
    void Play() { Emit(settings_.burstCount); }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    bool IsAlive() const { return !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    void Populate(const RectLayout& layout, float groupAlpha, DrawList& out) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Color color;
    };
    float Between(float low, float high);

    Settings settings_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
};

}  // namespace Engine::UI
