#pragma once
#include <string>
#include <vector>

namespace PuzzleGame::MapTool {

// The editor's limits and the pack keys it offers.
class MapToolConfig {
public:
    int MinLength() const { return _minLength; }
    int MaxLength() const { return _maxLength; }
    int LevelMapLength() const { return _levelMapLength; }
    int BoardTotalWidth() const { return _boardTotalWidth; }
    int BoardTotalHeight() const { return _boardTotalHeight; }
    const std::vector<std::string>& PackNames() const { return _packNames; }

    // Smallest and largest picture side in Pack mode; the largest is also the working grid's.
    int _minLength = 5;
    int _maxLength = 100;
    // A level board's side: levels are saved this wide and high.
    int _levelMapLength = 8;
    // The area the grid is fitted into, in interface units.
    int _boardTotalWidth = 1000;
    int _boardTotalHeight = 1000;
    std::vector<std::string> _packNames;
};

}  // namespace PuzzleGame::MapTool
