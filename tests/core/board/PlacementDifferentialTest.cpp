// The mask tests against the literal ones on brick positions: identical answers on many random
// boards, for every catalogue shape in every rotation.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/FiguresViredOdeza.h"
#include "core/board/PlacementTests.h"
#include "core/board/TurnedShapes.h"
#include "core/reference/LiteralPlacementTests.h"
#include "core/reference/RandomBoards.h"

namespace PuzzleGame::Gameplay {
namespace {

using PuzzleViredOdeza::FiguresViredOdeza;

std::string Describe(BoardBits board, TurnedShapeId shape) {
    return "board 0x" + std::to_string(board) + ", raw " + std::to_string(shape.rawIndex) + " turned " +
           std::to_string(shape.quarterTurns * 90);
}

class PlacementDifferential : public ::testing::Test {
protected:
    template <class F>
    void ForEveryShape(F&& check) {
        for (int raw = 0; raw < FiguresViredOdeza::RawFigureCount; ++raw) {
            for (int turns = 0; turns < 4; ++turns) check(TurnedShapeId{raw, turns});
        }
    }

    // Random fillings and boards with nearly full lines, alternately.
    BoardBits NextBoard(int i) {
        return i % 2 == 0 ? Reference::RandomBoard(random_) : Reference::NearlyFullLinesBoard(random_);
    }

    std::mt19937_64 random_{20240611};
    MaskPlacementTests fast_;
    Reference::LiteralPlacementTests literal_;
};

TEST_F(PlacementDifferential, EveryAnchorOnEveryCellGivesTheSameAnswer) {
    int fits = 0, refusals = 0;
    for (int i = 0; i < 60; ++i) {
        const BoardBits board = NextBoard(i);
        ForEveryShape([&](TurnedShapeId shape) {
            const int bricks = GetTurnedShape(shape).brickCount;
            for (int x = 0; x < kBoardSize; ++x) {
                for (int y = 0; y < kBoardSize; ++y) {
                    const bool anyAnchor = fast_.IsCanPlaceFigure(board, shape, {x, y});
                    ASSERT_EQ(anyAnchor, literal_.IsCanPlaceFigure(board, shape, {x, y}))
                        << Describe(board, shape) << " at " << x << "," << y;
                    for (int anchor = 0; anchor < bricks; ++anchor) {
                        const bool fit = fast_.IsCanPlaceFigureWithAnchor(board, shape, anchor, {x, y});
                        ASSERT_EQ(fit, literal_.IsCanPlaceFigureWithAnchor(board, shape, anchor, {x, y}))
                            << Describe(board, shape) << " anchor " << anchor << " at " << x << "," << y;
                        (fit ? fits : refusals) += 1;
                    }
                }
            }
        });
    }
    // Both answers must have come up often, or the comparison proved little.
    EXPECT_GT(fits, 10000);
    EXPECT_GT(refusals, 10000);
}

TEST_F(PlacementDifferential, FitsAnywhereGivesTheSameAnswer) {
    int fits = 0, refusals = 0;
    for (int i = 0; i < 400; ++i) {
        const BoardBits board = NextBoard(i);
        ForEveryShape([&](TurnedShapeId shape) {
            const bool fit = fast_.IsCanPlaceFigure(board, shape);
            ASSERT_EQ(fit, literal_.IsCanPlaceFigure(board, shape)) << Describe(board, shape);
            (fit ? fits : refusals) += 1;
        });
    }
    EXPECT_GT(fits, 1000);
    EXPECT_GT(refusals, 1000);
}

TEST_F(PlacementDifferential, FocusedAreasAreTheSameInTheSameOrder) {
    int areas = 0;
    for (int i = 0; i < 4000; ++i) {
        const BoardBits board = NextBoard(i);
        const auto found = fast_.GetFocusedAreaForCompleteLine(board);
        ASSERT_EQ(found, literal_.GetFocusedAreaForCompleteLine(board)) << "board 0x" << board;
        areas += static_cast<int>(found.size());
    }
    EXPECT_GT(areas, 2000);
}

TEST_F(PlacementDifferential, LineCompletionGivesTheSameAnswerOnEveryLine) {
    int completions = 0, refusals = 0;
    for (int i = 0; i < 60; ++i) {
        const BoardBits board = NextBoard(i);
        for (int orientation = 0; orientation < 2; ++orientation) {
            for (int index = 0; index < kBoardSize; ++index) {
                const FocusedArea line{index, orientation};
                ForEveryShape([&](TurnedShapeId shape) {
                    const bool completes = fast_.IsCanLineCompleteFigure(board, line, shape);
                    ASSERT_EQ(completes, literal_.IsCanLineCompleteFigure(board, line, shape))
                        << Describe(board, shape) << " line " << index << "/" << orientation;
                    (completes ? completions : refusals) += 1;
                });
            }
        }
    }
    EXPECT_GT(completions, 500);
    EXPECT_GT(refusals, 500);
}

TEST_F(PlacementDifferential, LineCompletionGivesTheSameAnswerOnTheDealersTargets) {
    int completions = 0;
    for (int i = 0; i < 1500; ++i) {
        const BoardBits board = Reference::NearlyFullLinesBoard(random_);
        for (const FocusedArea area : fast_.GetFocusedAreaForCompleteLine(board)) {
            ForEveryShape([&](TurnedShapeId shape) {
                const bool completes = fast_.IsCanLineCompleteFigure(board, area, shape);
                ASSERT_EQ(completes, literal_.IsCanLineCompleteFigure(board, area, shape))
                    << Describe(board, shape) << " target " << area.index << "/" << area.orientation;
                completions += completes ? 1 : 0;
            });
        }
    }
    EXPECT_GT(completions, 1000);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
