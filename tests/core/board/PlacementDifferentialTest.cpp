// The mask tests against the literal ones on brick positions: identical answers on many random
// boards, for every catalogue shape in every rotation.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/FiguresViredOdeza.h"
#include "core/board/PlacementTests.h"
#include "core/board/TurnedShapes.h"
#include "core/reference/LiteralPlacementTests.h"
#include "core/reference/RandomBoards.h"

namespace PuzzleGame::Gameplay {
namespace {

using PuzzleViredOdeza::FiguresViredOdeza;

// Sixteen digits with leading zeros keep boards the same width, and each pair of digits is one
// column, column 7 leftmost. The text needs 2 + 16 characters and a terminator, 19 of the 24
// bytes.
std::string Hex(BoardBits board) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(board));
    return text;
}

// Names the failing case by its catalogue index and its turn in degrees, so three quarter turns
// read as 270. It is streamed into assertions, which evaluate it just when they fail.
std::string Describe(BoardBits board, TurnedShapeId shape) {
    return "board " + Hex(board) + ", raw " + std::to_string(shape.rawIndex) + " turned " +
           std::to_string(shape.quarterTurns * 90);
}

// How many runs of empty cells the line has, walking it cell by cell.
int GapRuns(BoardBits board, FocusedArea line) {
    int runs = 0;
    bool previousEmpty = false;
    for (int k = 0; k < kBoardSize; ++k) {
        // A row keeps y fixed and walks x; a column keeps x fixed and walks y.
        const bool empty = line.orientation == LineOrientation::Row
                               ? (board & CellBit(k, line.index)) == 0
                               : (board & CellBit(line.index, k)) == 0;
        runs += empty && !previousEmpty ? 1 : 0;
        previousEmpty = empty;
    }
    return runs;
}

// The literal side works on a grid of cells and on brick positions, built once per board and
// per shape rather than for every question.
class PlacementDifferential : public ::testing::Test {
protected:
    // The callback must return void, because a failed ASSERT inside it leaves with a bare return.
    // That ends this one call, and the walk goes on with the next shape. The callback is used many
    // times, so it is called as an lvalue and never forwarded.
    template <class F>
    void ForEveryShape(F&& check) {
        for (int raw = 0; raw < FiguresViredOdeza::RawFigureCount; ++raw) {
            for (int turns = 0; turns < 4; ++turns) {
                const TurnedShapeId shape{raw, turns};
                check(shape, Reference::BuildLiteralFigure(shape));
            }
        }
    }

    // Random fillings and boards with nearly full lines, alternately.
    BoardBits NextBoard(int i) {
        // The index picks the kind of board and nothing else; the content comes from the shared
        // generator, so it depends on how many boards were drawn before.
        return i % 2 == 0 ? Reference::RandomBoard(random_)
                          : Reference::NearlyFullLinesBoard(random_);
    }

    // The framework builds a new fixture for each test, so each starts from this seed again and
    // its boards do not depend on which other tests ran.
    std::mt19937_64 random_{20240611};
    MaskPlacementTests fast_;
};

