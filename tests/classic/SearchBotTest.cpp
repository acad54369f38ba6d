/*
 * Checks the search bot from two sides: the board features it judges positions by, and the moves
 * it makes. The features are compared with counts done by hand on small pictures. The moves are
 * tested on random boards and trays, where WholeTrayFits tries every order and every cell to find
 * out whether the tray can be placed, and the bot then has to match that answer. Fixed seeds make
 * a failing round repeatable.
 */
#include <gtest/gtest.h>

#include <random>

#include "ClassicGameFixture.h"
#include "classic/simulation/SearchPolicy.h"
#include "core/FiguresViredOdeza.h"
#include "core/board/TurnedShapes.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

TEST(SearchBotFeatures, EachFeatureCountsWhatItNames) {
    struct Case {
        const char* name;
        BoardPicture board;
        // A hole is a free cell with no free neighbour, roughness counts neighbouring pairs of one
        // free and one taken cell, and nearLines counts incomplete rows and columns with few cells
        // left. In the picture with two free neighbours, the row missing two cells and the two
        // columns missing one each give 3.
        int holes, roughness, nearLines;
    };
    const Case cases[] = {
        {"empty board",
         {"........", "........", "........", "........", "........", "........", "........",
          "........"},
         0,
         0,
         0},
        {"one free cell in a corner: the walls are no edges",
         {"########", "########", "########", "########", "########", "########", "########",
          ".#######"},
         1,
         2,
         2},
        // Bits 7 and 8 lie side by side in the word but not on the board: a shift that forgets
        // the column's end would make these two neighbours.
        {"top of one column, bottom of the next",
         {".#######", "########", "########", "########", "########", "########", "########",
          "#.######"},
         2,
         5,
         4},
        {"two free neighbours are no hole",
         {"########", "########", "########", "########", "###..###", "########", "########",
          "########"},
         0,
         6,
         3},
        {"a checker: every free cell a hole, every pair an edge",
         {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
          ".#.#.#.#"},
         32,
         2 * 7 * 8,
         0},
        {"a full column",
         {".......#", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#",
          ".......#"},
         0,
         8,
         0},
    };
    // Two numbers need a word. In the checker all neighbours differ: 7 pairs in each of 8 rows,
    // and as many in the columns, make 112. The full column scores 0 near lines because a complete
    // line is no longer a near one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardBits board = BitsFrom(c.board);
        const BoardFeatures features = BoardFeatures::Of(board);
        EXPECT_EQ(features.freeCells, 64 - std::popcount(board));
        EXPECT_EQ(features.room, GreedyPolicy::Room(board));
        EXPECT_EQ(features.holes, c.holes);
        EXPECT_EQ(features.roughness, c.roughness);
        EXPECT_EQ(features.nearLines, c.nearLines);
    }
}

TEST(SearchBotFeatures, WithTheSameCellsTakenAHoleOrARaggedEdgeIsWorthLess) {
    // Both boards of each pair have the same number of bricks, 16 here and 15 below, so the free
    // cell count cannot decide the comparison.
    const BoardBits flat = BitsFrom({"........", "........", "........", "........", "........",
                                     "........", "########", "########"});
    const BoardBits ragged = BitsFrom({"........", "........", "........", "........", "........",
                                       "#.#.#.#.", "#.#.#.#.", "########"});
    // The gap here opens upwards onto free cells; in walledIn it lies in the bottom row under a
    // full one and is a hole.
    const BoardBits open = BitsFrom({"........", "........", "........", "........", "........",
                                     "........", "###.####", "########"});
    const BoardBits walledIn = BitsFrom({"........", "........", "........", "........", "........",
                                         "........", "########", "###.####"});
    EXPECT_GT(BoardFeatures::Of(flat).Value(), BoardFeatures::Of(ragged).Value());
    EXPECT_GT(BoardFeatures::Of(open).Value(), BoardFeatures::Of(walledIn).Value());
}

// Places the figure and clears the lines it completes, as the game does.
BoardBits Play(BoardBits board, BoardBits mask) {
    const BoardBits placed = board | mask;
    // Rows and columns are found on the same full picture and removed together, so a row and a
    // column that cross both go, although they share a cell.
    return placed & ~GetCompleteLines(placed).cells;
}

// Whether some order of the tray's figures, on some cells, places them all.
bool WholeTrayFits(BoardBits board, std::vector<SlotShape> slots) {
    // Stays true if every slot is empty, which ends the recursion: nothing is left to place.
    bool fits = true;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].Empty())
            continue;
        // From here on only a placement that works out to the end can make it true again.
        fits = false;
        SlotShape shape = slots[slot];
        // The slot is emptied before going deeper, so the inner calls place the remaining figures
        // only. The list is this call's own copy, which leaves the caller's tray alone.
        slots[slot] = {};
        ForEachFit(shape, board, [&](Vector2Int, BoardBits mask) {
            fits = fits || WholeTrayFits(Play(board, mask), slots);
        });
        // Put back so that the next slot can be tried as the first figure with the whole tray in
        // hand. The order matters, since a cleared line may make room for a figure that did not
        // fit before.
        slots[slot] = shape;
        if (fits)
            return true;
    }
    return fits;
}

