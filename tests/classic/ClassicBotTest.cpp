/*
 * Checks how the bot reads the table, how its finger drops figures and how its policies choose
 * moves. The tests on the game fixture go through the scene: ReadTable turns the slots' bricks
 * into cells and bit masks, a Placement is picked from them, and the finger carries it out. The
 * plain tests need no scene and hand tables built from pictures and cell lists straight to
 * ForEachPlacement or a policy. Both rest on one convention: a slot's mask describes the shape at
 * the board's origin, and shifting it by BitIndex moves it to its place.
 */
#include <gtest/gtest.h>

#include "ClassicGameFixture.h"
#include "classic/simulation/BotPolicy.h"
#include "core/board/TurnedShapes.h"
#include "core/figures/SpawnFigure.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

using Result = BotFinger::Result;

TableView OneSlot(BoardBits board, std::vector<Vector2Int> cells) {
    return TableView{board, {ShapeFromCells(cells)}};
}

// The saved figure only gets a game under way; its slot is then refilled by hand for each shape
// and quarter turn. The expected cells come from the turned-shape table, of which only the first
// `brickCount` entries belong to the shape.
TEST_F(ClassicGameTest, TheBotReadsEveryShapeInEveryRotationAsTheBoardTestsTurnIt) {
    SavedGame saved;
    saved.figures = {0, -1, -1};
    saved.colors = {1, 0, 0};
    Resume(saved);
    FigureController& slot = *game->figureControllers[0];
    for (int raw = 0; raw < FiguresViredOdeza::RawFigureCount; ++raw) {
        for (int turns = 0; turns < 4; ++turns) {
            SCOPED_TRACE(testing::Message() << "shape " << raw << ", " << turns * 90 << " degrees");
            slot.ClearAllBrick();
            SpawnFigure(slot, game->brickTemplate, raw, static_cast<float>(turns * 90), 2);
            const TurnedShape& turned = GetTurnedShape({raw, turns});
            const std::vector<Vector2Int> expected(turned.cells.begin(),
                                                   turned.cells.begin() + turned.brickCount);
            const SlotShape seen = ReadTable(*game).slots[0];
            EXPECT_EQ(seen.cells, ShapeFromCells(expected).cells);
            EXPECT_EQ(seen.mask, turned.baseMask);
        }
    }
}

TEST_F(ClassicGameTest, TheFingerPutsEveryShapeWhereItWasAimed) {
    SavedGame saved;
    saved.figures = {0, -1, -1};
    saved.colors = {1, 0, 0};
    Resume(saved);
    FigureController& slot = *game->figureControllers[0];
    for (int raw = 1; raw < FiguresViredOdeza::RawFigureCount; ++raw) {
        // One rotation per shape, varied by its number: shape 5 gives 5 % 4 = 1, a turn of 90
        // degrees.
        const int turns = raw % 4;
        SCOPED_TRACE(testing::Message() << "shape " << raw << ", " << turns * 90 << " degrees");
        slot.ClearAllBrick();
        SpawnFigure(slot, game->brickTemplate, raw, static_cast<float>(turns * 90), 2);
        // SpawnFigure changes only the bricks on show. The tray record must be told the same shape
        // and rotation, because a drop is refused when the record does not describe the figure in
        // the slot.
        game->SetTraySlot(0, raw, static_cast<float>(turns * 90));
        const SlotShape shape = ReadTable(*game).slots[0];
        const Vector2Int origin{1, 2};
        ASSERT_EQ(Drop(0, origin), Result::Accepted);
        // The comparison is with the whole board, so it holds only if the board was empty before
        // the drop and no other cell was touched.
        EXPECT_EQ(Board(), shape.mask << BitIndex(origin.x, origin.y));
        game->ClearBoard();  // for the next shape
        world->RunFrame();
    }
}

// The bot runs read the table from the model: it must be the one the screen shows, move for
// move, through the waves of whole games and the tutorial before them.
TEST_F(ClassicGameTest, TheModelsTableIsTheOneOnScreenAtEveryMove) {
    GreedyPolicy policy;
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {  // the first is a new player's, the tutorial first
            RestartProcess();
            // The stored game is marked as over and past the tutorial, so StartGame begins a new
            // game instead of resuming one.
            StoreFinishedTutorial(round);
        }
        StartGame();
        // The limit counts passes, not accepted drops: a pass that only waits a frame for the next
        // figure uses one up too, so the loop ends even if no figure ever comes.
        for (int drop = 0; drop < 300 && !State().IsGameOver(); ++drop) {
            const TableView shown = ReadTable(*game);
            const TableView modelled = ReadTable(game->Model());
            ASSERT_EQ(modelled.board, shown.board) << "drop " << drop;
            // The sizes are asserted before the loop, which indexes both lists by the same slot.
            ASSERT_EQ(modelled.slots.size(), shown.slots.size());
            for (std::size_t slot = 0; slot < shown.slots.size(); ++slot) {
                ASSERT_EQ(modelled.slots[slot].cells, shown.slots[slot].cells)
                    << "drop " << drop << ", slot " << slot;
                ASSERT_EQ(modelled.slots[slot].mask, shown.slots[slot].mask);
            }
            const std::optional<Placement> move = policy.Choose(shown);
            if (!move) {
                world->RunFrame();  // a lesson's next figure comes a moment later
                continue;
            }
            finger->Drop(*move, shown.slots[move->slot]);
        }
    }
}

