/*
 * Plays one move on a copy of the game and reports what it changed. Drop checks the place with
 * FitsAt, lays the bricks, empties the slot, clears full lines, scores by the mode's rules and
 * then judges the tray, game over and level. The order matters: clearing reads the numbers that
 * placing wrote, scoring needs to know whether the board was emptied, and the end checks read the
 * finished board, tray and score.
 */
#include "core/model/Drop.h"

#include <algorithm>

#include "core/model/MoveScoring.h"

namespace PuzzleGame::Gameplay {
namespace {

void PlaceFigure(const GameModel::Slot& slot, Vector2Int origin, DropOutcome& outcome) {
    const TurnedShape& shape = slot.Shape();
    outcome.placedCount = shape.brickCount;
    for (int k = 0; k < shape.brickCount; ++k) {
        const Vector2Int cell = origin + shape.cells[k];
        outcome.placedCells[k] = cell;
        outcome.after.PlaceBrick(cell, slot.numbers[k]);
    }
    // The shift carries the mask from the board's corner to the origin: (2, 3) moves it by 2 * 8 +
    // 3 = 19 bits. FitsAt must have passed first, or bits could run into the next column.
    outcome.placed = shape.baseMask << BitIndex(origin.x, origin.y);
}

// The bricks of the cleared lines go; an adventure counts each brick of a quest colour for the
// first quest of that colour.
void ClearLines(DropOutcome& outcome, ScoringMode mode) {
    GameModel& game = outcome.after;
    ForEachClearedCell(outcome.lines, [&](Vector2Int cell) {
        if (mode == ScoringMode::Adventure) {
            // The number must be read before RemoveBrick zeroes it. A brick where a cleared row
            // and column cross is visited once, so it counts once.
            const int quest = game.QuestIndexOf(game.NumberAt(cell) - 1);
            if (quest >= 0) {
                int& count = game.quests[quest].requireCount;
                count = std::max(0, count - 1);
            }
        }
        game.RemoveBrick(cell);
    });
}

void ScoreClassic(DropOutcome& outcome, const DropRules& rules) {
    GameModel& game = outcome.after;
    const int lineCount = outcome.LineCount();
    if (lineCount == 0) {
        // With a life of 2, the first drop without a clear leaves 1 and the second breaks the
        // combo. At 0 already, nothing changes and no break is reported.
        if (game.comboLife > 0) {
            --game.comboLife;
            if (game.comboLife <= 0) {
                game.combo = 0;
                outcome.comboBroken = true;
            }
        }
        game.score = MoveScoring::Add(game.score, outcome.movePoints);
        outcome.scoreAfterLines = game.score;
        return;
    }
    // The line points take the combo as it stood before this clear; it grows afterwards.
    if (!rules.lesson) {
        outcome.movePoints = MoveScoring::Add(
            outcome.movePoints, MoveScoring::ClassicLinePoints(lineCount, game.combo));
        game.combo = MoveScoring::Add(game.combo, 1);
    }
    game.score = MoveScoring::Add(game.score, outcome.movePoints);
    outcome.scoreAfterLines = game.score;
    game.bestCombo = std::max(game.bestCombo, game.combo);
    game.comboLife = rules.comboLives;
    // removedLine still excludes this drop's lines here, so they do not help to earn the bonus;
    // adding them earlier would change who gets it.
    if (outcome.boardEmptied &&
        MoveScoring::EarnsClassicAllClearBonus(game.removedLine, std::popcount(game.occupancy)))
        outcome.allClearBonus = rules.allClearBonus;
    game.score = MoveScoring::Add(game.score, outcome.allClearBonus);
    if (!rules.lesson)
        game.removedLine = MoveScoring::Add(game.removedLine, lineCount);
}

void ScoreAdventure(DropOutcome& outcome, const DropRules& rules) {
    GameModel& game = outcome.after;
    const int lineCount = outcome.LineCount();
    if (lineCount > 0) {
        outcome.movePoints =
            MoveScoring::Add(outcome.movePoints, MoveScoring::AdventureLinePoints(lineCount));
    }
    game.score = MoveScoring::Add(game.score, outcome.movePoints);
    outcome.scoreAfterLines = game.score;
    // Unlike the classic rules, this asks nothing about lines removed earlier, and the combo
    // fields stay untouched.
    if (outcome.boardEmptied)
        outcome.allClearBonus = rules.allClearBonus;
    game.score = MoveScoring::Add(game.score, outcome.allClearBonus);
}

}  // namespace

DropOutcome Drop(const GameModel& model, int slot, Vector2Int origin, const DropRules& rules) {
    DropOutcome outcome;
    outcome.after = model;
    outcome.comboBefore = model.combo;
    // Set before the fit check so that a refused drop still reports the unchanged score.
    outcome.scoreAfterLines = model.score;
    if (!FitsAt(model, slot, origin))
        return outcome;
    outcome.accepted = true;
    GameModel& game = outcome.after;
    PlaceFigure(model.tray[slot], origin, outcome);
    // Emptied before the end checks, so the dropped figure is not taken for one still waiting.
    game.tray[slot] = GameModel::Slot{};
    outcome.movePoints = outcome.placedCount;

    // Rows and columns are found together before bricks go, so removing one line cannot spoil
    // another that crosses it.
    outcome.lines = GetCompleteLines(game.occupancy);
    ClearLines(outcome, rules.mode);
    outcome.boardEmptied = outcome.LineCount() > 0 && game.occupancy == 0;
    if (rules.mode == ScoringMode::Classic)
        ScoreClassic(outcome, rules);
    else
        ScoreAdventure(outcome, rules);

    outcome.trayEmptied = game.TrayEmpty();
    // AnyFigureFits is false for an empty tray, so without the first test using up the last figure
    // would read as a loss.
    outcome.gameOver = !outcome.trayEmptied && !AnyFigureFits(game);
    outcome.levelCleared = rules.mode == ScoringMode::Adventure && IsLevelCleared(game);
    return outcome;
}

// With the first brick at (0, 1) in the shape and on board cell (4, 5), the origin is (4, 4). The
// result may lie off the board, which FitsAt refuses.
Vector2Int OriginFor(const GameModel& model, int slot, Vector2Int firstBrickCell) {
    return firstBrickCell - model.tray.at(slot).Shape().cells[0];
}

bool FitsAt(const GameModel& model, int slot, Vector2Int origin) {
    if (slot < 0 || slot >= GameModel::kTraySlots || model.tray[slot].Empty())
        return false;
    // Tested before CellBit, since an origin off the board has no bit of its own.
    if (!IsOnBoard(origin.x, origin.y))
        return false;
    const TurnedShape& shape = model.tray[slot].Shape();
    return (shape.FittingOrigins(model.occupancy) & CellBit(origin.x, origin.y)) != 0;
}

bool AnyFigureFits(const GameModel& model) {
    return std::any_of(model.tray.begin(), model.tray.end(), [&](const GameModel::Slot& slot) {
        return !slot.Empty() && slot.Shape().FittingOrigins(model.occupancy) != 0;
    });
}

bool IsScoreQuestMode(const GameModel& model) {
    return model.quests.size() == 1 && model.quests.front().targetIndex == kScoreQuestTarget;
}

// Passing a score target is strict: with a target of 500, a score of 500 is not enough and 501
// wins.
bool IsLevelCleared(const GameModel& model) {
    if (IsScoreQuestMode(model))
        return model.score > model.quests.front().requireCount;
    return std::none_of(model.quests.begin(), model.quests.end(),
                        [](const QuestData& quest) { return quest.requireCount > 0; });
}

}  // namespace PuzzleGame::Gameplay
