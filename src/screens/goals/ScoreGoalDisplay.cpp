#include "screens/goals/ScoreGoalDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "adventure/AdventureLevels.h"
#include "adventure/state/GameStateViredOdeza_Adventure.h"
#include "persistence/CommonValue.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/Tweens.h"
#include "platform/ui/Text.h"

using PuzzleGame::UserProgress;

int ScoreGoalDisplay::Value() const {
    const auto& state = CurrentGameState();
    return state ? state->Score() : 0;
}

int ScoreGoalDisplay::MaxValue() const {
    // A broken file shows no target rather than taking the scene down.
    const PuzzleGame::LevelData* level =
        PuzzleGame::FindAdventureLevel(levelPack_, levelIndex_).level;
    if (!level || level->questData.empty() ||
        level->questData.front().targetIndex != CommonValue::INDEX_QUEST_SCORE)
        return 0;
    return level->questData.front().requireCount;
}

void ScoreGoalDisplay::Awake() {
    // The level of the scene: a clear moves the progress on while the cleared popup still
    // shows this level's goal behind it.
    const UserProgress& progress = UserProgress::Current();
    levelPack_ = progress.PackName();
    levelIndex_ = progress.LevelIndex();
    if (gaugeBarImageRect)
        maxGaugeLength_ = gaugeBarImageRect->Rect().sizeDelta.x;
}

void ScoreGoalDisplay::Start() {
    if (!manualControl)
        GameStateFollower::Start();
}

void ScoreGoalDisplay::OnDestroy() {
    // The tween's update function holds a raw pointer to this display, so it is stopped before the
    // display goes.
    if (showTween_)
        showTween_->Kill();
    GameStateFollower::OnDestroy();
}

void ScoreGoalDisplay::Refresh(const PuzzleGame::Gameplay::GameState& state) {
    // Only an adventure level has a score target to follow.
    if (!dynamic_cast<const PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza_Adventure*>(
            &state))
        return;
    ShowValues(Value(), MaxValue());
}

void ScoreGoalDisplay::Reset() {
    // A count-up still running would write over the zero on its next step.
    if (showTween_)
        showTween_->Kill();
    if (currentScoreText)
        currentScoreText->SetText("0");
    if (goalScoreText)
        goalScoreText->SetText(std::to_string(MaxValue()));
    SetGauge(0);
}

void ScoreGoalDisplay::InitAndShow(int value, int maxValue, std::function<void()> onCompleteShow) {
    // A live display ignores the call, and onCompleteShow is then not run.
    if (!manualControl)
        return;
    if (showTween_)
        showTween_->Kill();
    // Puts 0 and the new target on screen at once, without waiting for the tween's first step.
    ShowValues(0, maxValue);
    showTween_ = Engine::Tweens::FromTo<float>(
        0.0f,
        [this, value, maxValue](float progress) {
            const float share = std::clamp(progress, 0.0f, 1.0f);
            // Rounding down keeps the final score back until the very end: for a value of 250, a
            // progress of 0.5 shows 125 and 0.999 shows 249.
            ShowValues(static_cast<int>(std::floor(share * value)), maxValue);
        },
        1.0f, kShowSeconds);
    showTween_->SetEase(Engine::Ease::Linear)
        .SetLink(GetObject()->Token())
        .OnComplete([done = std::move(onCompleteShow)] {
            if (done)
                done();
        });
}

void ScoreGoalDisplay::ShowValues(int value, int maxValue) {
    if (currentScoreText)
        currentScoreText->SetText(std::to_string(value));
    if (goalScoreText)
        goalScoreText->SetText(std::to_string(maxValue));
    // Division in floating point; a missing target (0) leaves the gauge empty.
    const float share = maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0;
    // A score of 1500 against a target of 1000 gives 1.5, cut to a full bar, while the text still
    // reads 1500.
    SetGauge(std::clamp(share, 0.0f, 1.0f));
}

void ScoreGoalDisplay::SetGauge(float share) {
    if (!gaugeBarImageRect)
        return;
    // A display wired after it woke measures the bar on first use.
    if (maxGaugeLength_ < 0)
        maxGaugeLength_ = gaugeBarImageRect->Rect().sizeDelta.x;
    // Scales from the stored full width, not the current one, so repeated calls don't add up: 540
    // at a share of 0.25 gives 135.
    gaugeBarImageRect->Rect().sizeDelta.x = maxGaugeLength_ * share;
}
