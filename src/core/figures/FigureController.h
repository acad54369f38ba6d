#pragma once
#include <memory>
#include <vector>

#include "core/Coords.h"
#include "core/bricks/Brick.h"
#include "core/figures/MoveHelper.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Tween.h"

namespace Engine {
class Object;
}

namespace PuzzleGame::Gameplay {

// One slot of the tray: holds a figure's bricks, follows the finger while the figure is held,
// reports drags and the release to the game controller, and glides back to its slot when the
// figure is not taken. It also plays the tutorial's demonstration with a translucent copy.
//
// The object it sits on is the figure box; its parent is the tray. Pointer positions are screen
// points (window pixels, y down), as pointer events carry them.
class FigureController final : public Engine::Component {
public:
    static constexpr double kGlideDuration = 0.1;
    static constexpr double kShakeDuration = 0.3;
    static constexpr float kShakeAmplitude = 16;  // tray units, well under half a cell

    float verticalOffset = 0;  // how far above the finger a held figure floats
    int MainBlockColor = 0;
    std::vector<Brick*> bricks;  // in brick order
    Engine::Object* ghostFigure = nullptr;
    std::vector<Engine::Object*> ghostBricks;
    Engine::Object* ghostHandTransform = nullptr;
    // One loop of the demonstration lasts this long plus 1.5 s.
    double demonstrationInterval = 2.0;

    Engine::Event<FigureController*> PointerUp;
    Engine::Event<FigureController*> PointerClick;
    Engine::Event<FigureController*> PointerDrag;
    // A press picked the figure up (the game plays its pick-up sound on it).
    Engine::Event<FigureController*> PickedUp;
    // The hold ended without a drop being offered (the player backed out); the figure goes home.
    Engine::Event<FigureController*> PointerCancel;

    Engine::Color CachedColor() const { return cachedColor_; }
    void SetCachedColor(Engine::Color color) { cachedColor_ = color; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsHold() const { return isHold_; }
    Engine::Vec2 TargetPosition() const { return targetPosition_; }
    Engine::Vec2 CurrentOffset() const { return currentOffset_; }
    Engine::Vec2 CachedPosition() const { return cachedPosition_; }
    Engine::Vec2 CachedScale() const { return cachedScale_; }
    bool IsDemonstrating() const { return demonstrationSequence_ != nullptr; }

    // Pointer events on the figure box.
    virtual void OnPointerDown(Engine::Vec2 screenPoint);
    virtual void OnDrag(Engine::Vec2 screenPoint);
    virtual void OnPointerUp();
    virtual void OnPointerClick();
    // Ends the hold as a release over no place would, without offering the drop to the game.
    virtual void OnPointerCancel();

    // The point in the tray's anchored coordinates, lowered by the figure's lowest brick (in
    // its turned shape), so that brick sits at the finger.
    Engine::Vec2 ScreenPointToAnchoredPosition(Engine::Vec2 screenPoint) const;
    // A box is this many brick places wide and high; its bricks lie a place apart.
    static constexpr int kBoxCells = 4;
    // The cell of each brick, in the order of `bricks`, in the shape as the box is turned, the
    // shape's lower-left corner at (0, 0). Empty for an empty figure.
    std::vector<Vector2Int> ShapeCells() const;
    // The screen point at which a press or drag puts `brick` (one of this figure's) with its
    // pivot on the world point `target`, the figure held at full size and lifted: how the
    // keyboard, the bot and the driver aim a figure at a cell.
    Engine::Vec2 ScreenPointPlacing(const Brick& brick, Engine::Vec2 target) const;
    virtual void ResetPosition();
    // A figure longer than the box (`longestSide` bricks) waits in the tray shrunk to the box,
    // so it stays inside its slot, off its neighbours and off what lies above the tray; held, it
    // takes the board's size like any other.
    void FitInTray(int longestSide);
    // Turns the box (and the ghost) counter-clockwise; the bricks turn back to stay upright.
    void Rotate(float rotation);
    void ClearAllBrick();
    // A drop asked for where the figure cannot go: it shakes on the spot for a moment, side to
    // side and dying away, and stays where it is.
    void Shake();
    bool IsShaking() const { return shake_ != nullptr; }

    void RegisterDemonstration(Engine::Vec2 targetWorldPosition, double delay);
    void CreateGhostBricks();
    void StopDemonstration();

protected:
    void Awake() override;
    void Update() override;

private:
    // The height of the lowest brick over the box's pivot, in the turned shape (below it:
    // negative).
    float LowestBrickHeight() const;
    // The box shows where the finger wants it, lifted by the current offset.
    void ShowAtTarget();
    void StopGlides();
    // The hold ends: the game hears of it through `announcement` (unless the figure is empty),
    // then the figure glides home.
    void EndHold(Engine::Event<FigureController*>& announcement);
    // From wherever the figure shows now back to its slot's place and size; the hold ends there.
    void GlideHome();
    void ClearAllGhostBrick();

    Engine::Color cachedColor_;
    bool interactable_ = true;
    bool isHold_ = false;
    Engine::Vec2 cachedPosition_;
    Engine::Vec2 slotScale_{1, 1};    // the box's scale as its slot was built
    Engine::Vec2 cachedScale_{1, 1};  // the box's scale at rest in the tray, for this figure
    Engine::Vec2 targetPosition_;
    Engine::Vec2 currentOffset_;
    Engine::Vec2 oldPosition_{1, 1};
    MoveHelper::Id offsetGlide_ = 0;
    MoveHelper::Id scaleGlide_ = 0;
    std::shared_ptr<Engine::ValueTween<float>> shake_;
    float shakeOffset_ = 0;  // sideways, added to where the box shows
    std::shared_ptr<Engine::Sequence> demonstrationSequence_;
};

}  // namespace PuzzleGame::Gameplay
