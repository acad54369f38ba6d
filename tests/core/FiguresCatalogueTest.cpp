/*
 * Checks the fixed tables the game deals from: raw shapes, weighted presets in groups, and the
 * tutorial's boards and figures. Presets and tutorial steps refer to raw shapes by index, so
 * reordering the raw table changes what they mean. The last test joins the tables by dropping the
 * tutorial figures on their boards with bit masks. Tables list rows from the top while board cells
 * count y from the bottom, hence the repeated flip of rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/FiguresViredOdeza.h"
#include "core/board/BitBoard.h"
#include "core/board/TurnedShapes.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

TEST(FiguresCatalogue, RawShapesHaveTheirSizesAndCells) {
    struct Expected {
        int rows, columns, cells;
    };
    // Entries stand in raw index order. A cell count below rows * columns means gaps: figure 15
    // spans 3 x 3 but has only 3 cells.
    const Expected expected[FiguresViredOdeza::RawFigureCount] = {
        {1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {1, 5, 5}, {2, 2, 3},
        {2, 2, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4},
        {2, 3, 6}, {3, 3, 9}, {3, 3, 5}, {3, 3, 3}, {2, 2, 2}};
    for (int i = 0; i < FiguresViredOdeza::RawFigureCount; ++i) {
        const RawFigure& raw = FiguresViredOdeza::RawFigurePresets()[i];
        EXPECT_EQ(raw.rows, expected[i].rows) << i;
        EXPECT_EQ(raw.columns, expected[i].columns) << i;
        EXPECT_EQ(raw.CellCount(), expected[i].cells) << i;
    }
}

TEST(FiguresCatalogue, BricksAreOrderedFromTheBottomRowUpAndLeftToRight) {
    // Raw 8 is "..#" over "###"; raw 14 is "###" over "..#" over "..#".
    EXPECT_EQ(FiguresViredOdeza::RawFigurePresets()[8].BrickCells(),
              (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
    // The text's top row is y = 2, so the full row comes last and the two single bricks below it
    // come first.
    EXPECT_EQ(FiguresViredOdeza::RawFigurePresets()[14].BrickCells(),
              (std::vector<Vector2Int>{{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(FiguresViredOdeza::RawFigurePresets()[9].BrickCells(),  // ".##" over "##."
              (std::vector<Vector2Int>{{0, 0}, {1, 0}, {1, 1}, {2, 1}}));
}

TEST(FiguresCatalogue, DiagonalShapesTouchOnlyAtCorners) {
    for (const int raw : {15, 16}) {
        const auto cells = FiguresViredOdeza::RawFigurePresets()[raw].BrickCells();
        for (const Vector2Int a : cells) {
            for (const Vector2Int b : cells) {
                // A distance of 1 means a shared side. Diagonal neighbours give 1 + 1 = 2 and a
                // cell against itself gives 0, so neither trips the check.
                EXPECT_NE(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1) << raw;
            }
        }
    }
}

TEST(FiguresCatalogue, PresetsCoverEveryShapeOnceInTheirGroups) {
    // The outer position is the group and the inner one the preset's index in it, holding the raw
    // figure. The sizes 1, 8, 6 and 2 add up to the 17 shapes.
    const std::vector<std::vector<int>> groups = {
        {0}, {4, 3, 13, 12, 6, 2, 5, 1}, {14, 11, 8, 7, 9, 10}, {15, 16}};
    const std::vector<int> weights = {10, 8, 8, 5, 5, 6, 3, 1, 1, 8, 5, 6, 6, 5, 4, 1, 1};
    std::vector<std::vector<int>> found(groups.size());
    std::set<int> raws;
    for (int i = 0; i < FiguresViredOdeza::FigurePresetCount; ++i) {
        const FigurePresetData& preset = FiguresViredOdeza::FigurePresets()[i];
        // This has to stop the test, because the group is used as an index into the four lists
        // right after it.
        ASSERT_LT(preset.GroupIndex, 4);
        // The size before the push is the number of earlier presets in the group, so indexes must
        // run from 0 without gaps in table order.
        EXPECT_EQ(preset.Index, static_cast<int>(found[preset.GroupIndex].size())) << i;
        EXPECT_EQ(preset.Weight, weights[i]) << i;
        found[preset.GroupIndex].push_back(preset.RawFigureIndex);
        raws.insert(preset.RawFigureIndex);
    }
    EXPECT_EQ(found, groups);
    EXPECT_EQ(raws.size(), 17u);
    // A key joins group and index: preset 3 follows the single entry of group 0 and two of group
    // 1, which gives "1_2".
    EXPECT_EQ(FiguresViredOdeza::FigurePresets()[3].Key(), "1_2");
    EXPECT_EQ(FiguresViredOdeza::FigurePresets()[16].Key(), "3_1");
}

TEST(FiguresCatalogue, TutorialStepOneBoardLeavesColumnTwoOpen) {
    // Laid on the board at (x = column, y = 7 - row).
    const TutorialBoard& board = FiguresViredOdeza::TutorialBoards()[1];
    const int numbers[] = {1, 2, 0, 4, 5, 6, 8, 9};
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            // Rows y = 3 to 5 are table rows 4 down to 2. Each lacks only column 2, so an upright
            // figure of three completes them all.
            const int expected = (y >= 3 && y <= 5) ? numbers[x] : 0;
            EXPECT_EQ(board[kBoardSize - 1 - y][x], expected) << x << "," << y;
        }
    }
}

// Each step's demonstrated drop, centred on its target, completes exactly the lines it asks for.
TEST(FiguresCatalogue, TutorialDropsCompleteTheirLineCrashThreshold) {
    const auto& steps = FiguresViredOdeza::TutorialPresets();
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_EQ(FiguresViredOdeza::TutorialBoards().size(), 3u);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const TutorialFigureData& data = steps[step];
        ASSERT_EQ(data.RawFigureIndices.size(), 3u);
        ASSERT_EQ(data.Rotations.size(), 3u);
        EXPECT_EQ(data.RawFigureIndices[0], -1);
        EXPECT_EQ(data.RawFigureIndices[2], -1);

        // Any number other than 0 counts as a brick; table row 0 goes to y = 7.
        BoardBits board = 0;
        const TutorialBoard& numbers = FiguresViredOdeza::TutorialBoards()[step];
        for (int row = 0; row < kBoardSize; ++row) {
            for (int column = 0; column < kBoardSize; ++column) {
                if (numbers[row][column] != 0)
                    board |= CellBit(column, kBoardSize - 1 - row);
            }
        }
        const TurnedShape& shape =
            GetTurnedShape({data.RawFigureIndices[1], QuarterTurnsOf(data.Rotations[1])});
        const float centreX = data.TargetIndices.x;
        // The target counts rows from the top as well, so it is flipped before use; it may lie
        // between cells, as 3.5 does.
        const float centreY = static_cast<float>(kBoardSize - 1) - data.TargetIndices.y;
        // Half the figure's extent leads from the centre to the lowest corner. For the 2 x 2
        // square at 3.5 that is 3.5 - 0.5 = 3, and a width of 3 centred on 4 also starts at 3.
        const Vector2Int origin{static_cast<int>(centreX - (shape.width - 1) / 2.0f),
                                static_cast<int>(centreY - (shape.height - 1) / 2.0f)};
        // The base mask has the shape at the board's corner, so shifting by the origin's bit index
        // moves the whole figure there.
        const BoardBits drop = shape.baseMask << BitIndex(origin.x, origin.y);
        EXPECT_EQ(drop & board, BoardBits{0}) << "step " << step;
        EXPECT_EQ(GetCompleteLines(board | drop).Count(), data.LineCrashThreshold)
            << "step " << step;
        // No line may be full beforehand, or the count above would not be owed to the drop alone.
        EXPECT_EQ(GetCompleteLines(board).Count(), 0) << "step " << step;
    }
    EXPECT_EQ(steps[0].LineCrashThreshold, 3);
    EXPECT_EQ(steps[1].Rotations[1], 90.0f);
    EXPECT_EQ(steps[2].TargetIndices, (Engine::Vec2{3.5f, 3.5f}));
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
