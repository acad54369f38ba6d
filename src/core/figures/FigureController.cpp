/*
 * Lets a box of bricks be picked up, dragged, released and turned, and shows a looping ghost of a
 * move. The box's place is a sum of targetPosition_, currentOffset_ and the sideways shake,
 * written by ShowAtTarget from Update and at once on a drag. A press sets isHold_, drags move the
 * target, and a release or cancel is announced before the box glides home. Bricks keep their
 * positions in the unturned box, so whatever needs their real layout passes them through Turn
 * first.
 */
#include "core/figures/FigureController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "platform/Tweens.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

namespace PuzzleGame::Gameplay {
namespace {

constexpr float kGhostOpacity = 0.75f;
constexpr double kDemonstrationMove = 1.0;
constexpr double kDemonstrationPause = 0.5;

// A turn counter-clockwise by the box's rotation, worked out once for all its bricks.
class Turn {
public:
    explicit Turn(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        cosine_ = std::cos(radians);
        sine_ = std::sin(radians);
    }
    // At 90 degrees (1, 0) becomes (0, 1).
    Engine::Vec2 operator()(Engine::Vec2 p) const {
        return {p.x * cosine_ - p.y * sine_, p.x * sine_ + p.y * cosine_};
    }

private:
    float cosine_;
    float sine_;
};

}  // namespace

void FigureController::Awake() {
    const Engine::RectTransform& box = GetObject()->Rect();
    cachedPosition_ = box.anchoredPosition;
    // slotScale_ keeps the slot's own scale, while cachedScale_, the size to glide home to, is
    // worked out from it by FitInTray for each shape.
    slotScale_ = cachedScale_ = box.scale;
    targetPosition_ = cachedPosition_;
}

void FigureController::Update() {
    // While this holds, a position written to the box from elsewhere lasts only until the next
    // update; a lasting move has to go through the target or the offset.
    if (!bricks.empty() && interactable_)
        ShowAtTarget();
}

void FigureController::ShowAtTarget() {
    GetObject()->Rect().anchoredPosition =
        targetPosition_ + currentOffset_ + Engine::Vec2{shakeOffset_, 0};
}

void FigureController::Shake() {
    // Two shakes at once would both write shakeOffset_.
    if (shake_)
        shake_->Kill();
    constexpr float kSwings = 3;
    shake_ = Engine::Tweens::FromTo<float>(
        0,
        [this](float progress) {
            // Three full sine swings that shrink evenly to nothing: the first peak, at progress
            // 1/12, reaches 11/12 of the amplitude, and at progress 1 the offset is 0.
            shakeOffset_ = kShakeAmplitude * (1 - progress) *
                           std::sin(progress * kSwings * 2 * std::numbers::pi_v<float>);
        },
        1, kShakeDuration);
    shake_->SetEase(Engine::Ease::Linear).SetLink(GetObject()->Token()).OnComplete([this] {
        shakeOffset_ = 0;
        shake_.reset();
    });
}

void FigureController::OnPointerDown(Engine::Vec2 screenPoint) {
    // A figure still gliding home counts as held, so a press during the glide is ignored.
    if (isHold_)
        return;
    isHold_ = true;
    if (bricks.empty() || !interactable_)
        return;
    Engine::Object& box = *GetObject();
    box.SetAsLastSibling();
    targetPosition_ = ScreenPointToAnchoredPosition(screenPoint);
    // The lift is kept apart from the target, so drags can replace the target and leave the lift
    // as it is.
    currentOffset_ = {0, verticalOffset};
    box.Rect().scale = {1, 1};
    StopDemonstration();
    PickedUp.Invoke(this);
}

void FigureController::OnDrag(Engine::Vec2 screenPoint) {
    if (!isHold_ || bricks.empty() || !interactable_)
        return;
    targetPosition_ = ScreenPointToAnchoredPosition(screenPoint);
    // The game previews the drop where the figure lies and judges a release there too: it must
    // lie where this move put it before the game hears of the move, not a frame later.
    ShowAtTarget();
    PointerDrag.Invoke(this);
}

void FigureController::OnPointerUp() {
    EndHold(PointerUp);
}

void FigureController::OnPointerCancel() {
    EndHold(PointerCancel);
}

void FigureController::EndHold(Engine::Event<FigureController*>& announcement) {
    if (!isHold_ || !interactable_)
        return;
    // Announced before the glide starts, so listeners find the figure where it was let go. An
    // empty box announces nothing but still glides, because the end of the glide is what clears
    // isHold_.
    if (!bricks.empty())
        announcement.Invoke(this);
    GlideHome();
}

void FigureController::GlideHome() {
    StopGlides();
    // Moves the whole distance from home into the offset, so the sum stays the same and the box
    // does not jump. With home (0, 0), target (100, 200) and offset (0, 50), the offset becomes
    // (100, 250) and the target (0, 0); the glide then takes the offset to zero.
    currentOffset_ = (targetPosition_ - cachedPosition_) + currentOffset_;
    targetPosition_ = cachedPosition_;
    offsetGlide_ = MoveHelper::DoLerp(*this, currentOffset_, {0, 0},
                                      [this](Engine::Vec2 value) { currentOffset_ = value; });
    scaleGlide_ =
        MoveHelper::DoLocalScale(*this, *GetObject(), cachedScale_, [this] { isHold_ = false; });
}

void FigureController::OnPointerClick() {
    if (!bricks.empty())
        PointerClick.Invoke(this);
}

float FigureController::LowestBrickHeight() const {
    if (bricks.empty())
        return 0;
    // The turn decides which brick is lowest: at 90 degrees it is the one with the smallest x in
    // the box.
    const Turn turn(GetObject()->Rect().rotation);
    float lowest = std::numeric_limits<float>::max();
    for (const Brick* brick : bricks)
        lowest = std::min(lowest, turn(brick->GetObject()->Rect().anchoredPosition).y);
    return lowest;
}

std::vector<Vector2Int> FigureController::ShapeCells() const {
    std::vector<Vector2Int> cells;
    if (bricks.empty())
        return cells;
    const Engine::Object& box = *GetObject();
    const Engine::Vec2 size = Engine::RectGeometry::Size(box);
    const Engine::Vec2 step{size.x / kBoxCells, size.y / kBoxCells};
    const Turn turn(box.Rect().rotation);
    // Measuring from a brick rather than from the box's pivot keeps the offsets near whole steps,
    // even when the bricks sit half a step off the pivot.
    const Engine::Vec2 first = turn(bricks.front()->GetObject()->Rect().anchoredPosition);
    cells.reserve(bricks.size());
    Vector2Int low{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const Brick* brick : bricks) {
        const Engine::Vec2 offset = turn(brick->GetObject()->Rect().anchoredPosition) - first;
        // Rounding takes up the small float error of the sine and cosine, which would otherwise
        // leave a turned brick slightly off its cell.
        cells.push_back(RoundHalfToEven(Engine::Vec2{offset.x / step.x, offset.y / step.y}));
        low = {std::min(low.x, cells.back().x), std::min(low.y, cells.back().y)};
    }
    // Moves the lowest x and y to 0 and keeps brick order: (0, 0), (-1, 0) becomes (1, 0), (0, 0).
    for (Vector2Int& cell : cells)
        cell = cell - low;
    return cells;
}

Engine::Vec2 FigureController::ScreenPointToAnchoredPosition(Engine::Vec2 screenPoint) const {
    const Engine::Vec2 anchored =
        Engine::RectGeometry::AnchoredPositionFor(*GetObject(), screenPoint);
    // Puts the lowest brick, not the box's pivot, level with the finger: with that brick at -50, a
    // finger at y 300 gives the box y 350.
    return {anchored.x, anchored.y - LowestBrickHeight()};
}

Engine::Vec2 FigureController::ScreenPointPlacing(const Brick& brick, Engine::Vec2 target) const {
    const Engine::Object& box = *GetObject();
    const Engine::Vec2 boxWorld = Engine::RectGeometry::WorldPosition(box);
    // The brick's place in the box at the full size a held figure takes.
    const Engine::Vec2 fromBox =
        (Engine::RectGeometry::WorldPosition(*brick.GetObject()) - boxWorld) / box.Rect().scale.x;
    // The box's place with the brick on target. A held box shows the lift above the place a drag
    // sets, and a drag sets the place the lowest brick's height above the finger (see
    // ScreenPointToAnchoredPosition); undone in turn, they give the finger's anchored point.
    const Engine::Vec2 boxAt = target - fromBox;
    // With a verticalOffset of 150 and the lowest brick at -50, a held box lies 200 above the
    // finger, so 200 is taken off.
    const Engine::Vec2 fingerAnchored =
        Engine::RectGeometry::AnchoredPositionFor(
            box, Engine::UI::Screen::Viewport().CanvasToScreen(boxAt)) -
        Engine::Vec2{0, verticalOffset - LowestBrickHeight()};
    return Engine::RectGeometry::ScreenPointFor(box, fingerAnchored);
}

void FigureController::ResetPosition() {
    // Stopped first, since a running glide would go on writing the offset or the scale after the
    // reset.
    StopGlides();
    targetPosition_ = cachedPosition_;
    currentOffset_ = {};
    Engine::RectTransform& box = GetObject()->Rect();
    box.scale = cachedScale_;
    box.anchoredPosition = cachedPosition_;
}

void FigureController::FitInTray(int longestSide) {
    // A longest side of twice kBoxCells halves the scale; one that fits keeps the slot's. Starting
    // from slotScale_ each time keeps repeated calls from shrinking the box further and further.
    const float fit = longestSide > kBoxCells ? static_cast<float>(kBoxCells) / longestSide : 1.0f;
    cachedScale_ = slotScale_ * fit;
    // A held box keeps its present scale; the new one is taken up by the next glide home.
    if (!isHold_)
        GetObject()->Rect().scale = cachedScale_;
}

void FigureController::Rotate(float rotation) {
    Engine::RectTransform& box = GetObject()->Rect();
    box.rotation += rotation;
    if (ghostFigure)
        ghostFigure->Rect().rotation = box.rotation;
    // Turned back by the same angle, the bricks change places with the box while their images stay
    // upright.
    for (Brick* brick : bricks)
        brick->GetObject()->Rect().rotation -= rotation;
}

void FigureController::ClearAllBrick() {
    if (ghostFigure) {
        ghostFigure->Rect().anchoredPosition = {0, 0};
        ghostFigure->SetActive(false);
    }
    // The sequence repeats without end and would show the ghost again if it were left running.
    if (demonstrationSequence_) {
        demonstrationSequence_->Kill();
        demonstrationSequence_.reset();
    }
    for (Brick* brick : bricks)
        brick->Destroy();
    bricks.clear();
}

void FigureController::RegisterDemonstration(Engine::Vec2 targetWorldPosition, double delay) {
    if (!ghostFigure)
        return;
    StopDemonstration();  // a second request must not stack a second copy on the first
    Engine::Object* ghost = ghostFigure;
    ghost->SetAsLastSibling();
    CreateGhostBricks();
    oldPosition_ = Engine::RectGeometry::WorldPosition(*ghost);
    // The ghost moves in its slot's own units, not the world's: the tray and the board keep
    // their distance in those units when the window changes size, so the ghost still lands on
    // its target after a resize.
    const Engine::Vec2 start = ghost->Rect().anchoredPosition;
    // The ghost is put on the target only to read that place in the slot's units, and is moved
    // back at once.
    Engine::RectGeometry::SetWorldPosition(*ghost, targetWorldPosition);
    const Engine::Vec2 target = ghost->Rect().anchoredPosition;
    ghost->Rect().anchoredPosition = start;
    demonstrationSequence_ = Engine::Tweens::NewSequence();
    // One round lasts demonstrationInterval plus the move and the pause, whatever the delay: with
    // delay 1 and interval 4 it is 1 + 1 + 0.5 + 3 = 5.5.
    demonstrationSequence_->AppendInterval(delay)
        .AppendCallback([ghost] { ghost->SetActive(true); })
        .Append(Engine::Tweens::FromTo<Engine::Vec2>(
            start, [ghost](Engine::Vec2 p) { ghost->Rect().anchoredPosition = p; }, target,
            kDemonstrationMove))
        .AppendInterval(kDemonstrationPause)
        .AppendCallback([ghost, start] {
            ghost->Rect().anchoredPosition = start;
            ghost->SetActive(false);
        })
        .AppendInterval(demonstrationInterval - delay);
    demonstrationSequence_->SetLoops(-1);
    demonstrationSequence_->SetLink(ghost->Token());
}

void FigureController::CreateGhostBricks() {
    Engine::World& world = GetWorld();
    for (const Brick* brick : bricks) {
        Engine::Object* copy = world.CreateObject(brick->GetObject()->Name(), ghostFigure);
        // The whole rect is copied, so each copy lies in the ghost as its brick lies in the box;
        // Rotate keeps the two at the same angle.
        copy->Rect() = brick->GetObject()->Rect();
        // The copy draws like its brick but never takes the finger from the figure under it.
        auto* image = copy->AddComponent<Engine::UI::Image>();
        if (brick->sprite) {
            image->SetSprite(brick->sprite->Sprite());
            image->SetPreserveAspect(brick->sprite->PreserveAspect());
        }
        image->SetRaycastTarget(false);
        // A plain Brick, so the copy shows the colour but no number.
        auto* ghostBrick = copy->AddComponent<Brick>();
        ghostBrick->sprite = image;
        ghostBrick->SetColorIndex(brick->ColorIndex());
        ghostBrick->SetOpacity(kGhostOpacity);
        ghostBricks.push_back(copy);
    }
    if (ghostHandTransform) {
        ghostHandTransform->SetAsLastSibling();
        // Cancels the ghost's turn, so the hand stays upright however the figure is rotated.
        ghostHandTransform->Rect().rotation = -ghostFigure->Rect().rotation;
    }
}

void FigureController::StopDemonstration() {
    // Ended before the ghost is hidden and emptied, because its steps move the ghost and show it.
    if (demonstrationSequence_) {
        demonstrationSequence_->Kill();
        demonstrationSequence_.reset();
    }
    if (!ghostFigure)
        return;
    ghostFigure->Rect().anchoredPosition = {0, 0};
    ghostFigure->SetActive(false);
    ClearAllGhostBrick();
}

void FigureController::StopGlides() {
    StopCoroutine(offsetGlide_);
    StopCoroutine(scaleGlide_);
    offsetGlide_ = scaleGlide_ = 0;
    if (shake_)
        shake_->Kill();
    shake_.reset();
    // A shake stopped in mid-swing leaves its last offset behind, which would keep the box off its
    // place.
    shakeOffset_ = 0;
}

void FigureController::ClearAllGhostBrick() {
    for (Engine::Object* copy : ghostBricks)
        GetWorld().Destroy(copy);
    ghostBricks.clear();
}

}  // namespace PuzzleGame::Gameplay
