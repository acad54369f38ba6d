#pragma once
#include <string>

#include "platform/Component.h"

namespace Engine::UI {
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine::UI

// One quest of a Collect level: its colour's icon and the bricks still to clear, or a check mark
// once none are left.
class CollectQuestElement : public Engine::Component {
public:
    static constexpr float kResultPulseScale = 1.3f;
    static constexpr float kResultPulseSeconds = 0.15f;

    // The part of the row showing the icon; flying icons land on it.
    Engine::Object* _collectQuestElementOffsetObject = nullptr;
    Engine::UI::Image* collectTargetImage = nullptr;
    Engine::UI::Text* collectCountText = nullptr;
    Engine::Object* collectCompleteMarkImageObject = nullptr;
    Engine::UI::ParticleSystem* collectEffect = nullptr;

    Engine::Object* CollectQuestElementOffsetObject() const {
        return _collectQuestElementOffsetObject;
    }
    const std::string& CurrentImageSprite() const;

    void InitWith(const std::string& sprite, int value);
    void RefreshWith(int value);
    // The icon pops once: the quest was met.
    void ShowResultAnimation();
    void ShowCollectEffect();
};
