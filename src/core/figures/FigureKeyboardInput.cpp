/*
 * Turns the keys pressed in a frame into the press, drags and release that a pointer would give a
 * tray figure. Update first forgets a figure that can no longer be moved, then passes the keys in
 * turn to Handle, which picks up, moves, cancels or drops. PickUp sets held_ and the shape's
 * measures, which Move and Place rely on. LetGo clears held_ but keeps cell_, so a switch to
 * another figure can start from the same place.
 */
#include "core/figures/FigureKeyboardInput.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/BaseGameController.h"
#include "core/figures/FigureController.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"

namespace PuzzleGame::Gameplay {
namespace {

struct ArrowKey {
    std::string_view name;
    Vector2Int step;
};
constexpr ArrowKey kArrows[] = {
    {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};

// The tray slot a digit key names (the number row or the keypad), or -1.
int SlotOfKey(std::string_view key) {
    // "Keypad 3" loses its seven-character prefix and becomes "3", slot 2. "Keypad Enter" becomes
    // "Enter", too long for a digit, so it gives -1 and Handle can still read it as a drop key.
    if (key.starts_with("Keypad "))
        key.remove_prefix(7);
    return key.size() == 1 && key[0] >= '1' && key[0] <= '9' ? key[0] - '1' : -1;
}

bool IsDropKey(std::string_view key) {
    return key == "Return" || key == "Space" || key == "Keypad Enter";
}

// Keys act only where a finger could: on a figure no popup or blocker covers.
bool IsUncovered(const FigureController& figure) {
    Engine::UI::EventSystem* input = Engine::UI::EventSystem::Current();
    return input && input->IsUncovered(figure.GetWorld(), *figure.GetObject());
}

void ShowSeeThrough(FigureController& figure, bool seeThrough) {
    Engine::Object& box = *figure.GetObject();
    auto* group = box.GetComponent<Engine::UI::CanvasGroup>();
    if (!group && !seeThrough)
        return;
    if (!group)
        group = box.AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(seeThrough ? FigureKeyboardInput::kHeldAlpha : 1.0f);
}

}  // namespace

void FigureKeyboardInput::Start() {
    // Whoever lets the figure go (the keyboard, or a mouse click on it), it is no longer held.
    const auto forget = [this](FigureController* figure) {
        // The keyboard's own releases clear held_ before the figure announces them, so this
        // matches when something else ended the hold.
        if (figure == held_)
            LetGo();
    };
    for (FigureController* figure : slots) {
        subscriptions_.emplace_back(figure->PointerUp, forget);
        subscriptions_.emplace_back(figure->PointerCancel, forget);
    }
}

void FigureKeyboardInput::OnDestroy() {
    subscriptions_.clear();
}

// The check runs before the keys because Place takes the held figure's first brick, and an emptied
// figure ends its hold without an event that Start's subscriptions could hear.
void FigureKeyboardInput::Update() {
    // A figure the game emptied or locked while held is no longer the keyboard's to move.
    if (held_ && (!held_->IsHold() || held_->bricks.empty() || !held_->Interactable()))
        LetGo();
    if (const Engine::UI::EventSystem* input = Engine::UI::EventSystem::Current()) {
        for (const std::string& key : input->KeysDown())
            Handle(key);
    }
}

void FigureKeyboardInput::Handle(const std::string& key) {
    // A digit is used up here even if its slot does not exist or is already held.
    if (const int slot = SlotOfKey(key); slot >= 0) {
        if (slot < static_cast<int>(slots.size()) && slots[slot] != held_)
            PickUp(*slots[slot]);
        return;
    }
    if (!held_ || !IsUncovered(*held_))
        return;
    for (const ArrowKey& arrow : kArrows) {
        if (key == arrow.name) {
            Move(arrow.step);
            return;
        }
    }
    if (key == "Escape") {
        LetGo().OnPointerCancel();
        return;
    }
    if (!IsDropKey(key))
        return;
    // The board is asked before the release, since OnPointerUp ends the hold; a refused figure
    // stays in held_ and can be moved on.
    if (board->AcceptsDrop(*held_))
        LetGo().OnPointerUp();
    else
        board->RefuseDrop(*held_);
}

// Needs a held figure, as held_ is dereferenced unchecked. It returns the figure so that the
// caller can still end the hold on it once held_ is null.
FigureController& FigureKeyboardInput::LetGo() {
    FigureController& figure = *std::exchange(held_, nullptr);
    ShowSeeThrough(figure, false);
    return figure;
}

void FigureKeyboardInput::PickUp(FigureController& figure) {
    // These checks come before the switch below, so a digit for a figure that cannot be taken
    // leaves the current one in hand.
    if (figure.bricks.empty() || !figure.Interactable() || figure.IsHold() || !IsUncovered(figure))
        return;
    const bool switching = held_ != nullptr;
    if (switching)
        LetGo().OnPointerCancel();
    figure.OnPointerDown(Engine::UI::ScreenCenterOf(*figure.GetObject()));
    held_ = &figure;
    ShowSeeThrough(figure, true);

    const std::vector<Vector2Int> cells = figure.ShapeCells();
    Vector2Int high{0, 0};
    for (const Vector2Int cell : cells)
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    // Cells follow the brick order, so this one belongs to bricks.front(), which Place aims with.
    firstBrickCell_ = cells.front();
    shapeSize_ = high + Vector2Int{1, 1};

    // The furthest corner cell that keeps the shape on the board: width 3 on a board of 8 leaves
    // 5, and a fresh pick-up starts at 5 / 2 = 2. The floor of 0 keeps the clamp's bounds in order
    // for a shape larger than the board.
    const Vector2Int room{std::max(0, board->bricksCount.x - shapeSize_.x),
                          std::max(0, board->bricksCount.y - shapeSize_.y)};
    Place(switching ? Vector2Int{std::clamp(cell_.x, 0, room.x), std::clamp(cell_.y, 0, room.y)}
                    : Vector2Int{room.x / 2, room.y / 2});
}

void FigureKeyboardInput::Move(Vector2Int step) {
    if (Fits(cell_ + step))
        Place(cell_ + step);
}

bool FigureKeyboardInput::Fits(Vector2Int cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x + shapeSize_.x <= board->bricksCount.x &&
           cell.y + shapeSize_.y <= board->bricksCount.y;
}

// Does not check the cell; Move and PickUp bring it within the board first. With the corner on (2,
// 3) and the first brick at (0, 1) in the shape, the aim is board cell (2, 4).
void FigureKeyboardInput::Place(Vector2Int cell) {
    cell_ = cell;
    FigureController& figure = *held_;
    // The first brick's pivot on its cell, as the board's rounding of brick positions reads it.
    figure.OnDrag(figure.ScreenPointPlacing(*figure.bricks.front(),
                                            board->GetWorldBrickPosition(cell + firstBrickCell_)));
}

}  // namespace PuzzleGame::Gameplay