TEST_F(PlacementDifferential, EveryAnchorOnEveryCellGivesTheSameAnswer) {
    int fits = 0, refusals = 0;
    for (int i = 0; i < 150; ++i) {
        const BoardBits board = NextBoard(i);
        const Reference::LiteralBoard grid(board);
        ForEveryShape([&](TurnedShapeId shape, const Reference::LiteralFigure& figure) {
            // The brick count of the mask side bounds the anchor loop, which then indexes the
            // literal figure's positions, so the sizes have to agree before any anchor is tried.
            const int bricks = GetTurnedShape(shape).brickCount;
            ASSERT_EQ(bricks, static_cast<int>(figure.positions.size()));
            for (int x = 0; x < kBoardSize; ++x) {
                for (int y = 0; y < kBoardSize; ++y) {
                    const bool anyAnchor = fast_.IsCanPlaceFigure(board, shape, {x, y});
                    ASSERT_EQ(anyAnchor, Reference::IsCanPlaceFigure(grid, x, y, figure))
                        << Describe(board, shape) << " at " << x << "," << y;
                    // An anchor is a brick's index, and both sides must number the bricks alike.
                    // The mask side takes the index itself, the literal side the turned position
                    // of that brick.
                    for (int anchor = 0; anchor < bricks; ++anchor) {
                        const bool fit =
                            fast_.IsCanPlaceFigureWithAnchor(board, shape, anchor, {x, y});
                        const Engine::Vec2 anchorPosition =
                            Reference::TurnedPosition(figure, anchor);
                        ASSERT_EQ(fit, Reference::IsCanPlaceFigureWithAnchor(grid, anchorPosition,
                                                                             x, y, figure))
                            << Describe(board, shape) << " anchor " << anchor << " at " << x << ","
                            << y;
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
    // Each shape yields one answer per board here, not one per cell and anchor, so more boards are
    // drawn and the floors below are lower than in the test above.
    int fits = 0, refusals = 0;
    for (int i = 0; i < 400; ++i) {
        const BoardBits board = NextBoard(i);
        const Reference::LiteralBoard grid(board);
        ForEveryShape([&](TurnedShapeId shape, const Reference::LiteralFigure& figure) {
            const bool fit = fast_.IsCanPlaceFigure(board, shape);
            ASSERT_EQ(fit, Reference::IsCanPlaceFigure(grid, figure)) << Describe(board, shape);
            (fit ? fits : refusals) += 1;
        });
    }
    EXPECT_GT(fits, 1000);
    EXPECT_GT(refusals, 1000);
}

// The other tests hand the literal functions a ready grid and figure. This one passes the same
// board bits and shape ids to both sides, so it covers the literal side's conversion from them,
// with few boards and one sample cell per question.
TEST_F(PlacementDifferential, TheLiteralSideAnswersTheSameBehindTheDealersInterface) {
    const Reference::LiteralPlacementTests literal;
    for (int i = 0; i < 20; ++i) {
        const BoardBits board = NextBoard(i);
        ForEveryShape([&](TurnedShapeId shape, const Reference::LiteralFigure&) {
            ASSERT_EQ(fast_.IsCanPlaceFigure(board, shape), literal.IsCanPlaceFigure(board, shape));
            ASSERT_EQ(fast_.IsCanPlaceFigure(board, shape, {3, 4}),
                      literal.IsCanPlaceFigure(board, shape, {3, 4}));
            ASSERT_EQ(fast_.IsCanPlaceFigureWithAnchor(board, shape, 0, {5, 1}),
                      literal.IsCanPlaceFigureWithAnchor(board, shape, 0, {5, 1}));
            // The targets come from the mask side for both answers, and the two target lists are
            // compared with each other once per board, after the shapes.
            for (const FocusedArea area : fast_.GetFocusedAreaForCompleteLine(board)) {
                ASSERT_EQ(fast_.IsCanLineCompleteFigure(board, area, shape),
                          literal.IsCanLineCompleteFigure(board, area, shape));
            }
        });
        ASSERT_EQ(fast_.GetFocusedAreaForCompleteLine(board),
                  literal.GetFocusedAreaForCompleteLine(board));
    }
    // An orientation that is neither row nor column has to be refused with an exception, not
    // answered as one of the two.
    EXPECT_THROW(literal.IsCanLineCompleteFigure(0, {0, static_cast<LineOrientation>(2)}, {0, 0}),
                 std::invalid_argument);
}

TEST_F(PlacementDifferential, FocusedAreasAreTheSameInTheSameOrder) {
    int areas = 0;
    for (int i = 0; i < 4000; ++i) {
        const BoardBits board = NextBoard(i);
        const auto found = fast_.GetFocusedAreaForCompleteLine(board);
        // Vector equality includes order, so the same areas listed differently would fail.
        ASSERT_EQ(found, Reference::GetFocusedAreaForCompleteLine(Reference::LiteralBoard(board)))
            << "board " << Hex(board);
        areas += static_cast<int>(found.size());
    }
    // Two empty lists are equal as well, so the total shows that enough boards really had areas to
    // compare.
    EXPECT_GT(areas, 2000);
}

TEST_F(PlacementDifferential, LineCompletionGivesTheSameAnswerOnEveryLine) {
    int completions = 0, refusals = 0;
    for (int i = 0; i < 150; ++i) {
        const BoardBits board = NextBoard(i);
        const Reference::LiteralBoard grid(board);
        // All 16 lines are asked about, including full ones, empty ones and those with several
        // gaps, not just the lines that GetFocusedAreaForCompleteLine would offer.
        for (const LineOrientation orientation : {LineOrientation::Row, LineOrientation::Column}) {
            for (int index = 0; index < kBoardSize; ++index) {
                const FocusedArea line{index, orientation};
                ForEveryShape([&](TurnedShapeId shape, const Reference::LiteralFigure& figure) {
                    const bool completes = fast_.IsCanLineCompleteFigure(board, line, shape);
                    ASSERT_EQ(completes, Reference::IsCanLineCompleteFigure(grid, line, figure))
                        << Describe(board, shape) << " line " << index << "/"
                        << static_cast<int>(orientation);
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
        // Draws directly from the generator of nearly full lines, skipping the alternation in
        // NextBoard, since the questions here concern just the lines reported as targets and a
        // board without any would add nothing.
        const BoardBits board = Reference::NearlyFullLinesBoard(random_);
        const Reference::LiteralBoard grid(board);
        for (const FocusedArea area : fast_.GetFocusedAreaForCompleteLine(board)) {
            ForEveryShape([&](TurnedShapeId shape, const Reference::LiteralFigure& figure) {
                const bool completes = fast_.IsCanLineCompleteFigure(board, area, shape);
                ASSERT_EQ(completes, Reference::IsCanLineCompleteFigure(grid, area, figure))
                    << Describe(board, shape) << " target " << area.index << "/"
                    << static_cast<int>(area.orientation);
                completions += completes ? 1 : 0;
            });
        }
    }
    EXPECT_GT(completions, 1000);
}

// The questions about every shape at once, answered on the masks, against the literal tests
// asked one shape at a time: on every line, whether its gaps are one run or several.
TEST_F(PlacementDifferential, EveryShapeAtOnceGivesTheSameAnswers) {
    const Reference::LiteralPlacementTests literal;
    // Rows 0 to 7 come first, then columns 0 to 7, so entry 10 is column 2. The result for
    // lines[l] is expected at completers[l].
    std::vector<FocusedArea> lines;
    for (const LineOrientation orientation : {LineOrientation::Row, LineOrientation::Column}) {
        for (int index = 0; index < kBoardSize; ++index)
            lines.push_back({index, orientation});
    }
    int runs = 0, scattered = 0;
    for (int i = 0; i < 600; ++i) {
        const BoardBits board = NextBoard(i);
        ASSERT_EQ(fast_.FittingShapes(board), literal.FittingShapes(board)) << Hex(board);
        // Every line at once, and the dealer's targets alone, which it asks about together.
        const LineCompleters completers = fast_.LineCompletingShapes(board, lines);
        ASSERT_EQ(completers, literal.LineCompletingShapes(board, lines)) << Hex(board);
        // Ties the batch answer to the single-shape question on the mask side, so the two ways of
        // asking cannot drift apart. GapRuns then sorts the line by kind; a full line has 0 runs
        // and falls under scattered.
        for (std::size_t l = 0; l < lines.size(); ++l) {
            ForEveryShape([&](TurnedShapeId shape, const Reference::LiteralFigure&) {
                ASSERT_EQ(completers[l].Contains(shape),
                          fast_.IsCanLineCompleteFigure(board, lines[l], shape));
            });
            (GapRuns(board, lines[l]) == 1 ? runs : scattered) += 1;
        }
        // A list of another length and order than the 16 lines checks that results follow the list
        // passed in rather than fixed line numbers.
        const std::vector<FocusedArea> targets = fast_.GetFocusedAreaForCompleteLine(board);
        ASSERT_EQ(fast_.LineCompletingShapes(board, targets),
                  literal.LineCompletingShapes(board, targets))
            << Hex(board);
    }
    // The masks answer a line of one run by its own path; both kinds must have come up often.
    EXPECT_GT(runs, 1000);
    // Together the two counters reach 600 * 16 = 9600, so these floors ask that neither kind is
    // rare.
    EXPECT_GT(scattered, 1000);
    // The bad line is a named variable because the span below merely points at it.
    const FocusedArea badLine{0, static_cast<LineOrientation>(2)};
    EXPECT_THROW(fast_.LineCompletingShapes(0, std::span(&badLine, 1)), std::invalid_argument);
    lines.push_back(lines.front());  // more lines than a board has
    // The list now has 17 entries, the first row twice. It must be refused for its length, since
    // each entry is a valid line by itself.
    EXPECT_THROW(fast_.LineCompletingShapes(0, lines), std::invalid_argument);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
