#pragma once
#include <string>
#include <vector>

#include "core/Coords.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace PuzzleGame::Gameplay {

class BaseGameController;
class FigureController;

// Plays the tray from the keyboard, for desktop players. "1", "2", "3" pick up the figure of that
// slot as a press on it would (it lifts and shows over the middle of the board); the arrow keys
// move it a cell at a time; Return or Space let it go as a release there would, unless it cannot
// go there: then it stays held, shakes, and the game says no (its refusal sound); Escape takes
// it back to its slot. Held by the keyboard, the figure is see-through, so the cells it covers
// (free or not) stay in sight; the board's preview under it shows only where it fits. Another digit
// while holding sends the held figure home and picks up that one at the same place on the board
// (moved in where it would stick out). Like a press, a digit does nothing to a figure still gliding
// home.
//
// The figure is moved with the very press, drags and release the pointer uses, at the screen
// point that brings its bricks over the chosen cells, so the game previews and judges the drop
// exactly as for the mouse. The held figure always lies wholly on the board: an arrow that would
// push it over an edge does nothing. A key acts only where a finger could: on a figure that no
// popup or blocker covers. Keys of one frame act in turn, each on what the one before left.
class FigureKeyboardInput final : public Engine::Component {
public:
    static constexpr float kHeldAlpha = 0.6f;

    BaseGameController* board = nullptr;
    std::vector<FigureController*> slots;  // "1" picks up slots[0]

    // The figure the keyboard holds; nullptr when none.
    FigureController* Held() const { return held_; }
    // The board cell of the lower-left corner of the held figure's shape.
    Vector2Int HeldCell() const { return cell_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Handle(const std::string& key);
    void PickUp(FigureController& figure);
    void Move(Vector2Int step);
    // Drags the held figure so that the lower-left corner of its shape lies on `cell`.
    void Place(Vector2Int cell);
    bool Fits(Vector2Int cell) const;
    // The keyboard lets go of the figure it holds (which is no longer see-through); the caller
    // ends the figure's hold.
    FigureController& LetGo();

    FigureController* held_ = nullptr;
    Vector2Int cell_;
    Vector2Int firstBrickCell_;  // the first brick's cell in the held figure's shape
    Vector2Int shapeSize_;
    std::vector<Engine::EventSubscription<FigureController*>> subscriptions_;
};

}  // namespace PuzzleGame::Gameplay
