/*
 * Checks the board geometry and field queries that do not depend on a mode: turning world
 * positions into cells, fitting a figure, listing neighbours, reading occupancy, highlighting and
 * raising the end events. The fixture builds a board with round numbers, so expected cells can be
 * worked out by hand. Figures are made of loose bricks set at chosen world points, and blocked
 * cells are made by writing to the field directly. TryGetCoords gets the closest look, since it
 * rounds a figure as a whole and not brick by brick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/BaseGameController.h"
#include "core/CoreScene.h"
#include "platform/RectGeometry.h"

namespace PuzzleGame::Gameplay {
namespace {

// The board without a mode: an empty field to put bricks on.
class PlainBoard : public BaseGameController {
public:
    void StartGame() override { CreateField(); }
    void SaveGame() override {}
    void SaveGameState() override {}
};

// An 800 x 800 board in the middle of the canvas: cells of 100, cell (0, 0) from (140, 560).
class BaseGameControllerTest : public Testing::CoreScene {
protected:
    BaseGameControllerTest() {
        board_ = world_.CreateObject("Board")->AddComponent<PlainBoard>();
        board_->fieldTransform = MakeRect("Field", {800, 800});
        board_->brickTemplate = Template();
        board_->StartGame();
    }

    // Fractions are allowed and give points between centres: x = 2.5 gives 140 + 250 + 50 = 440,
    // halfway between the centres of columns 2 and 3 at 390 and 490.
    static Engine::Vec2 CellCentre(float x, float y) {
        return {140 + 100 * x + 50, 560 + 100 * y + 50};
    }

    // A figure's bricks with their pivots at these world points.
    std::vector<Brick*> FigureAt(const std::vector<Engine::Vec2>& points) {
        Engine::Object* figure = MakeRect("Figure", {400, 400});
        std::vector<Brick*> bricks;
        for (const Engine::Vec2 point : points) {
            NumberedBrick* brick = MakeBrick(figure);
            // The position is set in world space after parenting, so the figure's own place on the
            // canvas does not shift the brick.
            Engine::RectGeometry::SetWorldPosition(*brick->GetObject(), point);
            bricks.push_back(brick);
        }
        return bricks;
    }

    // Only the field entry matters for occupancy; the brick is not moved to the cell it blocks.
    void Occupy(int x, int y) { board_->field[x][y] = MakeBrick(board_->fieldTransform); }

    PlainBoard* board_;
};

TEST_F(BaseGameControllerTest, GeometryOfTheCells) {
    EXPECT_EQ(board_->GetBrickSize(), (Engine::Vec2{100, 100}));
    EXPECT_EQ(board_->GetWorldBrickSize(), (Engine::Vec2{100, 100}));
    // The result is the pivot's place inside the field: (2 + 0.5) * 100 and (3 + 0.5) * 100. With
    // the pivot at the top left it becomes (2 + 0) * 100 and (3 + 1) * 100.
    EXPECT_EQ(board_->GetBrickPosition({2, 3}), (Engine::Vec2{250, 350}));
    board_->brickTemplate.pivot = {0, 1};
    EXPECT_EQ(board_->GetBrickPosition({2, 3}), (Engine::Vec2{200, 400}));
    EXPECT_EQ(board_->BrickPositionToCoords(CellCentre(5, 6), {0.5f, 0.5f}), (Vector2Int{5, 6}));
    // The pivot is taken out before rounding, so a brick held by its lower left corner lands in
    // the same cell as one held by its centre.
    EXPECT_EQ(board_->BrickPositionToCoords({140, 560}, {0, 0}), (Vector2Int{0, 0}));
}

TEST_F(BaseGameControllerTest, AHalfwayPositionSnapsToTheEvenCell) {
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(board_->BrickPositionToCoords(CellCentre(2.5f, 3), {0.5f, 0.5f}), (Vector2Int{2, 3}));
    EXPECT_EQ(board_->BrickPositionToCoords(CellCentre(3.5f, 4.5f), {0.5f, 0.5f}),
              (Vector2Int{4, 4}));

    std::vector<Vector2Int> cells;
    // Rounded one by one, the bricks at 2.5 and 3.5 would land in columns 2 and 4 and tear the
    // figure apart. Only the corner is rounded, to 2, and the second brick follows one cell on.
    ASSERT_TRUE(board_->TryGetCoords(FigureAt({CellCentre(2.5f, 3), CellCentre(3.5f, 3)}), cells));
    EXPECT_EQ(cells, (std::vector<Vector2Int>{{2, 3}, {3, 3}}));
    // The opposite danger: rows 1.5 and 2.5 would both round to 2 and put two bricks in one cell.
    // The corner goes to row 2 and the upper brick to row 3.
    ASSERT_TRUE(
        board_->TryGetCoords(FigureAt({CellCentre(3.5f, 1.5f), CellCentre(3.5f, 2.5f)}), cells));
    EXPECT_EQ(cells, (std::vector<Vector2Int>{{4, 2}, {4, 3}}));
}

TEST_F(BaseGameControllerTest, TryGetCoordsMeasuresFromTheLowestCornerInBrickOrder) {
    // An upside-down corner listed top row first: the corner is the lowest x and lowest y.
    std::vector<Vector2Int> cells;
    // The lowest x is 4.2 and the lowest y 4.1, taken from different bricks, so the corner rounds
    // to (4, 4) although no brick lies there. The cells still come out in the order the bricks
    // were given.
    ASSERT_TRUE(board_->TryGetCoords(
        FigureAt({CellCentre(4.2f, 5.1f), CellCentre(5.2f, 5.1f), CellCentre(5.2f, 4.1f)}), cells));
    EXPECT_EQ(cells, (std::vector<Vector2Int>{{4, 5}, {5, 5}, {5, 4}}));
}

TEST_F(BaseGameControllerTest, TryGetCoordsPlacesEachBrickThroughItsOwnParents) {
    // Bricks under different boxes (one moved, one turned and shrunk) and one without a parent,
    // interleaved so that consecutive bricks change parent: each lands where its own chain of
    // parents puts it, as GetCoords finds it brick by brick.
    Engine::Object* moved = MakeRect("Moved", {400, 400});
    moved->Rect().anchoredPosition = {-300, 200};
    Engine::Object* turned = MakeRect("Turned", {400, 400});
    turned->Rect().rotation = 90;
    turned->Rect().scale = {0.5f, 0.5f};
    // Parents alternate, so a parent's transform carried over from the preceding brick would put
    // the next one in the wrong cell.
    const std::vector<std::pair<Engine::Object*, Vector2Int>> placed{
        {moved, {1, 5}}, {turned, {2, 5}}, {moved, {1, 6}}, {nullptr, {3, 5}}, {turned, {2, 6}}};
    std::vector<Brick*> bricks;
    for (const auto& [parent, cell] : placed) {
        NumberedBrick* brick = MakeBrick(parent);
        Engine::RectGeometry::SetWorldPosition(*brick->GetObject(), CellCentre(cell.x, cell.y));
        bricks.push_back(brick);
    }

    std::vector<Vector2Int> cells;
    ASSERT_TRUE(board_->TryGetCoords(bricks, cells));
    for (std::size_t k = 0; k < placed.size(); ++k) {
        EXPECT_EQ(cells[k], placed[k].second) << "brick " << k;
        EXPECT_EQ(board_->GetCoords(*bricks[k]), placed[k].second) << "brick " << k;
    }
}

TEST_F(BaseGameControllerTest, TryGetCoordsFailsAtTheFirstBlockedBrick) {
    Occupy(3, 3);
    std::vector<Vector2Int> cells;
    EXPECT_FALSE(board_->TryGetCoords(
        FigureAt({CellCentre(2, 3), CellCentre(3, 3), CellCentre(4, 3)}), cells));
    // After a failure the list still has one entry per brick, but only those up to and including
    // the blocked one are checked. The last entry must not be relied on.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], (Vector2Int{2, 3}));
    EXPECT_EQ(cells[1], (Vector2Int{3, 3}));

    EXPECT_FALSE(board_->TryGetCoords(
        FigureAt({CellCentre(6, 0), CellCentre(7, 0), CellCentre(8, 0)}), cells));
    // The cell that caused the failure is reported even when it lies outside the board, so callers
    // must look at the result before using cells as field indexes.
    EXPECT_EQ(cells[2], (Vector2Int{8, 0}));
    EXPECT_FALSE(board_->TryGetCoords(FigureAt({CellCentre(0, -1)}), cells));
    EXPECT_EQ(cells[0], (Vector2Int{0, -1}));
}

TEST_F(BaseGameControllerTest, NeighboursComeInTheirFixedOrder) {
    // The order is up, down, left, right, then the diagonals up-left, up-right, down-left,
    // down-right. Neighbours off the board are left out without disturbing the order of the rest.
    EXPECT_EQ(board_->GetAdjacentCoords({3, 4}),
              (std::vector<Vector2Int>{{3, 5}, {3, 3}, {2, 4}, {4, 4}}));
    EXPECT_EQ(board_->GetAdjacentCoords({0, 0}), (std::vector<Vector2Int>{{0, 1}, {1, 0}}));
    EXPECT_EQ(board_->GetAdjacentAreaCoords({0, 0}),
              (std::vector<Vector2Int>{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(board_->GetAdjacentAreaCoords({7, 7}),
              (std::vector<Vector2Int>{{7, 6}, {6, 7}, {6, 6}}));
    EXPECT_EQ(
        board_->GetAdjacentAreaCoords({3, 4}),
        (std::vector<Vector2Int>{{3, 5}, {3, 3}, {2, 4}, {4, 4}, {2, 5}, {4, 5}, {2, 3}, {4, 3}}));
}

TEST_F(BaseGameControllerTest, OccupancyMirrorsTheField) {
    EXPECT_EQ(board_->GetOccupancy(), BoardBits{0});
    Occupy(0, 0);
    Occupy(7, 2);
    EXPECT_EQ(board_->GetOccupancy(), CellBit(0, 0) | CellBit(7, 2));
    // A 10 x 10 board must raise an error instead of giving a mask that covers only part of it.
    board_->bricksCount = {10, 10};
    EXPECT_THROW(board_->GetOccupancy(), std::logic_error);
}

TEST_F(BaseGameControllerTest, HighlightingLiftsTheBoardAndItsBricks) {
    board_->SetHighlightSortingOrder(25);
    Occupy(1, 1);
    // The field and its bricks are switched separately; the sorting order set beforehand is the
    // one the lifted field takes.
    board_->HighlightField(true);
    board_->HighlightBricks(true);
    EXPECT_TRUE(board_->fieldTransform->Rect().overrideSorting);
    EXPECT_EQ(board_->fieldTransform->Rect().sortingOrder, 25);
    EXPECT_TRUE(board_->field[1][1]->GetObject()->Rect().overrideSorting);
    board_->HighlightBricks(false);
    EXPECT_FALSE(board_->field[1][1]->GetObject()->Rect().overrideSorting);
}

TEST_F(BaseGameControllerTest, GameOverAndGameClearAreSafeToRaiseAndReachTheirListeners) {
    // The counts below stay at one, which also shows that this early call is not kept and
    // delivered to listeners added later.
    board_->OnGameOver();  // nobody listens yet
    int overs = 0, clears = 0;
    board_->GameOver.Add([&] { ++overs; });
    board_->GameClear.Add([&] { ++clears; });
    board_->OnGameOver();
    board_->OnGameClear();
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(clears, 1);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
