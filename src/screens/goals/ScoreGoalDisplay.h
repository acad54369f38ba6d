#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Tween.h"
#include "screens/hud/GameStateFollower.h"

namespace Engine {
class Object;
}
namespace Engine::UI {
class Text;
}

// The goal of a Score level: the score against the target and a gauge whose width shows how far
// along the player is. Live, it follows the current adventure state; under manual control (the
// result popups) it shows only what Reset and InitAndShow give it.
class ScoreGoalDisplay : public GameStateFollower {
public:
    static constexpr float kShowSeconds = 1.0f;

    bool manualControl = false;
    Engine::UI::Text* currentScoreText = nullptr;
    Engine::UI::Text* goalScoreText = nullptr;
    Engine::Object* gaugeBarImageRect = nullptr;

    // The score of the followed state (0 without one).
    virtual int Value() const;
    // The target of the Score quest of the level the scene opened with, 0 when its first quest
    // is not a score quest.
    virtual int MaxValue() const;
    // The full gauge width: -1 until the display wakes, then the bar's width as laid out.
    float MaxGaugeLength() const { return maxGaugeLength_; }

    void Reset();
    // Counts the shown score up from 0 to `value` over a second, then runs `onCompleteShow`.
    void InitAndShow(int value, int maxValue, std::function<void()> onCompleteShow);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Refresh(const PuzzleGame::Gameplay::GameState& state) override;

private:
    void ShowValues(int value, int maxValue);
    void SetGauge(float share);

    std::string levelPack_;
    int levelIndex_ = 0;
    float maxGaugeLength_ = -1;
    std::shared_ptr<Engine::Tween> showTween_;
};
