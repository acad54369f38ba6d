/*
 * LiteralGameOf copies the board and the counters out of a GameModel, and LiteralDrop changes that
 * copy in place while it reports the move in a LiteralDropResult. A drop runs in a fixed order:
 * all cells are checked, the bricks written, full columns and then full rows collected, and only
 * after that is anything cleared and scored. Because collecting ends before clearing begins, a
 * brick where a full column and a full row cross counts for both lines.
 */
#pragma once
// A drop written out step by step on a grid of brick numbers, as the rules describe it: the
// figure's bricks laid by their turned positions from the first brick's cell, the complete
// columns and then rows found cell by cell, their bricks removed (an adventure counting quest
// colours on the way), and the move scored. Slow and plain on purpose: the model of a game
// (core/model) must give the same answers.
#include <algorithm>
#include <vector>

#include "core/Coords.h"
#include "core/model/GameModel.h"
#include "core/reference/LiteralPlacementTests.h"

namespace PuzzleGame::Gameplay::Reference {

struct LiteralGame {
    // An empty cell holds 0; for quests, brick number 1 stands for target index 0.
    std::vector<std::vector<int>> numbers =
        std::vector<std::vector<int>>(kBoardSize, std::vector<int>(kBoardSize, 0));  // [x][y]
    std::vector<std::vector<bool>> occupied =
        std::vector<std::vector<bool>>(kBoardSize, std::vector<bool>(kBoardSize, false));
    int score = 0;
    int combo = 0;
    int bestCombo = 0;
    int comboLife = 0;
    int removedLine = 0;
    std::vector<QuestData> quests;
};

struct LiteralLine {
    int x = 0;
    int y = 0;
    bool isVertical = false;
};

struct LiteralDropResult {
    bool accepted = false;
    std::vector<Vector2Int> placedCells;
    std::vector<LiteralLine> lines;
    std::vector<Vector2Int> destroyed;  // in the order the bricks go
    int calculatedScore = 0;
    bool allClear = false;
};

inline LiteralGame LiteralGameOf(const GameModel& model) {
    LiteralGame game;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            game.occupied[x][y] = model.IsOccupied({x, y});
            game.numbers[x][y] = model.NumberAt({x, y});
        }
    }
    game.score = model.score;
    game.combo = model.combo;
    game.bestCombo = model.bestCombo;
    game.comboLife = model.comboLife;
    game.removedLine = model.removedLine;
    game.quests = model.quests;
    return game;
}

// `brickNumbers` per brick in brick order; `firstCell` is where the first brick lands.
inline LiteralDropResult LiteralDrop(LiteralGame& game, TurnedShapeId shape,
                                     const std::vector<int>& brickNumbers, Vector2Int firstCell,
                                     bool adventure, bool lesson) {
    LiteralDropResult result;
    const LiteralFigure figure = BuildLiteralFigure(shape);
    const Engine::Vec2 anchor = TurnedPosition(figure, 0);
    for (int k = 0; k < static_cast<int>(figure.positions.size()); ++k) {
        // Cells are taken relative to the first brick, which lands on firstCell. The bounds are
        // tested before the grid is indexed, and one bad cell refuses the whole figure;
        // placedCells then keeps the cells found so far.
        const Vector2Int cell = CellOfBrick(figure, k, anchor, firstCell.x, firstCell.y);
        if (cell.x < 0 || cell.x >= kBoardSize || cell.y < 0 || cell.y >= kBoardSize ||
            game.occupied[cell.x][cell.y]) {
            return result;
        }
        result.placedCells.push_back(cell);
    }
    result.accepted = true;
    // Bricks are written in a second pass, so a refused drop leaves the game as it was.
    // brickNumbers must hold a number for each brick of the figure.
    for (std::size_t k = 0; k < result.placedCells.size(); ++k) {
        const Vector2Int cell = result.placedCells[k];
        game.occupied[cell.x][cell.y] = true;
        game.numbers[cell.x][cell.y] = brickNumbers[k];
    }
    result.calculatedScore = static_cast<int>(result.placedCells.size());

    // Keeps a crossing cell from being listed twice: it goes with its column, and a full column
    // plus a full row give two lines but 2 * kBoardSize - 1 bricks.
    auto listed = [&](Vector2Int cell) {
        return std::find(result.destroyed.begin(), result.destroyed.end(), cell) !=
               result.destroyed.end();
    };
    for (int x = 0; x < kBoardSize; ++x) {
        bool full = true;
        for (int y = 0; y < kBoardSize; ++y)
            full = full && game.occupied[x][y];
        if (!full)
            continue;
        for (int y = 0; y < kBoardSize; ++y) {
            if (!listed({x, y}))
                result.destroyed.push_back({x, y});
        }
        result.lines.push_back({x, RoundHalfToEven(kBoardSize / 2.0f), true});
    }
    for (int y = 0; y < kBoardSize; ++y) {
        bool full = true;
        for (int x = 0; x < kBoardSize; ++x)
            full = full && game.occupied[x][y];
        if (!full)
            continue;
        for (int x = 0; x < kBoardSize; ++x) {
            if (!listed({x, y}))
                result.destroyed.push_back({x, y});
        }
        result.lines.push_back({RoundHalfToEven(kBoardSize / 2.0f), y, false});
    }

    const int n = static_cast<int>(result.lines.size());
    if (n == 0) {
        // A cleared line sets the life to 3 in a game that is no adventure, so the third drop in a
        // row without a line (3, 2, 1, 0) ends the combo.
        if (!adventure && game.comboLife > 0) {
            game.comboLife = game.comboLife - 1;
            if (game.comboLife <= 0)
                game.combo = 0;
        }
        game.score += result.calculatedScore;
        return result;
    }
    for (const Vector2Int cell : result.destroyed) {
        if (adventure) {
            for (QuestData& quest : game.quests) {
                // The number must be read before it is zeroed below. The break credits the first
                // matching quest alone, and a count already at 0 stays there.
                if (quest.targetIndex == game.numbers[cell.x][cell.y] - 1) {
                    quest.requireCount = std::max(0, quest.requireCount - 1);
                    break;
                }
            }
        }
        game.occupied[cell.x][cell.y] = false;
        game.numbers[cell.x][cell.y] = 0;
    }
    int blockCount = 0;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y)
            blockCount += game.occupied[x][y] ? 1 : 0;
    }
    if (adventure) {
        // One line gives 10, two give 40, three give 60, on top of a point per brick: four bricks
        // completing two lines make 44.
        result.calculatedScore += n * (n < 2 ? 1 : 2) * 10;
        game.score += result.calculatedScore;
        if (blockCount == 0) {
            // The all-clear 300 goes to the game's score but not into calculatedScore.
            game.score += 300;
            result.allClear = true;
        }
        return result;
    }
    if (!lesson) {
        // The combo counts as it stood before this move, plus one: two lines at combo 3 give 2 * 2
        // * 4 * 10 = 160. A lesson skips this bonus and the combo step, yet still renews the combo
        // life.
        result.calculatedScore += n * (n == 1 ? 1 : 2) * (game.combo + 1) * 10;
        game.combo = game.combo + 1;
    }
    game.score += result.calculatedScore;
    if (game.combo > game.bestCombo)
        game.bestCombo = game.combo;
    game.comboLife = 3;
    // removedLine does not yet include this move's lines: with 4 removed before, clearing two more
    // and emptying the board earns no bonus.
    if (game.removedLine > 4 && blockCount == 0) {
        game.score += 300;
        result.allClear = true;
    }
    if (!lesson)
        game.removedLine += n;
    return result;
}

}  // namespace PuzzleGame::Gameplay::Reference
