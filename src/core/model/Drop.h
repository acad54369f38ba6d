#pragma once
#include <array>
#include <bit>

#include "core/Coords.h"
#include "core/board/BitBoard.h"
#include "core/model/GameModel.h"

namespace PuzzleGame::Gameplay {

// How a drop scores: the classic game with its combo and the all-clear that needs five lines
// removed before, or the adventure's flat points, quest counting and unconditional all-clear.
enum class ScoringMode { Classic, Adventure };

struct DropRules {
    ScoringMode mode = ScoringMode::Classic;
    // A tutorial drop: its lines earn no points, grow no combo and are not counted.
    bool lesson = false;
    int comboLives = 0;     // the life a clear gives the combo (classic)
    int allClearBonus = 0;  // points for a board a clear leaves empty
};

// A cleared line as its effect shows it: a column is (x, middle row, vertical), a row is
// (middle column, y, not vertical).
struct ClearedLine {
    int x = 0;
    int y = 0;
    bool isVertical = false;

    bool operator==(const ClearedLine&) const = default;
};

// What one drop did. `after` is the whole game after it; the rest says what changed, in the
// terms the scene shows it.
struct DropOutcome {
    bool accepted = false;  // false: the figure does not fit there and nothing changed
    GameModel after;
    BoardBits placed = 0;
    std::array<Vector2Int, TurnedShape::kMaxBricks> placedCells{};  // per brick, brick order
    int placedCount = 0;
    CompleteLines lines;      // the rows and columns the drop completed and cleared
    int movePoints = 0;       // the bricks placed plus what the lines earned
    int scoreAfterLines = 0;  // the score with movePoints added, before any all-clear bonus
    int allClearBonus = 0;    // added after that, when the clear emptied the board
    int comboBefore = 0;
    bool comboBroken = false;   // a drop without a clear took the combo's last life
    bool boardEmptied = false;  // lines were cleared and nothing is left on the board
    bool trayEmptied = false;   // the last figure of the tray went: a wave is due
    bool gameOver = false;      // figures are left in the tray and none fits anywhere
    bool levelCleared = false;  // adventure: the quests are met

    int LineCount() const { return lines.Count(); }
};

// Drops the figure of `slot` with its lowest corner on `origin` (the corner of its turned shape,
// see TurnedShape). The model itself is not touched: the outcome carries the game after it.
DropOutcome Drop(const GameModel& model, int slot, Vector2Int origin, const DropRules& rules);

// Where the figure of `slot` lies when its first brick is on `firstBrickCell`.
Vector2Int OriginFor(const GameModel& model, int slot, Vector2Int firstBrickCell);
// The figure of `slot` lands on free board cells only with its lowest corner on `origin`.
bool FitsAt(const GameModel& model, int slot, Vector2Int origin);
// Some figure of the tray fits somewhere on the board.
bool AnyFigureFits(const GameModel& model);
// Adventure: a score level is won once the score passes its target, any other once no quest
// needs anything more.
bool IsLevelCleared(const GameModel& model);
// The target index of a score quest: no brick has that colour.
inline constexpr int kScoreQuestTarget = 999;
// A level with exactly one quest, a score quest.
bool IsScoreQuestMode(const GameModel& model);

// The cleared cells in the order the scene removes their bricks: the columns left to right,
// each from the bottom, then the rows bottom to top, each from the left, every cell once.
template <class Visit>
void ForEachClearedCell(const CompleteLines& lines, Visit&& visit) {
    BoardBits listed = 0;
    auto add = [&](int x, int y) {
        if (listed & CellBit(x, y))
            return;
        listed |= CellBit(x, y);
        visit(Vector2Int{x, y});
    };
    for (int x = 0; x < kBoardSize; ++x) {
        if (lines.columns >> x & 1) {
            for (int y = 0; y < kBoardSize; ++y)
                add(x, y);
        }
    }
    for (int y = 0; y < kBoardSize; ++y) {
        if (lines.rows >> y & 1) {
            for (int x = 0; x < kBoardSize; ++x)
                add(x, y);
        }
    }
}

// The cleared lines, columns left to right first, then rows bottom to top.
template <class Visit>
void ForEachClearedLine(const CompleteLines& lines, Visit&& visit) {
    constexpr int kMiddle = kBoardSize / 2;
    for (int x = 0; x < kBoardSize; ++x) {
        if (lines.columns >> x & 1)
            visit(ClearedLine{x, kMiddle, true});
    }
    for (int y = 0; y < kBoardSize; ++y) {
        if (lines.rows >> y & 1)
            visit(ClearedLine{kMiddle, y, false});
    }
}

}  // namespace PuzzleGame::Gameplay
