#pragma once
// Boards for comparing the mask tests with the literal ones: random fillings of every density,
// and boards with a few nearly full lines, where the line-completion test has work to do.
#include <cstdint>
#include <random>

#include "core/board/BitBoard.h"

namespace PuzzleGame::Gameplay::Reference {

// Each cell occupied with a probability drawn per board, from empty to full.
inline BoardBits RandomBoard(std::mt19937_64& random) {
    const double density = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    std::bernoulli_distribution occupied(density);
    BoardBits bits = 0;
    for (int bit = 0; bit < kBoardSize * kBoardSize; ++bit) {
        if (occupied(random))
            bits |= BoardBits{1} << bit;
    }
    return bits;
}

// A sparse board with up to four lines filled except for a run of one to four cells.
inline BoardBits NearlyFullLinesBoard(std::mt19937_64& random) {
    std::bernoulli_distribution sparse(0.2);
    BoardBits bits = 0;
    for (int bit = 0; bit < kBoardSize * kBoardSize; ++bit) {
        if (sparse(random))
            bits |= BoardBits{1} << bit;
    }
    std::uniform_int_distribution<int> index(0, kBoardSize - 1);
    std::uniform_int_distribution<int> gapLength(1, 4);
    const int lines = std::uniform_int_distribution<int>(1, 4)(random);
    for (int line = 0; line < lines; ++line) {
        const int at = index(random);
        const bool column = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        const FocusedArea area = column ? ColumnLine(at) : RowLine(at);
        const int length = gapLength(random);
        const int start = std::uniform_int_distribution<int>(0, kBoardSize - length)(random);
        bits |= LineMask(area);
        for (int i = start; i < start + length; ++i) {
            bits &= ~(area.orientation == LineOrientation::Column ? CellBit(area.index, i)
                                                                  : CellBit(i, area.index));
        }
    }
    return bits;
}

}  // namespace PuzzleGame::Gameplay::Reference
