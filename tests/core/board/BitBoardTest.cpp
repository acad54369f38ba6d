/*
 * Pins down the 64-bit board arithmetic: which bit each cell owns, how a board is transposed,
 * which lines are complete and which lack just one short gap. Drawn boards go through
 * BoardFromRows, which makes the first string y = 7, so expected row numbers count up from the
 * bottom string. Random boards come from generators with fixed seeds, so a failure repeats on the
 * next run, and simple loops over cells or line masks work out their expected answers.
 */
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string_view>
#include <vector>

#include "core/board/BitBoard.h"
#include "core/board/BoardPicture.h"

namespace PuzzleGame::Gameplay {
namespace {

using Testing::BoardFromRows;

// The bit number is 8 * x + y: cell (1, 0) is bit 8 and (7, 7) is bit 63. A column is therefore
// one whole byte, while a row is the same bit of all eight bytes.
TEST(BitBoard, CellBitsFollowTheDocumentedMapping) {
    EXPECT_EQ(CellBit(0, 0), BoardBits{1});
    EXPECT_EQ(CellBit(0, 7), BoardBits{1} << 7);
    EXPECT_EQ(CellBit(1, 0), BoardBits{1} << 8);
    EXPECT_EQ(CellBit(7, 7), BoardBits{1} << 63);
    for (int i = 0; i < kBoardSize; ++i) {
        // The first index of CellBit stays fixed for the column and the second for the row, so
        // both masks are rebuilt from single cells without using the mask functions.
        BoardBits column = 0, row = 0;
        for (int j = 0; j < kBoardSize; ++j) {
            column |= CellBit(i, j);
            row |= CellBit(j, i);
        }
        EXPECT_EQ(ColumnMask(i), column) << i;
        EXPECT_EQ(RowMask(i), row) << i;
        EXPECT_EQ(LineMask(ColumnLine(i)), column) << i;
        EXPECT_EQ(LineMask(RowLine(i)), row) << i;
    }
}

TEST(BitBoard, TransposeSwapsColumnsAndRows) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200; ++i) {
        const BoardBits bits = random();
        const BoardBits transposed = Transpose(bits);
        for (int x = 0; x < kBoardSize; ++x) {
            for (int y = 0; y < kBoardSize; ++y) {
                ASSERT_EQ((bits & CellBit(x, y)) != 0, (transposed & CellBit(y, x)) != 0);
            }
        }
        // Swapping twice must give back the input, which also rules out a result that loses or
        // doubles bits.
        ASSERT_EQ(Transpose(transposed), bits);
    }
}

TEST(BitBoard, CompleteLinesAreFoundInBothDirections) {
    EXPECT_EQ(GetCompleteLines(0).Count(), 0);
    EXPECT_EQ(GetCompleteLines(0).cells, BoardBits{0});

    // The full string is the fifth, so y = 7 - 4 = 3, and column 5 is taken in all eight strings.
    // Column 0 holds just three cells and must not be reported.
    const BoardBits board = BoardFromRows({
        ".....#..",
        ".....#..",
        ".....#..",
        ".....#..",
        "########",
        ".....#..",
        "#....#..",
        "#....#..",
    });
    const CompleteLines lines = GetCompleteLines(board);
    EXPECT_EQ(lines.rows, 1u << 3);
    EXPECT_EQ(lines.columns, 1u << 5);
    EXPECT_EQ(lines.Count(), 2);
    // The lines cross at (5, 3), so the union has 15 cells although two lines of 8 are counted.
    EXPECT_EQ(lines.cells, RowMask(3) | ColumnMask(5));

    const CompleteLines full = GetCompleteLines(kFullBoard);
    EXPECT_EQ(full.Count(), 16);
    EXPECT_EQ(full.cells, kFullBoard);
}

