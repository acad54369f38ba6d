#pragma once
#include <string>
#include <vector>

#include "adventure/data/QuestType.h"

namespace PuzzleGame {

struct QuestData {
    int targetIndex = 0;   // a brick colour index, or CommonValue::INDEX_QUEST_SCORE
    int requireCount = 0;  // bricks to clear, or the score to exceed

    bool operator==(const QuestData&) const = default;
};

// Cell values indexed [row y][column x]. The editor stores its whole working grid, so the grid
// may be larger than the record's width x height; rows always have the same length.
using MapGrid = std::vector<std::vector<int>>;

// What pack and level files have in common.
struct SaveData {
    std::string name;  // the pack key, in pack and level files alike
    int width = 0;
    int height = 0;
    MapGrid mapData;
    int maxHiddenCount = 0;
    std::vector<QuestData> questData;

    bool operator==(const SaveData&) const = default;
};

struct LevelData : SaveData {
    int level = 0;  // index within the pack, from 0
    bool isHardMode = false;
    float difficulty = 0.0f;  // share of quest progress at which the deal turns hardest

    QuestType LevelQuestType() const;

    bool operator==(const LevelData&) const = default;
};

struct PackData : SaveData {
    int levelCount = 0;  // one level per picture tile

    bool operator==(const PackData&) const = default;
};

// The colours of the bricks of one tray figure.
struct IndexData {
    std::vector<int> indexes;

    bool operator==(const IndexData&) const = default;
};

struct TilePosition {
    int x = 0;
    int y = 0;

    bool operator==(const TilePosition&) const = default;
};

// The picture tiles of a pack in level order: the cells of the top-left width x height block
// that are not holes (-1), row 0 first, x ascending within a row. Cells the grid lacks are not
// tiles.
std::vector<TilePosition> GetPackTiles(const SaveData& pack);

}  // namespace PuzzleGame
