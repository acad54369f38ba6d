/*
 * Supplies the shapes, dealing weights and tutorial set-ups from tables that are built on first
 * use and then shared by reference. Shapes are written as small text pictures, which Parse turns
 * into row-major matrices and BrickCells reads back as cells counted from the bottom. The other
 * tables name a shape by its position in RawFigurePresets, so reordering that list changes what
 * they refer to.
 */
#include "core/FiguresViredOdeza.h"

#include <algorithm>
#include <string_view>

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// Rows top first, '#' = cell, separated by '/'; every row has the same width.
RawFigure Parse(std::string_view rows) {
    RawFigure figure;
    for (std::size_t start = 0; start <= rows.size();) {
        // Without a further '/', find returns npos and min replaces it with the text's length;
        // otherwise end + 1 would wrap to 0 and the loop would start over.
        const std::size_t end = std::min(rows.find('/', start), rows.size());
        const std::string_view row = rows.substr(start, end - start);
        figure.columns = static_cast<int>(row.size());
        for (std::size_t column = 0; column < row.size(); ++column) {
            // figure.rows counts only the finished rows here, so the product is where this row
            // starts: the second row of "##/##" fills values 2 and 3.
            figure.values[figure.rows * figure.columns + column] = row[column] == '#' ? 1 : 0;
        }
        ++figure.rows;
        start = end + 1;
    }
    return figure;
}

}  // namespace

int RawFigure::CellCount() const {
    int count = 0;
    for (int i = 0; i < rows * columns; ++i)
        count += values[i];
    return count;
}

std::vector<Vector2Int> RawFigure::BrickCells() const {
    std::vector<Vector2Int> cells;
    cells.reserve(static_cast<std::size_t>(CellCount()));
    // Stored rows count from the top, so they are walked backwards and flipped: "#./##" gives (0,
    // 0), (1, 0), then (0, 1).
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            if (At(row, column) == 1)
                cells.push_back({column, rows - 1 - row});
        }
    }
    return cells;
}

const std::array<RawFigure, FiguresViredOdeza::RawFigureCount>&
FiguresViredOdeza::RawFigurePresets() {
    // The order defines the indices, from 0 for the single cell to 16. With fewer entries than
    // RawFigureCount the rest would silently be figures without cells.
    static const std::array<RawFigure, RawFigureCount> presets{
        Parse("#"),       Parse("##"),          Parse("###"),         Parse("####"),
        Parse("#####"),   Parse("#./##"),       Parse("##/##"),       Parse("#../###"),
        Parse("..#/###"), Parse(".##/##."),     Parse("##./.##"),     Parse(".#./###"),
        Parse("###/###"), Parse("###/###/###"), Parse("###/..#/..#"), Parse("..#/.#./#.."),
        Parse(".#/#."),
    };
    return presets;
}

const std::array<FigurePresetData, FiguresViredOdeza::FigurePresetCount>&
FiguresViredOdeza::FigurePresets() {
    // For example, {1, 2, 13, 5} has the key "1_2" and deals shape 13, the 3 x 3 square, with
    // weight 5.
    static const std::array<FigurePresetData, FigurePresetCount> presets{{
        {0, 0, 0, 10},
        {1, 0, 4, 8},
        {1, 1, 3, 8},
        {1, 2, 13, 5},
        {1, 3, 12, 5},
        {1, 4, 6, 6},
        {1, 5, 2, 3},
        {1, 6, 5, 1},
        {1, 7, 1, 1},
        {2, 0, 14, 8},
        {2, 1, 11, 5},
        {2, 2, 8, 6},
        {2, 3, 7, 6},
        {2, 4, 9, 5},
        {2, 5, 10, 4},
        {3, 0, 15, 1},
        {3, 1, 16, 1},
    }};
    return presets;
}

const std::vector<TutorialFigureData>& FiguresViredOdeza::TutorialPresets() {
    // In each step only the middle slot holds a figure: shape 2, the line of three, flat and then
    // turned by 90 degrees, and last shape 6, the 2 x 2 square.
    static const std::vector<TutorialFigureData> presets{
        {3, {4, 4}, {-1, 2, -1}, {0, 0, 0}},
        {3, {2, 3}, {-1, 2, -1}, {0, 90, 0}},
        {4, {3.5f, 3.5f}, {-1, 6, -1}, {0, 0, 0}},
    };
    return presets;
}

const std::vector<TutorialBoard>& FiguresViredOdeza::TutorialBoards() {
    // The gaps match the tutorial steps in order. On the first board the flat line fits row 4,
    // columns 3 to 5, and fills three columns; on the last the square fits around (3.5, 3.5) and
    // fills two rows and two columns, hence the threshold 4.
    static const std::vector<TutorialBoard> boards{
        TutorialBoard{{{0, 0, 0, 1, 1, 1, 0, 0},
                       {0, 0, 0, 2, 2, 2, 0, 0},
                       {0, 0, 0, 3, 3, 3, 0, 0},
                       {0, 0, 0, 4, 4, 4, 0, 0},
                       {0, 0, 0, 0, 0, 0, 0, 0},
                       {0, 0, 0, 6, 6, 6, 0, 0},
                       {0, 0, 0, 7, 7, 7, 0, 0},
                       {0, 0, 0, 8, 8, 8, 0, 0}}},
        TutorialBoard{{{0, 0, 0, 0, 0, 0, 0, 0},
                       {0, 0, 0, 0, 0, 0, 0, 0},
                       {1, 2, 0, 4, 5, 6, 8, 9},
                       {1, 2, 0, 4, 5, 6, 8, 9},
                       {1, 2, 0, 4, 5, 6, 8, 9},
                       {0, 0, 0, 0, 0, 0, 0, 0},
                       {0, 0, 0, 0, 0, 0, 0, 0},
                       {0, 0, 0, 0, 0, 0, 0, 0}}},
        TutorialBoard{{{0, 0, 0, 1, 1, 0, 0, 0},
                       {0, 0, 0, 1, 1, 0, 0, 0},
                       {0, 0, 0, 7, 7, 0, 0, 0},
                       {1, 1, 7, 0, 0, 7, 1, 1},
                       {1, 1, 7, 0, 0, 7, 1, 1},
                       {0, 0, 0, 7, 7, 0, 0, 0},
                       {0, 0, 0, 1, 1, 0, 0, 0},
                       {0, 0, 0, 1, 1, 0, 0, 0}}},
    };
    return boards;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
