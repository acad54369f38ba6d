#pragma once
#include <string>

#include "core/theme/ThemeSubscription.h"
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
    // The same with the current theme's icon of a quest colour, which follows every later
    // change of theme: a player may switch the colour-blind theme on in the middle of a level.
    void InitWithColour(int targetIndex, int value);
    void RefreshWith(int value);
    // The icon pops once: the quest was met.
    void ShowResultAnimation();
    void ShowCollectEffect();

protected:
    void OnDestroy() override { themeSubscription_.Reset(); }

private:
    PuzzleGame::Gameplay::ThemeSubscription themeSubscription_;
};