SlotShape RandomShape(std::mt19937& random) {
    // The distributions include both ends, hence the - 1. Inside braces the two draws happen from
    // left to right, so a seed gives the same shapes in the same order.
    const TurnedShape& turned = GetTurnedShape(
        {std::uniform_int_distribution<int>(0, FiguresViredOdeza::RawFigureCount - 1)(random),
         std::uniform_int_distribution<int>(0, 3)(random)});
    // Only the first brickCount entries of the cell array belong to the shape.
    return ShapeFromCells({turned.cells.begin(), turned.cells.begin() + turned.brickCount});
}

// Boards from sparse to nearly full, with no line left complete, as play leaves them.
BoardBits RandomBoard(std::mt19937& random) {
    // The share of taken cells is drawn once per board, so the boards differ in density and not
    // just in pattern.
    const double taken = std::uniform_real_distribution<double>(0.2, 0.75)(random);
    std::bernoulli_distribution cell(taken);
    BoardBits board = 0;
    for (int bit = 0; bit < 64; ++bit) {
        if (cell(random))
            board |= BoardBits{1} << bit;
    }
    return board & ~GetCompleteLines(board).cells;
}

TEST(SearchBot, EveryMoveFitsAndTheFullSearchPlacesTheWholeTrayWheneverSomeOrderDoes) {
    std::mt19937 random(29);
    SearchPolicy full(SearchOptions{0});
    // Two bots with the same options: one compares separate instances, and asking beamed twice
    // shows that choosing leaves nothing behind that changes the next answer.
    SearchPolicy beamed, again;
    int traysThatFit = 0, traysThatDoNot = 0;
    for (int round = 0; round < 300; ++round) {
        TableView table{RandomBoard(random), {}};
        for (int slot = 0; slot < 3; ++slot)
            table.slots.push_back(RandomShape(random));
        // Worked out before the bot moves, because the loop below changes the table.
        const bool fits = WholeTrayFits(table.board, table.slots);
        (fits ? traysThatFit : traysThatDoNot)++;
        SCOPED_TRACE(testing::Message()
                     << "round " << round << ", board " << std::hex << table.board);

        const std::optional<Placement> beamedMove = beamed.Choose(table);
        EXPECT_EQ(beamedMove, again.Choose(table)) << "the same table, the same move";
        EXPECT_EQ(beamedMove, beamed.Choose(table)) << "and again from the same bot";

        int placed = 0;
        // Plays until the bot has no move. Each pass empties a slot, and choosing an empty one
        // stops the test, so there are at most three passes.
        for (std::optional<Placement> move = full.Choose(table); move; move = full.Choose(table)) {
            ASSERT_GE(move->slot, 0);
            ASSERT_LT(move->slot, 3);
            const SlotShape& shape = table.slots[move->slot];
            ASSERT_FALSE(shape.Empty()) << "a slot that was already played";
            // These bounds must hold before the mask is shifted. Bits run up a column and on into
            // the next, so a figure of height 3 at y = 6 would set bit 8, the bottom of the next
            // column, instead of leaving the board.
            ASSERT_LE(move->origin.x + shape.width, kBoardSize);
            ASSERT_LE(move->origin.y + shape.height, kBoardSize);
            const BoardBits mask = shape.mask << BitIndex(move->origin.x, move->origin.y);
            ASSERT_EQ(mask & table.board, BoardBits{0}) << "the figure lands on bricks";
            table.board = Play(table.board, mask);
            table.slots[move->slot] = {};
            ++placed;
        }
        // Looks for a fit for the slots still filled, on the board as the bot left it.
        bool anyFits = false;
        ForEachPlacement(table, [&](const Placement&, BoardBits) { anyFits = true; });
        EXPECT_FALSE(anyFits) << "the bot gave up while a figure still fit";
        // Binds the bot only where a full placement exists; in the other rounds it may stop
        // earlier, provided nothing more fits.
        EXPECT_TRUE(!fits || placed == 3) << "placed " << placed << " of a tray that fits whole";
    }
    // The sample holds both kinds of tray, or the test above proves little.
    EXPECT_GT(traysThatFit, 50);
    EXPECT_GT(traysThatDoNot, 10);
}

TEST(SearchBot, NothingToChooseOnAFullBoardOrAnEmptyTray) {
    SearchPolicy search;
    // Even a single brick has no place on a full board; the second call has all the room but no
    // figure.
    EXPECT_FALSE(search.Choose({kFullBoard, {ShapeFromCells({{0, 0}})}}));
    EXPECT_FALSE(search.Choose({0, {{}, {}, {}}}));
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
