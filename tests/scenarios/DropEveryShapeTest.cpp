// Every shape the dealer can deal, in every rotation, dropped through the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "HandDrag.h"
#include "core/FiguresViredOdeza.h"
#include "core/board/TurnedShapes.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using PuzzleGame::Gameplay::GetTurnedShape;
using PuzzleGame::Gameplay::TurnedShape;
using PuzzleGame::Gameplay::TurnedShapeId;
using PuzzleGame::Gameplay::PuzzleViredOdeza::FiguresViredOdeza;
using Scenario::Cell;

// Both the size of the tray and the number of shapes that one test parameter covers.
constexpr int kSlots = 3;
constexpr int kBoardSize = 8;

// The shapes the dealer chooses from, each in its four rotations.
std::vector<TurnedShapeId> DealtShapes() {
    std::vector<int> raws;
    for (const auto& preset : FiguresViredOdeza::FigurePresets())
        raws.push_back(preset.RawFigureIndex);
    std::sort(raws.begin(), raws.end());
    // std::unique drops adjacent duplicates alone, so the sort has to come first. Presets that
    // share a raw index then count as one shape.
    raws.erase(std::unique(raws.begin(), raws.end()), raws.end());
    std::vector<TurnedShapeId> shapes;
    for (const int raw : raws) {
        // The four rotations of a shape stay together, which fixes the order the batches rely on:
        // index 5 is the second raw shape turned once.
        for (int turns = 0; turns < 4; ++turns)
            shapes.push_back({raw, turns});
    }
    return shapes;
}

// The board as `state` shows it: filled[x][y], y from the bottom.
using Filled = std::array<std::array<bool, kBoardSize>, kBoardSize>;
// The driver lists the rows from the top, so y is flipped here: the cell x = 2, y = 0 is read from
// board[7][2].
Filled FilledCells(const Json& board) {
    Filled filled{};
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x)
            filled[x][y] = board[kBoardSize - 1 - y][x].get<int>() != 0;
    }
    return filled;
}

