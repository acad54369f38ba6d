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
#include "persistence/StoredRecord.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectGeometry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Screen.h"
#include "playkit/Timer.h"
#include "playkit/sound/SoundController.h"
#include "spawning/LogicLevel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// Where a score toast shows for a drop position: the camera of the original layout sees ten
// world units over the screen's height and the toast sits at 0.75 of the drop's distance from
// the screen's middle, 0.8 world units higher.
constexpr float kWorldUnitsOverScreenHeight = 10;
constexpr float kToastPull = 0.75f;
constexpr float kToastLift = 0.8f;

Engine::Vec2 ScreenMiddle() {
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    return {viewport.CanvasWidth() / 2, viewport.CanvasHeight() / 2};
}

Engine::Vec2 ToastPointFor(Engine::Vec2 dropPosition) {
    const Engine::Vec2 middle = ScreenMiddle();
    const float unitsPerWorldUnit = Engine::UI::Screen::Viewport().CanvasHeight() / kWorldUnitsOverScreenHeight;
    return middle + (dropPosition - middle) * kToastPull + Engine::Vec2{0, kToastLift * unitsPerWorldUnit};
}

bool IsTutorialStep(int level) { return level >= 0 && level <= GameControllerViredOdeza::kLastTutorialStep; }

}  // namespace

GameControllerViredOdeza::GameControllerViredOdeza() : spawner_(placementTests_, DifficultyTuning{}) {}

const std::string& GameControllerViredOdeza::GameId() const { return GetObject()->Name(); }

// ---- lifecycle --------------------------------------------------------------------------------

void GameControllerViredOdeza::Awake() { PreloadEffects(); }

void GameControllerViredOdeza::PreloadEffects() {
    spawnedClearEffects = EffectPool<LineClearEffect>(lineClearEffectTemplate, effectParentTransform);
    for (int i = 0; i < lineClearEffectPreloadCount; ++i) {
        if (LineClearEffect* effect = spawnedClearEffects.Get()) effect->OnEffectEnd();
    }
    spawnedScoreToasts = EffectPool<ScoreToast>(scoreToastTemplate, scoreToastParentTransform);
    for (int i = 0; i < scoreToastPreloadCount; ++i) {
        if (ScoreToast* toast = spawnedScoreToasts.Get()) toast->OnEffectEnd();
    }
}

void GameControllerViredOdeza::Start() {
    CreateField();
    backgroundBricks.assign(bricksCount.x, std::vector<ColorHighlightAvailableBrick*>(bricksCount.y, nullptr));
    const Engine::Vec2 brickSize = GetBrickSize();
    for (int x = 0; x < bricksCount.x; ++x) {
        for (int y = 0; y < bricksCount.y; ++y) SpawnEmptyBrickOfSize({x, y}, brickSize);
    }

    UserProgress& progress = UserProgress::Current();
    gameState = progress.GetGameState<GameStateViredOdeza>(GameId());
    if (!gameState) {
        gameState = std::make_shared<GameStateViredOdeza>();
        progress.SetGameState(GameId(), gameState);
        gameState->SetGameTryCount(0);
        gameState->SetTutorialLevel(0);
    } else if (gameState->TutorialLevel() != -1 && !IsTutorialStep(gameState->TutorialLevel())) {
        Engine::Debug::LogWarning("System: The stored '" + GameId() + "' names tutorial step " +
                                  std::to_string(gameState->TutorialLevel()) +
                                  ", which does not exist; the tutorial counts as finished.");
        gameState->SetTutorialLevel(-1);
    }
    highScoreSubscription_ = {gameState->HighScoreAchieved, [](const HighScoreAchievement& achievement) {
                                  SoundController::PlaySFXSound(CommonText::NAME_SFX_ACHIEVE_HIGH_SCORE);
                                  GameEvents::LogHighScore(achievement.oldTopScore, achievement.newTopScore,
                                                           achievement.gameTryCount);
                              }};
    if (persistState) progress.SetCurrentGameId(GameId());

    // The block-puzzle modes never arm a booster, so clicks on figures have nothing to do.
    for (FigureController* figure : figureControllers) {
        figureSubscriptions_.emplace_back(figure->PointerUp, [this](FigureController* f) { FigureOnPointerUp(f); });
        figureSubscriptions_.emplace_back(figure->PointerDrag, [this](FigureController* f) { FigureOnPointerDrag(f); });
        figureSubscriptions_.emplace_back(figure->PointerCancel, [this](FigureController* f) { FigureOnPointerCancel(f); });
        figureSubscriptions_.emplace_back(figure->PickedUp, [](FigureController*) {
            SoundController::PlaySFXSound(CommonText::NAME_SFX_SELECT);
        });
    }
    StartGame();
}

void GameControllerViredOdeza::OnDestroy() {
    figureSubscriptions_.clear();
    highScoreSubscription_.Reset();
    // The timer's callback belongs to this game; a later game starts its own.
    if (Timer::Exists(CommonText::NAME_TIMER_PLAYTIME)) Timer::RemoveTimer(CommonText::NAME_TIMER_PLAYTIME);
}

