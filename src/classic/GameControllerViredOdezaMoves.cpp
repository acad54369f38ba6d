// The move: drag preview, drop, line clearing and scoring.
#include <bit>

#include "analytics/GameEvents.h"
#include "classic/ClassicScoring.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/FiguresViredOdeza.h"
#include "playkit/effects/LineClearPlacement.h"
#include "playkit/sound/SoundController.h"
#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/RectGeometry.h"
#include "platform/World.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

NumberedBrick* AsNumbered(Brick* brick) { return dynamic_cast<NumberedBrick*>(brick); }

int LineCrashThreshold(int tutorialStep) {
    return FiguresViredOdeza::TutorialPresets().at(tutorialStep).LineCrashThreshold;
}

}  // namespace

void GameControllerViredOdeza::FigureOnPointerDrag(FigureController* figure) {
    std::vector<Vector2Int> cells;
    if (!TryGetCoords(figure->bricks, cells)) {
        RemoveHighlights();
        return;
    }
    const bool tutorial = IsTutorialRunning();
    if (tutorial) RemoveHighlights();

    // The figure lies on the board for the moment, so the lines it would complete count it.
    for (std::size_t k = 0; k < cells.size(); ++k) field[cells[k].x][cells[k].y] = AsNumbered(figure->bricks[k]);
    std::vector<Vector2Int> lineCells;
    const std::vector<CompleteLine> lines = GetCompleteLines(lineCells);

    isDropAvailable = false;
    if (!tutorial) {
        PreviewDrop(*figure, cells, lineCells);
    } else if (static_cast<int>(lines.size()) >= LineCrashThreshold(gameState->TutorialLevel())) {
        PreviewDrop(*figure, cells, lineCells);
        isDropAvailable = true;
    }
    for (const Vector2Int cell : cells) field[cell.x][cell.y] = nullptr;
}

void GameControllerViredOdeza::PreviewDrop(const FigureController& figure, const std::vector<Vector2Int>& cells,
                                           const std::vector<Vector2Int>& lineCells) {
    const int colorIndex = figure.bricks.front()->ColorIndex();
    std::vector<NumberedBrick*> lineBricks;
    lineBricks.reserve(lineCells.size());
    for (const Vector2Int cell : lineCells) lineBricks.push_back(field[cell.x][cell.y]);
    bricksHighlighter.SetHighlight(lineBricks, colorIndex);

    std::vector<Brick*> targets;
    targets.reserve(cells.size());
    for (const Vector2Int cell : cells) targets.push_back(backgroundBricks[cell.x][cell.y]);
    bricksHighlighter.SetHighlight(targets, colorIndex);
}

void GameControllerViredOdeza::RemoveHighlights() {
    bricksHighlighter.UnhighlightBricks();
    bricksHighlighter.UnhighlightNumberedBricks();
}

void GameControllerViredOdeza::FigureOnPointerUp(FigureController* figure) {
    const int slot = SlotOf(figure);
    if (slot < 0) return;
    bricksHighlighter.UnhighlightBricks();

    const bool tutorial = IsTutorialRunning();
    std::vector<Vector2Int> cells;
    if (!TryGetCoords(figure->bricks, cells) || (tutorial && !isDropAvailable)) {
        SendBack(*figure);
        return;  // the figure glides back to its slot
    }

    dropPosition = Engine::RectGeometry::WorldPosition(*figure->GetObject());
    cachedColor = figure->CachedColor();
    SaveGameState();
    PlaceFigureOnBoard(*figure, cells);
    calculatedScore = static_cast<int>(cells.size());
    EarnCoinMaybe(*figure);

    SoundController::PlaySFXSound(CommonText::NAME_SFX_DROP_BLOCK);
    figures[slot] = -1;
    figure->bricks.clear();  // they belong to the board now
    figure->ResetPosition();

    CheckLines();
    if (tutorial) FinishTutorialStep();
    SaveGameState();

    if (!IsTutorialRunning()) {
        if (AllSlotsEmpty()) SpawnNewFigures();
    } else {
        StartNextTutorialStep();
    }
    SaveGame();
    if (!IsTutorialRunning()) CheckGameOver();
}

void GameControllerViredOdeza::FigureOnPointerCancel(FigureController* figure) {
    if (SlotOf(figure) >= 0) SendBack(*figure);
}

void GameControllerViredOdeza::SendBack(FigureController& figure) {
    RemoveHighlights();
    if (IsTutorialRunning()) RestartDemonstration(figure);
}

void GameControllerViredOdeza::PlaceFigureOnBoard(FigureController& figure, const std::vector<Vector2Int>& cells) {
    const Engine::Vec2 brickSize = GetBrickSize();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        Engine::Object& object = *figure.bricks[k]->GetObject();
        object.Rect().rotation = 0;
        object.SetParent(fieldTransform);
        Engine::RectTransform& rect = object.Rect();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = BrickPositionFor(cells[k], brickSize);
        field[cells[k].x][cells[k].y] = AsNumbered(figure.bricks[k]);
    }
}