// The cells of the shape with its lower-left corner on `origin`.
std::vector<Cell> CellsAt(const TurnedShape& shape, Cell origin) {
    std::vector<Cell> cells;
    for (int k = 0; k < shape.brickCount; ++k)
        cells.push_back({origin[0] + shape.cells[k].x, origin[1] + shape.cells[k].y});
    // Sorted so that two lists of the same cells compare equal whatever order they were built in.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The board is taken by value: the shape is marked on a copy, and the caller's board stays as it
// was.
bool CompletesALine(Filled filled, const std::vector<Cell>& cells) {
    for (const auto& [x, y] : cells)
        filled[x][y] = true;
    // One pass over i checks row i as filled[j][i] and column i as filled[i][j].
    for (int i = 0; i < kBoardSize; ++i) {
        bool row = true, column = true;
        for (int j = 0; j < kBoardSize; ++j) {
            row = row && filled[j][i];
            column = column && filled[i][j];
        }
        if (row || column)
            return true;
    }
    return false;
}

// The first corner, from the bottom left, where the shape lies on free cells and clears nothing.
std::optional<Cell> FreeCorner(const Filled& filled, const TurnedShape& shape) {
    // The limits keep the whole shape on the board: with a width of 3, x runs from 0 to 5.
    for (int y = 0; y + shape.height <= kBoardSize; ++y) {
        for (int x = 0; x + shape.width <= kBoardSize; ++x) {
            const std::vector<Cell> cells = CellsAt(shape, {x, y});
            const bool free = std::none_of(cells.begin(), cells.end(),
                                           [&](Cell c) { return filled[c[0]][c[1]]; });
            // A completed line would be cleared, and the test could no longer find the figure's
            // number on the cells it was dropped on.
            if (free && !CompletesALine(filled, cells))
                return Cell{x, y};
        }
    }
    return std::nullopt;
}

// Three shapes a game: the tray holds them, and each is dropped in turn.
class DropEveryShape : public ::testing::TestWithParam<int> {};

// One parameter is one game with up to three shapes: parameter 2 starts at index 6 and covers 6, 7
// and 8. The drops share that game, so the free corner is searched again on the current board
// before each of them.
TEST_P(DropEveryShape, EachLandsOnTheCellsItWasDroppedOnAndLeavesTheTray) {
    const std::vector<TurnedShapeId> all = DealtShapes();
    const std::size_t first = static_cast<std::size_t>(GetParam()) * kSlots;
    // The suite's range comes from RawFigureCount, the list from the presets. A batch that starts
    // past the end of the list fails here instead of passing without a single drop.
    ASSERT_LT(first, all.size());
    // -1 marks a slot without a shape. The last batch may be short, and the drop loop stops at the
    // first such slot.
    std::array<int, kSlots> shapes{-1, -1, -1};
    std::array<int, kSlots> turns{0, 0, 0};
    for (int slot = 0; slot < kSlots && first + slot < all.size(); ++slot) {
        shapes[slot] = all[first + slot].rawIndex;
        turns[slot] = all[first + slot].quarterTurns;
    }

    TestSupport::TempDir data;
    Scenario::DriverProcess driver(data.Path());
    Scenario::StartOnStoredGame(driver, Scenario::StoredTray(shapes, turns));
    for (int slot = 0; slot < kSlots && shapes[slot] >= 0; ++slot) {
        SCOPED_TRACE("shape " + std::to_string(shapes[slot]) + " turned " +
                     std::to_string(turns[slot] * 90));
        const Json before = driver.Send({{"cmd", "state"}});
        ASSERT_TRUE(before["tray"][slot].is_object()) << "the stored tray is dealt as saved";
        const TurnedShape& shape = GetTurnedShape({shapes[slot], turns[slot]});
        // The tray gives cells relative to the shape's own corner, hence the origin 0, 0.
        EXPECT_EQ(Scenario::SortedCells(before["tray"][slot]["cells"]), CellsAt(shape, {0, 0}));
        const std::optional<Cell> corner = FreeCorner(FilledCells(before["board"]), shape);
        ASSERT_TRUE(corner);

        const Json drop = driver.Send(
            {{"cmd", "drop"}, {"slot", slot}, {"x", (*corner)[0]}, {"y", (*corner)[1]}});
        ASSERT_EQ(drop["ok"], true) << drop.dump();
        EXPECT_EQ(drop["accepted"], true);
        const std::vector<Cell> expected = CellsAt(shape, *corner);
        EXPECT_EQ(Scenario::SortedCells(drop["placed"]), expected);

        const Json after = driver.Send({{"cmd", "state"}});
        const int number = before["tray"][slot]["number"].get<int>();
        // Placed cells carry the number the figure had in the tray, which is why it is read from
        // the state before the drop.
        for (const auto& [x, y] : expected)
            EXPECT_EQ(after["board"][kBoardSize - 1 - y][x], number) << x << ", " << y;
        // Dropping the last figure refills the tray at once, so its slot cannot be expected to be
        // null as after the earlier drops.
        const bool lastOfTheWave = slot + 1 == kSlots || shapes[slot + 1] < 0;
        if (!lastOfTheWave) {
            EXPECT_EQ(after["tray"][slot], nullptr) << "the figure left the tray";
        } else {
            for (const Json& dealt : after["tray"])
                EXPECT_TRUE(dealt.is_object()) << "the emptied tray is dealt anew";
        }
    }
}

// The division rounds up so that leftover shapes get a game too: 10 raw figures would make 40
// shapes and (40 + 2) / 3 = 14 games, the last with one shape.
INSTANTIATE_TEST_SUITE_P(ThreeAGame, DropEveryShape,
                         ::testing::Range(0, (FiguresViredOdeza::RawFigureCount * 4 + kSlots - 1) /
                                                 kSlots));

}  // namespace
