#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/Coords.h"
#include "core/board/BitBoard.h"
#include "core/board/TurnedShapes.h"
#include "core/state/QuestData.h"

namespace PuzzleGame::Gameplay {

// A game in play as one value: the board, the tray, the score, the combo and the wave counters,
// and the quests an adventure level counts down. The controllers own one and show it; the bots
// play it without a scene. Everything a move changes is here, nothing a screen needs to show it.
struct GameModel {
    static constexpr int kTraySlots = 3;

    // One slot of the tray: a catalogue shape as dealt and each of its bricks' numbers.
    struct Slot {
        int shape = -1;      // raw catalogue index, -1 = empty
        float rotation = 0;  // degrees counter-clockwise, a quarter turn
        int mainNumber = 0;  // the figure's own brick number (its colour as dealt)
        std::array<int, TurnedShape::kMaxBricks> numbers{};  // per brick, in brick order

        bool Empty() const { return shape < 0; }
        TurnedShapeId Id() const { return {shape, QuarterTurnsOf(rotation)}; }
        const TurnedShape& Shape() const { return GetTurnedShape(Id()); }

        bool operator==(const Slot&) const = default;
    };

    BoardBits occupancy = 0;            // see BitBoard.h
    std::array<int, 64> numbers{};      // brick number per occupied cell by BitIndex, else 0
    std::array<Slot, kTraySlots> tray;  // slot order as on screen

    int score = 0;
    int combo = 0;
    int bestCombo = 0;
    int comboLife = 0;    // drops without a clear the combo still survives
    int removedLine = 0;  // lines cleared in this game
    int waveCount = 0;
    int bestWaveCount = 0;
    std::vector<QuestData> quests;  // remaining counts; empty in the classic game

    int NumberAt(Vector2Int cell) const { return numbers[BitIndex(cell.x, cell.y)]; }
    bool IsOccupied(Vector2Int cell) const { return (occupancy & CellBit(cell.x, cell.y)) != 0; }
    // A brick on `cell` whatever its number (a stored figure may carry a number the game never
    // deals, and its brick still takes the cell).
    void PlaceBrick(Vector2Int cell, int number);
    void RemoveBrick(Vector2Int cell);
    void ClearBoard();

    // A figure of one number in `slot` (the dealt form), or the slot emptied (shape -1).
    void SetSlot(int slot, int shape, float rotation, int number);
    bool TrayEmpty() const;

    // The board's numbers as saved: index x * 8 + y, 0 = empty (the same order as BitIndex).
    std::vector<int> BoardNumbers() const { return {numbers.begin(), numbers.end()}; }
    // Number of bricks on the board whose colour index (number - 1) is `colorIndex`.
    int CountOnBoard(int colorIndex) const;
    // The first quest, in list order, of that colour index, whatever it still needs; -1 if none.
    int QuestIndexOf(int colorIndex) const;

    bool operator==(const GameModel&) const = default;
};

}  // namespace PuzzleGame::Gameplay
