#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classic/BlockPuzzleController.h"
#include "classic/ClassicTutorial.h"
#include "classic/state/GameStateViredOdeza.h"
#include "platform/Event.h"

namespace Engine::UI {
class Animator;
}

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The classic, endless game on the shared block puzzle: score with combos and an all-clear
// bonus, a three-step tutorial in the first game (ClassicTutorial), the logic level raised by
// the score and wave records, and game over when no figure in the tray fits. It saves after
// every move under its object name and raises GameOver for the in-game flow.
class GameControllerViredOdeza final : public BlockPuzzleController {
public:
    static constexpr const char* kEffectStartTrigger = "Effect Start Trigger";

    GameControllerViredOdeza();

    // The in-game combo display; the in-game scene hands it over. Optional.
    Engine::UI::Animator* comboDisplayAnimator = nullptr;

    const std::shared_ptr<GameStateViredOdeza>& ParsedGameState() const { return gameState_; }
    using BlockPuzzleController::State;
    GameState& State() override { return *gameState_; }

    int Score() const { return gameState_->Score(); }
    // Stores through the state's setter, then saves the game.
    void SetScore(int value);
    int TopScore() const { return gameState_->TopScore(); }
    bool IsHighScored() const { return gameState_->IsHighScored(); }
    void SetIsHighScored(bool value) { gameState_->SetIsHighScored(value); }
    int GameTryCount() const { return gameState_->GameTryCount(); }
    int HighScoreTryCount() const { return gameState_->HighScoreTryCount(); }
    void SetHighScoreTryCount(int value) { gameState_->SetHighScoreTryCount(value); }
    int PlayTime() const { return gameState_->PlayTime(); }
    int WaveCount() const override { return gameState_->WaveCount(); }
    int ReviveCount() const { return gameState_->ReviveCount(); }
    void SetReviveCount(int value) { gameState_->SetReviveCount(value); }
    int Combo() const { return gameState_->Combo(); }
    // The cheat panel's combo: a higher combo renews its life and shows the display; plays the
    // combo sound, shows a toast and saves.
    void SetCombo(int value);
    int BestCombo() const { return gameState_->BestCombo(); }
    int RemovedLine() const { return gameState_->RemovedLine(); }
    static bool IsFirstUser();
    static int Date();

    const ClassicTutorial& Tutorial() const { return tutorial_; }
    bool IsTutorialRunning() const { return tutorial_.IsRunning(); }

    void StartGame() override;
    // A new game on the scene as it stands, started as a new load of the scene starts one, for
    // a bot that plays game after game unseen. Only for an ended game (the state over): a lesson
    // or effect still under way would carry into the new game.
    void StartAnew();
    // Resumes the stored game; false (with nothing placed) when there is none to resume.
    bool LoadGame();
    void SaveGame() override;

    void FigureOnPointerUp(FigureController* figure) override;
    // The bot's hand: the figure of `slot` dropped with its lowest corner on `origin`, as a
    // release over those cells drops it but with no figure dragged there and no preview (a
    // lesson takes only the drop it teaches). False, with nothing changed, when the game does
    // not take it.
    bool PlayMove(int slot, Vector2Int origin);
    void FigureOnPointerDrag(FigureController* figure) override;
    void FigureOnPointerCancel(FigureController* figure) override;
    // A lesson takes only the drop it teaches.
    bool AcceptsDrop(const FigureController& figure) const override;
    // Shows what the drop's lines did (or the combo's life used up) and takes its score.
    void CheckLines(const DropOutcome& outcome);
    void CheckGameOver();
    void CheckLogicLevel();

protected:
    void OnDestroy() override;
    void AttachGameState() override;
    void CountWave() override;
    int MainNumberOf(const FigureController& figure) const override;
    DropRules RulesForDrop() const override;
    void ReadCounters(GameModel& model) const override;

private:
    friend class ClassicTutorial;  // lays its lessons' boards and trays

    bool IsSavedTrayUsable(const std::vector<int>& shapes, const std::vector<float>& rotations,
                           const std::vector<int>& colors) const;
    void ResumeWithEmptyTray();
    void ScoreLines(const DropOutcome& outcome);
    // A drop the model accepted, taken and shown, the game carried on from it; false, with
    // nothing changed, for one it refused.
    bool TakeDrop(FigureController& figure, const DropOutcome& outcome);
    // A figure goes back to its slot untaken: the preview goes, the tutorial shows its drop again.
    void SendBack(FigureController& figure);
    void ShowComboDisplay();
    void HideComboDisplay();

    std::shared_ptr<GameStateViredOdeza> gameState_;
    ClassicTutorial tutorial_;
    Engine::EventSubscription<const HighScoreAchievement&> highScoreSubscription_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
