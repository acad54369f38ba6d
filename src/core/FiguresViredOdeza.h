#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/Coords.h"
#include "platform/Math.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// One shape as designed: a matrix [row from the top][column] where 1 marks a cell.
struct RawFigure {
    int rows = 0;
    int columns = 0;
    std::array<int, 9> values{};  // row-major, at most nine cells (3 x 3, or a line of five)

    int At(int row, int column) const { return values[row * columns + column]; }
    int CellCount() const;
    // The cells as (column, row from the bottom), in brick order: bottom row first, each row
    // from left to right. Every figure built from this shape lists its bricks in this order.
    std::vector<Vector2Int> BrickCells() const;
};

struct FigurePresetData {
    int GroupIndex = 0;
    int Index = 0;
    int RawFigureIndex = 0;
    int Weight = 0;

    std::string Key() const { return std::to_string(GroupIndex) + "_" + std::to_string(Index); }
};

// One tutorial step: the drop it demonstrates and the tray it deals.
struct TutorialFigureData {
    int LineCrashThreshold = 0;
    Engine::Vec2 TargetIndices;         // column, row from the top; halves lie between cells
    std::vector<int> RawFigureIndices;  // per tray slot, -1 = slot left empty
    std::vector<float> Rotations;       // degrees, per tray slot
};

// Brick numbers of a tutorial board, [row from the top][column], 0 = empty.
using TutorialBoard = std::array<std::array<int, 8>, 8>;

// The fixed catalogue of shapes, dealing weights and tutorial set-ups.
class FiguresViredOdeza {
public:
    static constexpr int RawFigureCount = 17;
    static constexpr int FigurePresetCount = 17;

    static const std::array<RawFigure, RawFigureCount>& RawFigurePresets();
    static const std::array<FigurePresetData, FigurePresetCount>& FigurePresets();
    static const std::vector<TutorialFigureData>& TutorialPresets();
    static const std::vector<TutorialBoard>& TutorialBoards();
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
