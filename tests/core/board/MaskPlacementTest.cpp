/*
 * Checks the answers of MaskPlacementTests on boards small enough to verify by eye. One group asks
 * whether a turned shape fits anywhere, on a given cell, or with a given brick on that cell; the
 * other asks whether a single shape can fill every gap of a row or column. Shapes are named by raw
 * index and quarter turns, so the expected answers depend on the order of the shape catalogue.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/board/BoardPicture.h"
#include "core/board/PlacementTests.h"

namespace PuzzleGame::Gameplay {
namespace {

using Testing::BoardFromRows;

class MaskPlacement : public ::testing::Test {
protected:
    MaskPlacementTests tests_;
};

TEST_F(MaskPlacement, FitsOnlyWhereEveryBrickLandsOnAnEmptyCell) {
    const BoardBits board = BoardFromRows({
        "########",
        "########",
        "########",
        "########",
        "########",
        "########",
        "########",
        "##..####",
    });
    // The last string is y = 0, so the only free cells are (2, 0) and (3, 0): room for two bricks
    // side by side, none for two upright or three across.
    const TurnedShapeId across{1, 0}, upright{1, 1};
    EXPECT_TRUE(tests_.IsCanPlaceFigure(board, across));
    EXPECT_FALSE(tests_.IsCanPlaceFigure(board, upright));
    EXPECT_FALSE(tests_.IsCanPlaceFigure(board, TurnedShapeId{2, 0}));
    // Anchor 0 is the left brick and anchor 1 the right one, so these two calls describe the same
    // placement on x 2 and 3. With anchor 1 on (2, 0) the left brick would land on the taken cell
    // (1, 0).
    EXPECT_TRUE(tests_.IsCanPlaceFigureWithAnchor(board, across, 0, {2, 0}));
    EXPECT_TRUE(tests_.IsCanPlaceFigureWithAnchor(board, across, 1, {3, 0}));
    EXPECT_FALSE(tests_.IsCanPlaceFigureWithAnchor(board, across, 1, {2, 0}));
    EXPECT_TRUE(tests_.IsCanPlaceFigure(board, across, {3, 0}));  // with its right brick there
    // Without an anchor index any brick may land on the cell, but (4, 0) is itself taken.
    EXPECT_FALSE(tests_.IsCanPlaceFigure(board, across, {4, 0}));
    EXPECT_FALSE(tests_.IsCanPlaceFigure(kFullBoard, TurnedShapeId{0, 0}));
    EXPECT_TRUE(tests_.IsCanPlaceFigure(0, TurnedShapeId{13, 0}));
}

struct LineCase {
    const char* name;
    TurnedShapeId figure;
    bool completes;
};

// Row 0 is full but for three cells in the middle; (6, 1) above it is taken.
const BoardBits kRowWithGap = BoardFromRows({
    "........",
    "........",
    "........",
    "........",
    "........",
    "........",
    "......#.",
    "###...##",
});

class LineCompletion : public ::testing::TestWithParam<LineCase> {
protected:
    MaskPlacementTests tests_;
};

// The gap is x 3 to 5 at y = 0, and one figure has to cover all three cells. The blocks manage it
// because the cells above the gap are free: the taken cell (6, 1) lies just outside.
TEST_P(LineCompletion, OfTheRowWithAThreeCellGap) {
    EXPECT_EQ(tests_.IsCanLineCompleteFigure(kRowWithGap, RowLine(0), GetParam().figure),
              GetParam().completes);
}

INSTANTIATE_TEST_SUITE_P(MaskPlacement, LineCompletion,
                         ::testing::Values(LineCase{"ThreeAcross", {2, 0}, true},
                                           LineCase{"ThreeUprightCoversOneCell", {2, 1}, false},
                                           LineCase{"TwoAcrossLeavesACell", {1, 0}, false},
                                           LineCase{"FiveAcrossHasNoRoomOnTheLine", {4, 0}, false},
                                           LineCase{"BentShapeWithItsFlatSideDown", {8, 0}, true},
                                           LineCase{
                                               "BentShapeUpsideDownReachesOneCell", {8, 2}, false},
                                           LineCase{"TwoByThreeBlock", {12, 0}, true},
                                           LineCase{"ThreeByThreeBlock", {13, 0}, true},
                                           LineCase{"BigCornerStandsOnOneCell", {14, 0}, false},
                                           LineCase{"SingleCell", {0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The missing cells are drawn in strings 3 and 4, which are (3, 4) and (3, 3). Two upright bricks
// cover both and two across only one; the square also needs a free neighbouring column, which this
// board has.
TEST_F(MaskPlacement, LineCompletionOfAColumnWalksUpwards) {
    const BoardBits board = BoardFromRows({
        "...#....",
        "...#....",
        "...#....",
        "........",
        "........",
        "...#....",
        "...#....",
        "...#....",
    });
    EXPECT_TRUE(tests_.IsCanLineCompleteFigure(board, ColumnLine(3), {1, 1}));   // two upright
    EXPECT_FALSE(tests_.IsCanLineCompleteFigure(board, ColumnLine(3), {1, 0}));  // two across
    EXPECT_TRUE(tests_.IsCanLineCompleteFigure(board, ColumnLine(3), {6, 0}));   // the square
    EXPECT_FALSE(
        tests_.IsCanLineCompleteFigure(board, ColumnLine(3), {2, 1}));  // three upright: no room
}

TEST_F(MaskPlacement, AFullLineCannotBeCompleted) {
    // With no gap left there is nothing to complete, even for a single brick and with the rest of
    // the board empty.
    EXPECT_FALSE(tests_.IsCanLineCompleteFigure(RowMask(2), RowLine(2), {0, 0}));
    EXPECT_FALSE(tests_.IsCanLineCompleteFigure(ColumnMask(5), ColumnLine(5), {0, 0}));
}

TEST_F(MaskPlacement, AnOrientationOtherThanRowOrColumnIsAnError) {
    // The casts make values that are neither Row nor Column; they have to be refused with an
    // exception, not answered with false.
    EXPECT_THROW(tests_.IsCanLineCompleteFigure(0, {0, static_cast<LineOrientation>(2)}, {0, 0}),
                 std::invalid_argument);
    EXPECT_THROW(tests_.IsCanLineCompleteFigure(0, {0, static_cast<LineOrientation>(-1)}, {0, 0}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