// Random boards from full to nearly empty, many with whole lines laid in, against the cell-by-cell
// reading of a complete line.
TEST(BitBoard, CompleteLinesOfAnyBoardAreTheLinesWhoseCellsAreAllTaken) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        // Each cell taken with a chance of 1, 1/2, 1/4 ... 1/256: from full to nearly empty.
        BoardBits board = ~BoardBits{0};
        for (int halving = 0; halving < i % 9; ++halving)
            board &= random();
        // Since 3 divides 9, whole columns land just on boards with 0, 3 or 6 halvings. The row
        // step of 5 shares no factor with 9, so rows reach every density, and every fifteenth
        // board gets both.
        if (i % 3 == 0)
            board |= ColumnMask(static_cast<int>(random() % kBoardSize));
        if (i % 5 == 0)
            board |= RowMask(static_cast<int>(random() % kBoardSize));
        CompleteLines expected;
        for (int line = 0; line < kBoardSize; ++line) {
            if ((board & ColumnMask(line)) == ColumnMask(line)) {
                // Bit n of the columns or rows mask stands for line n, while cells gathers the
                // union, so a crossing cell appears once there but belongs to two counted lines.
                expected.columns |= static_cast<std::uint8_t>(1u << line);
                expected.cells |= ColumnMask(line);
            }
            if ((board & RowMask(line)) == RowMask(line)) {
                expected.rows |= static_cast<std::uint8_t>(1u << line);
                expected.cells |= RowMask(line);
            }
        }
        const CompleteLines found = GetCompleteLines(board);
        ASSERT_EQ(found.columns, expected.columns) << std::hex << board;
        ASSERT_EQ(found.rows, expected.rows) << std::hex << board;
        ASSERT_EQ(found.cells, expected.cells) << std::hex << board;
        ASSERT_EQ(found.Count(), std::popcount(expected.columns) + std::popcount(expected.rows));
    }
}

// The expected areas are compared as a vector, so their order matters as well as their content.
// The name becomes part of the test's name and has to be unique and made of letters, digits or
// underscores.
struct FocusCase {
    const char* name;
    std::array<std::string_view, kBoardSize> rows;
    std::vector<FocusedArea> expected;
};

class FocusedAreas : public ::testing::TestWithParam<FocusCase> {};

// A line counts when its empty cells form one run of one to three. In the last case columns 3 to 6
// each miss just y = 2 and count, while column 2 is empty all the way and row 2 has a run of five,
// so neither is listed.
TEST_P(FocusedAreas, AreLinesWithOneShortGap) {
    EXPECT_EQ(GetFocusedAreas(BoardFromRows(GetParam().rows)), GetParam().expected);
}

// Each board is drawn top row first.
const FocusCase kFocusCases[] = {
    {"EmptyBoardHasNone",
     {
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     },
     {}},
    {"OneToThreeCellGapsCount",
     {
         "#.######",
         "........",
         "##..####",
         "........",
         "###...##",
         "........",
         "........",
         "........",
     },
     {RowLine(3), RowLine(5), RowLine(7)}},
    {"FourCellGapDoesNot",
     {
         "####....",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     },
     {}},
    {"TwoSeparateSingleGapsDoNot",
     {
         "#.####.#",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     },
     {}},
    {"FullLinesDoNot",
     {
         "########",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     },
     {}},
    {"GapsAtTheEndsCount",
     {
         "......##",
         "######..",
         "........",
         "........",
         "........",
         "........",
         "........",
         ".#######",
     },
     {RowLine(0), RowLine(6)}},
    {"ColumnsComeFirstThenRowsEachInOrder",
     {
         "##.#####",
         "##.#####",
         "##.#####",
         "##.#####",
         "##.#####",
         "##.....#",
         "##.#####",
         "##.#####",
     },
     {ColumnLine(3), ColumnLine(4), ColumnLine(5), ColumnLine(6), RowLine(0), RowLine(1),
      RowLine(3), RowLine(4), RowLine(5), RowLine(6), RowLine(7)}},
};

INSTANTIATE_TEST_SUITE_P(BitBoard, FocusedAreas, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PuzzleGame::Gameplay
