#pragma once
#include <memory>
#include <vector>

#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "playkit/popup/BasePopup.h"

namespace Engine::UI {
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine::UI

// The cheer shown the moment an adventure level is cleared: the score growing out of the
// middle, or the icons of the collected colours flying apart; it closes itself TIME_WAIT
// seconds after that.
class SuccessPopup : public BasePopup {
public:
    static constexpr double TIME_WAIT = 0.5;
    static constexpr double kScoreGrowSeconds = 1.5;
    static constexpr float kScoreStartScale = 0.5f;
    static constexpr double kQuestSpreadSeconds = 0.25;
    static constexpr float kQuestStartDistance = 10;
    static constexpr float kQuestSpreadOdd = 200;
    static constexpr float kQuestSpreadEven = 150;

    // Shows the score panel (true) or the collect panel, with nothing in it yet.
    void Init(bool isScoreContent);
    // The score group grows from scale 0.5 to maxScale while the text counts up to `score`.
    void Show(int score);
    // One icon per quest colour, spread around the middle (an odd one out in the middle).
    void Show(const std::vector<int>& questTargetIndexes);

    // Wired by the template.
    Engine::UI::ParticleSystem* particleEffect = nullptr;
    Engine::Object* collectContentObject = nullptr;
    Engine::Object* scoreContentObject = nullptr;
    Engine::Object* questImageContainerTransform = nullptr;
    std::vector<Engine::UI::Image*> questTargetImages;  // made from questImageTemplate
    Engine::Template questImageTemplate;                // makes one more quest image
    Engine::Object* scoreGroupTransform = nullptr;
    float maxScale = 2;
    Engine::UI::Text* scoreText = nullptr;

    bool IsTimerRunning() const { return timerRoutine != 0; }

protected:
    void OnDisable() override;

private:
    void OnAfterShow();
    Engine::Routine CloseAfterWait();
    void Celebrate();

    std::shared_ptr<Engine::Tween> showTween_;
    Engine::RoutineScheduler::Id timerRoutine = 0;
};
