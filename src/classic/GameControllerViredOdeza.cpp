/*
 * Carries a classic game from its stored state to play and back. AttachGameState finds or creates
 * the state and has to come first, since the other methods use gameState_ unchecked. StartGame
 * then either resumes through LoadGame or resets the counters and lays a tutorial lesson or deals
 * figures. Score, combo and wave counters live in the state, while the board and tray live in the
 * base controller's model; SaveGame copies those two into the state before writing the record.
 */
#include "classic/GameControllerViredOdeza.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/GameEvents.h"
#include "classic/ClassicScoring.h"
#include "core/FiguresViredOdeza.h"
#include "core/board/TurnedShapes.h"
#include "core/figures/SpawnFigure.h"
#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Screen.h"
#include "playkit/sound/SoundController.h"
#include "spawning/LogicLevel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

GameControllerViredOdeza::GameControllerViredOdeza() : tutorial_(*this) {}

// ---- lifecycle --------------------------------------------------------------------------------

void GameControllerViredOdeza::AttachGameState() {
    UserProgress& progress = UserProgress::Current();
    gameState_ = progress.GetGameState<GameStateViredOdeza>(GameId());
    // No state is stored under this game id yet: a new one is registered with the progress, which
    // then shares its ownership, and tutorial level 0 starts the first lesson.
    if (!gameState_) {
        gameState_ = std::make_shared<GameStateViredOdeza>();
        progress.SetGameState(GameId(), gameState_);
        gameState_->SetGameTryCount(0);
        gameState_->SetTutorialLevel(0);
    } else if (gameState_->TutorialLevel() != ClassicTutorial::kTutorialOver &&
               !ClassicTutorial::IsTutorialStep(gameState_->TutorialLevel())) {
        // A stored level of 3, for example, has no lesson, and looking up its board or preset
        // would fail. Turning it into -1 lets the game go on as an ordinary one.
        Engine::Debug::LogWarning("System: The stored '" + GameId() + "' names tutorial step " +
                                  std::to_string(gameState_->TutorialLevel()) +
                                  ", which does not exist; the tutorial counts as finished.");
        gameState_->SetTutorialLevel(ClassicTutorial::kTutorialOver);
    }
    highScoreSubscription_ = {
        gameState_->HighScoreAchieved, [](const HighScoreAchievement& achievement) {
            SoundController::PlaySFXSound(CommonText::NAME_SFX_ACHIEVE_HIGH_SCORE);
            GameEvents::LogHighScore(achievement.oldTopScore, achievement.newTopScore,
                                     achievement.gameTryCount);
        }};
}

void GameControllerViredOdeza::OnDestroy() {
    // The state is shared with UserProgress and can outlive this controller. A handler left on it
    // would still run on the next high score, beside the one a later controller adds.
    highScoreSubscription_.Reset();
    BlockPuzzleController::OnDestroy();
}

// ---- starting, resuming, saving ----------------------------------------------------------------

void GameControllerViredOdeza::StartGame() {
    StartPlayTimer();
    RememberBoardCenter();
    // A resumed game keeps its score, combo and other counters, so it must leave before the resets
    // below.
    if (LoadGame()) {
        ResumeWithEmptyTray();
        return;
    }

    GameStateViredOdeza& state = *gameState_;
    state.SetWaveCount(0);
    // Add holds the count within the int range instead of letting it overflow.
    state.SetGameTryCount(ClassicScoring::Add(state.GameTryCount(), 1));
    state.SetCombo(0);
    state.SetBestCombo(0);
    state.SetScore(0);
    state.SetIsGameOver(false);
    state.SetIsHighScored(false);
    state.SetLogicLevel(LevelB);
    state.SetRemovedLine(0);
    state.SetReviveCount(0);
    state.SetPlayTime(0);
    // Keeps the record as it stood before this game, so a later rise of the top score leaves the
    // old value readable.
    state.SetOldTopScore(state.TopScore());
    state.ClearSave();  // the last game's snapshots are no undo of this one

    ShowGameStart();

    // A lesson brings its own board and tray, so figures are dealt only when no tutorial is
    // running.
    if (tutorial_.IsRunning()) {
        tutorial_.SpawnStep(tutorial_.Step());
    } else {
        SpawnNewFigures();
    }
    if (IsFirstUser()) {
        GameEvents::LogGameStart(state.TopScore(), state.GameTryCount(),
                                 CommonText::VALUE_PARAM_CATEGORY_FIRST);
    }
    // Saved once the tray is filled, so a game left before its first move can be resumed.
    SaveGame();
}

void GameControllerViredOdeza::StartAnew() {
    if (!gameState_->IsGameOver())
        throw std::logic_error("a new game in place needs the last one ended");
    // The game-over flag required above is also what makes LoadGame decline the stored board, so
    // the old game is not resumed.
    ClearForNewGame();
    HideComboDisplay();
    BeginGame();
}

void GameControllerViredOdeza::ResumeWithEmptyTray() {
    // A game stored between a tutorial drop and the next step, or with a tray that lost its
    // figures, would otherwise wait for a move that can never be made.
    if (tutorial_.IsRunning()) {
        // With figures still in the tray the lesson simply goes on. Either way the method returns
        // before the game-over check, which does not apply to lessons.
        if (AllSlotsEmpty())
            tutorial_.StartNextTutorialStep();
        return;
    }
    // The tray is filled before CheckGameOver, which asks whether any figure fits and needs
    // figures to judge.
    if (AllSlotsEmpty()) {
        SpawnNewFigures();
        SaveGame();
    }
    CheckGameOver();
}

