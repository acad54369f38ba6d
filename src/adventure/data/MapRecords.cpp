/*
 * Derives a level's quest type from its quest list and a pack's tile positions from its grid.
 */
#include "adventure/data/MapRecords.h"

#include <cstddef>

#include "persistence/CommonValue.h"

namespace PuzzleGame {

QuestType LevelData::LevelQuestType() const {
    if (questData.empty())
        return QuestType::None;
    // A score quest beside any other quest makes the level Collect, as does a single colour quest.
    if (questData.size() == 1 && questData.front().targetIndex == CommonValue::INDEX_QUEST_SCORE) {
        return QuestType::Score;
    }
    return QuestType::Collect;
}

std::vector<TilePosition> GetPackTiles(const SaveData& pack) {
    constexpr int kHole = -1;
    std::vector<TilePosition> tiles;
    // Bounded by the grid too, since height may exceed its row count.
    for (int y = 0; y < pack.height && static_cast<std::size_t>(y) < pack.mapData.size(); ++y) {
        const std::vector<int>& row = pack.mapData[static_cast<std::size_t>(y)];
        for (int x = 0; x < pack.width && static_cast<std::size_t>(x) < row.size(); ++x) {
            if (row[static_cast<std::size_t>(x)] != kHole)
                tiles.push_back({x, y});
        }
    }
    return tiles;
}

}  // namespace PuzzleGame
