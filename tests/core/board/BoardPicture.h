#pragma once
// Boards drawn as text in tests: eight rows, the top row (y = 7) first, '#' an occupied cell
// and '.' an empty one, so a test reads the way the board looks.
#include <array>
#include <stdexcept>
#include <string_view>

#include "core/board/BitBoard.h"

namespace PuzzleGame::Gameplay::Testing {

inline BoardBits BoardFromRows(const std::array<std::string_view, kBoardSize>& rows) {
    BoardBits bits = 0;
    for (int i = 0; i < kBoardSize; ++i) {
        if (rows[i].size() != kBoardSize)
            throw std::invalid_argument("a board row has 8 cells");
        const int y = kBoardSize - 1 - i;
        for (int x = 0; x < kBoardSize; ++x) {
            if (rows[i][x] == '#')
                bits |= CellBit(x, y);
        }
    }
    return bits;
}

}  // namespace PuzzleGame::Gameplay::Testing