// Board and tray are both checked before anything is placed, so a refused save leaves no
// half-built game behind. False sends StartGame on to a new game.
bool GameControllerViredOdeza::LoadGame() {
    const GameStateViredOdeza& state = *gameState_;
    if (state.IsGameOver())
        return false;
    const std::optional<std::vector<int>> board = state.GetField();
    if (!IsStoredBoardUsable(board))
        return false;

    std::vector<int> shapes = state.GetFigures();
    std::vector<float> rotations = state.GetFigureRotations();
    const std::vector<int> colors = state.GetFigureIndexes();
    if (!IsSavedTrayUsable(shapes, rotations, colors))
        return KeepRefusedGame("its tray does not fit the " +
                               std::to_string(figureControllers.size()) +
                               " slots or cannot be built");

    PlaceStoredBoard(*board);
    for (std::size_t slot = 0; slot < shapes.size(); ++slot) {
        if (shapes[slot] == -1)
            continue;
        SpawnFigure(*figureControllers[slot], brickTemplate, shapes[slot], rotations[slot],
                    colors[slot]);
    }
    // Comes after the loop because it moves the vectors the loop reads.
    SetTray(std::move(shapes), std::move(rotations));
    return true;
}

bool GameControllerViredOdeza::IsSavedTrayUsable(const std::vector<int>& shapes,
                                                 const std::vector<float>& rotations,
                                                 const std::vector<int>& colors) const {
    // A rotation per slot is needed to rebuild a figure, a shape outside the catalogue cannot be
    // built at all, and one turned off the quarter turns would not lie on the grid.
    if (shapes.size() != figureControllers.size() || colors.size() != shapes.size() ||
        rotations.size() != shapes.size()) {
        // The three lists are read by the same slot number, so their lengths must agree with the
        // number of slots and with each other.
        return false;
    }
    for (std::size_t slot = 0; slot < shapes.size(); ++slot) {
        // -1 is an empty slot and passes; its rotation is not looked at. For a built figure the
        // shape must lie in 0 .. RawFigureCount - 1.
        if (shapes[slot] < -1 || shapes[slot] >= FiguresViredOdeza::RawFigureCount)
            return false;
        if (shapes[slot] != -1 && !IsQuarterTurn(rotations[slot]))
            return false;
    }
    return true;
}

void GameControllerViredOdeza::SaveGame() {
    std::vector<int> colors(figureControllers.size(), 0);
    // An empty slot is stored with number 0, which keeps the list one entry per slot, as
    // IsSavedTrayUsable demands on loading.
    for (std::size_t slot = 0; slot < figureControllers.size(); ++slot)
        colors[slot] = Model().tray[slot].Empty() ? 0 : Model().tray[slot].mainNumber;
    gameState_->SetField(BoardNumbers());
    gameState_->SetFigures(Figures(), std::move(colors), FigureRotations());
    WriteRecord();
}

// The figure must have at least one brick, and its bricks must come from a template with a
// NumberedBrick, as ClassicPrefabs::Brick is, because the cast is not checked.
int GameControllerViredOdeza::MainNumberOf(const FigureController& figure) const {
    // The stored tray keeps one number per figure: its first brick's.
    return static_cast<const NumberedBrick*>(figure.bricks.front())->Number();
}

DropRules GameControllerViredOdeza::RulesForDrop() const {
    // The tutorial flag is read afresh on each call, so the rules change as soon as the last
    // lesson is finished.
    return {ScoringMode::Classic, tutorial_.IsRunning(), CommonValue::LIFE_COMBO,
            CommonValue::SCORE_SWIPE};
}

void GameControllerViredOdeza::ReadCounters(GameModel& model) const {
    // The base fills the shared counters; the three below are added from the classic state.
    ReadBaseCounters(model);
    model.removedLine = gameState_->RemovedLine();
    model.waveCount = gameState_->WaveCount();
    model.bestWaveCount = gameState_->BestWaveCount();
}

// ---- game over, properties -------------------------------------------------------------------

void GameControllerViredOdeza::CheckGameOver() {
    if (!AnyFigureFits())
        EndWithGameOver();
}

void GameControllerViredOdeza::SetScore(int value) {
    gameState_->SetScore(value);
    SaveGame();
}

void GameControllerViredOdeza::SetCombo(int value) {
    GameStateViredOdeza& state = *gameState_;
    // Compared before SetCombo stores the value, or no rise would ever be seen. Going from 3 to 5
    // renews the combo's life and shows the display; going from 5 to 3 does neither, but still
    // plays a sound.
    if (value > state.Combo()) {
        state.SetComboLife(CommonValue::LIFE_COMBO);
        ShowComboDisplay();
    }
    state.SetCombo(value);
    SoundController::PlaySFXSound(ClassicScoring::ComboSoundName(value));
    if (value > state.BestCombo())
        state.SetBestCombo(value);
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    // No figure was dropped, so the middle of the canvas serves as the drop position: (540, 960)
    // on a 1080 x 1920 canvas.
    SetDropPosition({viewport.CanvasWidth() / 2, viewport.CanvasHeight() / 2});
    ShowScoreToastAt(value, 0);
    SaveGame();
}

bool GameControllerViredOdeza::IsFirstUser() {
    return UserProgress::IsFirstUser();
}

int GameControllerViredOdeza::Date() {
    return UserProgress::Date();
}

void GameControllerViredOdeza::ShowComboDisplay() {
    // The display is optional; without one the combo still counts.
    if (!comboDisplayAnimator)
        return;
    // Switched on before the trigger, since HideComboDisplay may have left the object inactive.
    comboDisplayAnimator->GetObject()->SetActive(true);
    comboDisplayAnimator->SetTrigger(kEffectStartTrigger);
}

void GameControllerViredOdeza::HideComboDisplay() {
    if (comboDisplayAnimator)
        comboDisplayAnimator->GetObject()->SetActive(false);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