// ---- starting, resuming, saving ----------------------------------------------------------------

void GameControllerViredOdeza::StartGame() {
    StartPlayTimer();
    boardCenter = Engine::RectGeometry::WorldPosition(*fieldTransform);
    if (LoadGame()) {
        ResumeWithEmptyTray();
        return;
    }

    GameStateViredOdeza& state = *gameState;
    state.SetWaveCount(0);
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
    state.SetOldTopScore(state.TopScore());
    state.ClearSave();  // the last game's snapshots are no undo of this one

    if (blockSequenceAnimator) {
        blockSequenceAnimator->GetObject()->SetActive(true);
        Trigger(blockSequenceAnimator, kStartTrigger);
    }
    SoundController::PlaySFXSound(CommonText::NAME_SFX_START_GAME);

    if (state.TutorialLevel() == -1) {
        SpawnNewFigures();
    } else {
        SpawnTutorialBricks(state.TutorialLevel());
        SpawnTutorialFigures(state.TutorialLevel());
    }
    if (IsFirstUser()) {
        GameEvents::LogGameStart(state.TopScore(), state.GameTryCount(), CommonText::VALUE_PARAM_CATEGORY_FIRST);
    }
    SaveGame();
}

void GameControllerViredOdeza::ResumeWithEmptyTray() {
    // A game stored between a tutorial drop and the next step, or with a tray that lost its
    // figures, would otherwise wait for a move that can never be made.
    if (IsTutorialRunning()) {
        if (AllSlotsEmpty()) StartNextTutorialStep();
        return;
    }
    if (AllSlotsEmpty()) {
        SpawnNewFigures();
        SaveGame();
    }
    CheckGameOver();
}

// The new game about to start overwrites the stored one: keep that first, as a record that
// cannot be parsed is kept.
bool GameControllerViredOdeza::KeepRefusedGame(const std::string& reason) const {
    if (persistState && Engine::PlayerPrefs::HasKey(GameId()))
        StoredRecord::KeepRefused(GameId(), Engine::PlayerPrefs::GetString(GameId()), reason);
    return false;
}

bool GameControllerViredOdeza::LoadGame() {
    const GameStateViredOdeza& state = *gameState;
    if (state.IsGameOver()) return false;
    const std::optional<std::vector<int>> board = state.GetField();
    if (!board) return false;
    const std::size_t cells = static_cast<std::size_t>(bricksCount.x) * bricksCount.y;
    if (board->size() != cells)
        return KeepRefusedGame("its board has " + std::to_string(board->size()) + " cells, not " +
                               std::to_string(cells));

    const std::vector<int> shapes = state.GetFigures();
    const std::vector<float> rotations = state.GetFigureRotations();
    const std::vector<int> colors = state.GetFigureIndexes();
    if (!IsSavedTrayUsable(shapes, rotations, colors))
        return KeepRefusedGame("its tray does not fit the " + std::to_string(figureControllers.size()) +
                               " slots or cannot be built");

    for (int x = 0; x < bricksCount.x; ++x) {
        for (int y = 0; y < bricksCount.y; ++y) {
            const int number = (*board)[bricksCount.y * x + y];
            if (number > 0) SpawnBrick({x, y}, number);
        }
    }
    figures = shapes;
    figureRotations = rotations;
    for (std::size_t slot = 0; slot < shapes.size(); ++slot) {
        if (shapes[slot] == -1) continue;
        SpawnFigure(*figureControllers[slot], brickTemplate, shapes[slot], rotations[slot], colors[slot]);
    }
    return true;
}

bool GameControllerViredOdeza::IsSavedTrayUsable(const std::vector<int>& shapes, const std::vector<float>& rotations,
                                                 const std::vector<int>& colors) const {
    // A rotation per slot is needed to rebuild a figure, a shape outside the catalogue cannot be
    // built at all, and one turned off the quarter turns would not lie on the grid.
    if (shapes.size() != figureControllers.size() || colors.size() != shapes.size() ||
        rotations.size() != shapes.size()) {
        return false;
    }
    for (std::size_t slot = 0; slot < shapes.size(); ++slot) {
        if (shapes[slot] < -1 || shapes[slot] >= FiguresViredOdeza::RawFigureCount)
            return false;
        if (shapes[slot] != -1 && !IsQuarterTurn(rotations[slot]))
            return false;
    }
    return true;
}

void GameControllerViredOdeza::SaveGame() {
    std::vector<int> board(static_cast<std::size_t>(bricksCount.x * bricksCount.y), 0);
    for (int x = 0; x < bricksCount.x; ++x) {
        for (int y = 0; y < bricksCount.y; ++y) {
            if (const NumberedBrick* brick = field[x][y]) board[bricksCount.y * x + y] = brick->Number();
        }
    }
    std::vector<int> colors(figureControllers.size(), 0);
    for (std::size_t slot = 0; slot < figureControllers.size(); ++slot) {
        const std::vector<Brick*>& bricks = figureControllers[slot]->bricks;
        if (const auto* first = bricks.empty() ? nullptr : dynamic_cast<const NumberedBrick*>(bricks.front())) {
            colors[slot] = first->Number();
        }
    }
    gameState->SetField(std::move(board));
    gameState->SetFigures(figures, std::move(colors), figureRotations);
    WriteState();
}

