/*
 * Keeps the board's occupancy bits and brick numbers in step, fills or empties tray slots, and
 * answers lookups over the board, tray and quests.
 */
#include "core/model/GameModel.h"

#include <algorithm>
#include <bit>

namespace PuzzleGame::Gameplay {

void GameModel::PlaceBrick(Vector2Int cell, int number) {
    numbers[BitIndex(cell.x, cell.y)] = number;
    occupancy |= CellBit(cell.x, cell.y);
}

void GameModel::RemoveBrick(Vector2Int cell) {
    numbers[BitIndex(cell.x, cell.y)] = 0;
    occupancy &= ~CellBit(cell.x, cell.y);
}

void GameModel::ClearBoard() {
    occupancy = 0;
    numbers.fill(0);
}

void GameModel::SetSlot(int slot, int shape, float rotation, int number) {
    Slot& target = tray.at(slot);
    // Resetting first leaves an emptied slot equal to a fresh one, with no old numbers behind.
    target = Slot{};
    if (shape < 0)
        return;
    target.shape = shape;
    target.rotation = rotation;
    target.mainNumber = number;
    target.numbers.fill(0);
    // Shape() reads the shape and rotation, so both must be set by now. Entries past the brick
    // count stay 0.
    const int bricks = target.Shape().brickCount;
    std::fill(target.numbers.begin(), target.numbers.begin() + bricks, number);
}

bool GameModel::TrayEmpty() const {
    return std::all_of(tray.begin(), tray.end(), [](const Slot& slot) { return slot.Empty(); });
}

int GameModel::CountOnBoard(int colorIndex) const {
    int count = 0;
    // Clearing the lowest set bit each round visits occupied cells alone: binary 1100 becomes
    // 1000, then 0, after two rounds.
    for (BoardBits cells = occupancy; cells != 0; cells &= cells - 1) {
        if (numbers[std::countr_zero(cells)] - 1 == colorIndex)
            ++count;
    }
    return count;
}

int GameModel::QuestIndexOf(int colorIndex) const {
    const auto it = std::find_if(quests.begin(), quests.end(), [colorIndex](const QuestData& q) {
        return q.targetIndex == colorIndex;
    });
    return it == quests.end() ? -1 : static_cast<int>(it - quests.begin());
}

}  // namespace PuzzleGame::Gameplay