void GameControllerViredOdeza::EarnCoinMaybe(const FigureController& figure) {
    if (Engine::Random::Range(0.0f, 1.0f) >= coinProbability) return;
    if (persistState) {
        UserProgress& progress = UserProgress::Current();
        progress.SetCoins(ClassicScoring::Add(progress.Coins(), 1));
    }
    if (!coinEffectTemplate.build) return;
    Engine::World& world = GetWorld();
    Engine::Object* effect = world.Instantiate(coinEffectTemplate, fieldTransform->Parent());
    Engine::RectGeometry::SetWorldPosition(*effect, Engine::RectGeometry::WorldPosition(*figure.GetObject()));
    MoveHelper::DelayedCall(*this, kCoinEffectLifetime, [effect, alive = effect->Token()] {
        if (!alive.expired()) Engine::World::Current().Destroy(effect);
    });
}

std::vector<CompleteLine> GameControllerViredOdeza::GetCompleteLines(std::vector<Vector2Int>& destroyTargets) const {
    const CompleteLines complete = Gameplay::GetCompleteLines(GetOccupancy());
    destroyTargets.clear();
    std::vector<CompleteLine> lines;
    BoardBits listed = 0;
    auto add = [&](int x, int y) {
        if (listed & CellBit(x, y)) return;
        listed |= CellBit(x, y);
        destroyTargets.push_back({x, y});
    };
    const int middleRow = RoundHalfToEven(static_cast<float>(bricksCount.y) / 2);
    const int middleColumn = RoundHalfToEven(static_cast<float>(bricksCount.x) / 2);
    for (int x = 0; x < bricksCount.x; ++x) {
        if (!(complete.columns >> x & 1)) continue;
        for (int y = 0; y < bricksCount.y; ++y) add(x, y);
        lines.push_back({x, middleRow, true});
    }
    for (int y = 0; y < bricksCount.y; ++y) {
        if (!(complete.rows >> y & 1)) continue;
        for (int x = 0; x < bricksCount.x; ++x) add(x, y);
        lines.push_back({middleColumn, y, false});
    }
    return lines;
}

int GameControllerViredOdeza::GetBlockCount() const { return std::popcount(GetOccupancy()); }

void GameControllerViredOdeza::CheckLines() {
    std::vector<Vector2Int> cells;
    const std::vector<CompleteLine> lines = GetCompleteLines(cells);
    GameStateViredOdeza& state = *gameState;
    if (lines.empty()) {
        if (state.ComboLife() > 0) {
            state.SetComboLife(state.ComboLife() - 1);
            if (state.ComboLife() <= 0) {
                state.SetCombo(0);
                HideComboDisplay();
            }
        }
        state.SetScore(ClassicScoring::Add(state.Score(), calculatedScore));
        return;
    }

    ClearLines(lines, cells);
    ScoreLines(static_cast<int>(lines.size()));
    CheckLogicLevel();
    SaveGame();
}

void GameControllerViredOdeza::ClearLines(const std::vector<CompleteLine>& lines, const std::vector<Vector2Int>& cells) {
    for (const Vector2Int cell : cells) {
        NumberedBrick* brick = field[cell.x][cell.y];
        bricksHighlighter.Unhighlight(brick);
        brick->Destroy();
        field[cell.x][cell.y] = nullptr;
    }
    for (const CompleteLine& line : lines) ShowLineClearEffectAt(line.x, line.y, line.isVertical);
}

void GameControllerViredOdeza::ScoreLines(int lineCount) {
    GameStateViredOdeza& state = *gameState;
    const bool tutorial = IsTutorialRunning();
    if (!tutorial) {
        calculatedScore = ClassicScoring::Add(calculatedScore, ClassicScoring::LineClearPoints(lineCount, state.Combo()));
        state.SetCombo(ClassicScoring::Add(state.Combo(), 1));
    }
    state.SetScore(ClassicScoring::Add(state.Score(), calculatedScore));
    SoundController::PlaySFXSound(ClassicScoring::LineClearSoundName(state.Combo()));
    if (state.Combo() > state.BestCombo()) state.SetBestCombo(state.Combo());
    state.SetComboLife(CommonValue::LIFE_COMBO);
    ShowScoreToastAt(state.Combo(), calculatedScore);
    if (state.Combo() == 2) ShowComboDisplay();

    if (ClassicScoring::EarnsAllClearBonus(state.RemovedLine(), GetBlockCount())) {
        state.SetScore(ClassicScoring::Add(state.Score(), CommonValue::SCORE_SWIPE));
        Trigger(blockSequenceAnimator, kClearTrigger);
        SoundController::PlaySFXSound(CommonText::NAME_SFX_CLEAR_BOARD);
        GameEvents::LogAllClear(state.Score(), state.WaveCount());
    }
    if (!tutorial) {
        if (state.IsFirstStage() && state.RemovedLine() <= 0) GameEvents::LogFirstBreak(state.WaveCount());
        state.SetRemovedLine(ClassicScoring::Add(state.RemovedLine(), lineCount));
    }
}

void GameControllerViredOdeza::ShowLineClearEffectAt(int horizontalIndex, int verticalIndex, bool isVertical) {
    LineClearEffect* effect = spawnedClearEffects.Get();
    if (!effect) return;
    // A row's flash lies across the whole board: its column (the middle one) adds nothing.
    const LineClearPlacement placement = isVertical
                                             ? PlaceLineClearEffect(horizontalIndex, verticalIndex, bricksCount.x, bricksCount.y)
                                             : PlaceLineClearEffect(-1, verticalIndex, bricksCount.x, bricksCount.y);
    Engine::RectTransform& rect = effect->GetObject()->Rect();
    rect.anchoredPosition = placement.position;
    rect.rotation = placement.rotation;
    effect->SetColor(cachedColor);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