void GameControllerViredOdeza::WriteState() {
    if (persistState) UserProgress::Current().SaveGameState(GameId());
}

void GameControllerViredOdeza::StartPlayTimer() {
    std::weak_ptr<GameStateViredOdeza> state = gameState;
    Timer::CreateNewTimer(
        CommonText::NAME_TIMER_PLAYTIME, 1,
        [state] {
            if (const auto live = state.lock()) live->SetPlayTime(ClassicScoring::Add(live->PlayTime(), 1));
        },
        -1);
}

// ---- bricks ------------------------------------------------------------------------------------

void GameControllerViredOdeza::SpawnBrick(Vector2Int cell, int number) {
    NumberedBrick* brick = brickTemplate.Instantiate(fieldTransform);
    Engine::RectTransform& rect = brick->GetObject()->Rect();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = GetBrickPosition(cell);
    SetBrickNumber(*brick, number);
    field[cell.x][cell.y] = brick;
}

void GameControllerViredOdeza::SpawnEmptyBrick(Vector2Int cell) { SpawnEmptyBrickOfSize(cell, GetBrickSize()); }

void GameControllerViredOdeza::SpawnEmptyBrickOfSize(Vector2Int cell, Engine::Vec2 brickSize) {
    Engine::Object* object = GetWorld().Instantiate(emptyBrickTemplate, fieldTransform);
    auto* brick = object->GetComponent<ColorHighlightAvailableBrick>();
    if (!brick) throw std::logic_error("empty brick template '" + emptyBrickTemplate.name + "' makes no cell");
    Engine::RectTransform& rect = object->Rect();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = brickTemplate.pivot;
    rect.anchoredPosition = BrickPositionFor(cell, brickSize);
    backgroundBricks[cell.x][cell.y] = brick;
}

void GameControllerViredOdeza::SetBrickNumber(NumberedBrick& brick, int number) {
    brick.SetNumber(number);
    brick.SetColorIndex(number - 1);
}

// ---- game over, properties -------------------------------------------------------------------

void GameControllerViredOdeza::CheckGameOver() {
    const BoardBits board = GetOccupancy();
    for (std::size_t slot = 0; slot < figureControllers.size(); ++slot) {
        if (figureControllers[slot]->bricks.empty() || figures[slot] < 0) continue;
        const TurnedShapeId shape{figures[slot], QuarterTurnsOf(figureRotations[slot])};
        if (placementTests_.IsCanPlaceFigure(board, shape)) return;
    }
    gameState->SetIsGameOver(true);
    WriteState();
    OnGameOver();
}

void GameControllerViredOdeza::SetScore(int value) {
    gameState->SetScore(value);
    SaveGame();
}

void GameControllerViredOdeza::SetCombo(int value) {
    GameStateViredOdeza& state = *gameState;
    if (value > state.Combo()) {
        state.SetComboLife(CommonValue::LIFE_COMBO);
        ShowComboDisplay();
    }
    state.SetCombo(value);
    SoundController::PlaySFXSound(ClassicScoring::ComboSoundName(value));
    if (value > state.BestCombo()) state.SetBestCombo(value);
    dropPosition = ScreenMiddle();
    ShowScoreToastAt(value, 0);
    SaveGame();
}

bool GameControllerViredOdeza::IsFirstUser() { return UserProgress::IsFirstUser(); }

int GameControllerViredOdeza::Date() { return UserProgress::Date(); }

// ---- presentation -----------------------------------------------------------------------------

void GameControllerViredOdeza::ShowScoreToastAt(int comboCount, int score) {
    ScoreToast* toast = spawnedScoreToasts.Get();
    if (!toast) return;
    Engine::RectGeometry::SetWorldPosition(*toast->GetObject(), ToastPointFor(dropPosition));
    toast->ShowCombo(comboCount, score, cachedColor);
}

void GameControllerViredOdeza::ShowComboDisplay() {
    if (!comboDisplayAnimator) return;
    comboDisplayAnimator->GetObject()->SetActive(true);
    comboDisplayAnimator->SetTrigger(kEffectStartTrigger);
}

void GameControllerViredOdeza::HideComboDisplay() {
    if (comboDisplayAnimator) comboDisplayAnimator->GetObject()->SetActive(false);
}

void GameControllerViredOdeza::Trigger(Engine::UI::Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

int GameControllerViredOdeza::SlotOf(const FigureController* figure) const {
    const auto it = std::find(figureControllers.begin(), figureControllers.end(), figure);
    return it == figureControllers.end() ? -1 : static_cast<int>(it - figureControllers.begin());
}

bool GameControllerViredOdeza::AllSlotsEmpty() const {
    return std::all_of(figureControllers.begin(), figureControllers.end(),
                       [](const FigureController* figure) { return figure->bricks.empty(); });
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