TEST(ClassicBotPolicy, PlacementsAreEveryPlaceTheFigureFits) {
    int count = 0;
    ForEachPlacement(OneSlot(0, {{0, 0}, {1, 0}}), [&](const Placement&, BoardBits) { ++count; });
    // A flat pair can start at x 0 to 6 in each of the 8 rows, which makes 56 places.
    EXPECT_EQ(count, 7 * 8);
    count = 0;
    // Only (5, 6) is free, so there is one place, and the mask passed to the callback is already
    // shifted there.
    ForEachPlacement(OneSlot(~CellBit(5, 6), {{0, 0}}), [&](const Placement& move, BoardBits mask) {
        ++count;
        EXPECT_EQ(move.origin, (Vector2Int{5, 6}));
        EXPECT_EQ(mask, CellBit(5, 6));
    });
    EXPECT_EQ(count, 1);
}

TEST(ClassicBotPolicy, GreedyTakesTheMoveThatClearsMostLines) {
    const BoardBits board = BitsFrom({"........", "........", "........", "........", "........",
                                      "#.######", "..######", "..######"});
    TableView table{board,
                    {ShapeFromCells({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), ShapeFromCells({{0, 0}})}};
    GreedyPolicy greedy;
    // The square at (0, 0) fills the gaps of the two bottom rows and clears both; the single cell
    // can clear only one row, at (1, 2).
    EXPECT_EQ(greedy.Choose(table), (Placement{0, {0, 0}}));
    // An empty shape stands for a used slot. The policy must pass over it and still report the
    // other figure as slot 1.
    table.slots[0] = {};
    EXPECT_EQ(greedy.Choose(table), (Placement{1, {1, 2}}));
}

TEST(ClassicBotPolicy, GreedyKeepsRoomWhenNoMoveClears) {
    // A square in a corner leaves more room for big shapes than one in the middle.
    GreedyPolicy greedy;
    const std::optional<Placement> move =
        greedy.Choose(OneSlot(0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    ASSERT_TRUE(move);
    // A square two cells wide has origins from 0 to 6, so 0 and 6 are the two edges. Any of the
    // four corners is accepted, which keeps the test free of how ties are broken.
    EXPECT_TRUE((move->origin.x == 0 || move->origin.x == 6) &&
                (move->origin.y == 0 || move->origin.y == 6));
    EXPECT_EQ(GreedyPolicy::Room(0), 3 * 36 + 49 + 4 * 8 + 4 * 8);
    EXPECT_EQ(GreedyPolicy::Room(kFullBoard), 0);
}

TEST(ClassicBotPolicy, RandomPicksOnlyFittingMovesAndRepeatsWithItsSeed) {
    const BoardBits board = BitsFrom({"########", "########", "##..####", "##..####", "########",
                                      "########", "......##", "########"});
    const TableView table{board,
                          {ShapeFromCells({{0, 0}, {1, 0}}), {}, ShapeFromCells({{0, 0}, {0, 1}})}};
    // Two policies with one seed must agree call by call, so each is asked exactly once per pass.
    // The board offers nine moves: seven for the flat pair in slot 0 and two for the upright pair
    // in slot 2.
    RandomPolicy first(42), second(42);
    for (int i = 0; i < 50; ++i) {
        const std::optional<Placement> move = first.Choose(table);
        ASSERT_TRUE(move);
        EXPECT_EQ(move, second.Choose(table));
        const BoardBits mask = table.slots[move->slot].mask
                               << BitIndex(move->origin.x, move->origin.y);
        EXPECT_EQ(mask & board, BoardBits{0});
        EXPECT_NE(move->slot, 1);
    }
    EXPECT_FALSE(first.Choose({kFullBoard, {ShapeFromCells({{0, 0}})}}));
}

TEST(ClassicBotPolicy, PoliciesAreMadeByName) {
    EXPECT_NE(MakePolicy("random", 1), nullptr);
    EXPECT_NE(MakePolicy("greedy", 1), nullptr);
    EXPECT_NE(MakePolicy("search", 1), nullptr);
    // An unknown name gives a null pointer, so a caller has to check the result before using it.
    EXPECT_EQ(MakePolicy("clairvoyant", 1), nullptr);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
