#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Coords.h"
#include "core/board/BitBoard.h"
#include "core/bricks/BrickTemplate.h"
#include "core/bricks/NumberedBrick.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace Engine {
class Object;
}

namespace PuzzleGame::Gameplay {

class FigureController;

// The base of every board controller: the grid of cells, its geometry and the events the
// in-game flow listens to. Positions are in the board's layout units unless they say world.
class BaseGameController : public Engine::Component {
public:
    Engine::Event<> GameOver;
    Engine::Event<> GameClear;
    Vector2Int bricksCount{kBoardSize, kBoardSize};
    Engine::Object* fieldTransform = nullptr;  // lower-left corner = cell (0, 0)'s corner
    BrickTemplate brickTemplate;
    float coinProbability = 0;
    std::vector<std::vector<NumberedBrick*>> field;  // [x][y], null = empty
    std::string destroyVfx = "DestroyVFX";

    int HighlightSortingOrder() const { return highlightSortingOrder_; }
    void SetHighlightSortingOrder(int order) { highlightSortingOrder_ = order; }

    virtual void StartGame() = 0;
    virtual void SaveGame() = 0;
    // On-board orthogonal neighbours: up, down, left, right.
    virtual std::vector<Vector2Int> GetAdjacentCoords(Vector2Int cell) const;
    // The orthogonal neighbours, then the diagonal ones (up-left, up-right, down-left,
    // down-right), all on the board.
    std::vector<Vector2Int> GetAdjacentAreaCoords(Vector2Int cell) const;
    // A brick's position in `cell`, relative to the board's lower-left corner.
    virtual Engine::Vec2 GetBrickPosition(Vector2Int cell) const;
    virtual void HighlightField(bool active);
    virtual void HighlightBricks(bool active);
    // Pushes a snapshot of the game state.
    virtual void SaveGameState() = 0;
    // Whether letting `figure` go where it is held now would put it on the board.
    virtual bool AcceptsDrop(const FigureController& figure) const;
    // A drop asked for (by key) where AcceptsDrop says no: the figure stays held and shakes.
    virtual void RefuseDrop(FigureController& figure);

    Engine::Vec2 GetBrickSize() const;
    // The position of a brick in `cell` for a brick size of GetBrickSize(), for callers that
    // place many bricks at once and work the size out once.
    Engine::Vec2 BrickPositionFor(Vector2Int cell, Engine::Vec2 brickSize) const;
    Engine::Vec2 GetWorldBrickSize() const;
    // Where the pivot of a brick in `cell` lies in the world, as the board shows now (also while
    // it is scaled): the inverse of BrickPositionToCoords, for whoever aims a figure at a cell.
    Engine::Vec2 GetWorldBrickPosition(Vector2Int cell) const;
    // The cell under a brick whose pivot is at `worldPosition`; halves round to even.
    Vector2Int BrickPositionToCoords(Engine::Vec2 worldPosition, Engine::Vec2 pivot) const;
    Vector2Int GetCoords(const Brick& brick) const;
    // The cell each brick of a figure would take if dropped now, in brick order. False at the
    // first cell off the board or holding a brick (the cells up to it are filled in).
    bool TryGetCoords(const std::vector<Brick*>& bricks, std::vector<Vector2Int>& coords) const;

    bool IsOnBoard(Vector2Int cell) const {
        return cell.x >= 0 && cell.x < bricksCount.x && cell.y >= 0 && cell.y < bricksCount.y;
    }
    // Occupancy of `field` as bits (see BitBoard.h); the board must be 8 x 8.
    BoardBits GetOccupancy() const;

    // Lifts the object above the dimming layer (active) or returns it to its normal order.
    void SetSortingOrder(Engine::Object& object, bool active) const;

    void OnGameOver() { GameOver.Invoke(); }
    void OnGameClear() { GameClear.Invoke(); }

protected:
    // Makes `field` bricksCount cells, all empty.
    void CreateField();

private:
    // Where the field lies in the world. Each question about it walks the chain of its
    // parents, so a run of questions takes it once.
    struct WorldField {
        Engine::Vec2 corner;    // the lower-left corner
        Engine::Vec2 cellSize;  // one cell
    };
    WorldField GetWorldField() const;
    static Vector2Int CoordsIn(const WorldField& board, Engine::Vec2 worldPosition,
                               Engine::Vec2 pivot);

    int highlightSortingOrder_ = 10;
};

}  // namespace PuzzleGame::Gameplay
