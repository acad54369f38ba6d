/*
 * Converts between the data of the map files and the record the editor works on. Reading clamps
 * the sides and fits the cells to the working grid. Saving copies that grid over whole, so cells
 * outside the used sides are handed on too.
 */
#include "editor/EditorRecord.h"

#include <algorithm>

#include "editor/MapToolLibrary.h"

namespace PuzzleGame::MapTool {
namespace {

EditorRecord CommonFrom(const SaveData& saved, int gridSide) {
    EditorRecord record;
    // On a working grid of 100, a stored side of 0 becomes 1 and one of 120 becomes 100.
    record.width = std::clamp(saved.width, 1, gridSide);
    record.height = std::clamp(saved.height, 1, gridSide);
    record.maxHiddenCount = saved.maxHiddenCount;
    record.quests = saved.questData;
    record.grid = WorkingGridFrom(saved.mapData, gridSide);
    return record;
}

}  // namespace

EditorRecord FreshRecord(RecordKind kind, int gridSide, int usedSide) {
    EditorRecord record;
    if (kind == RecordKind::Pack)
        record.maxHiddenCount = 0;
    record.width = record.height = usedSide;
    record.grid = MapGrid(gridSide, std::vector<int>(gridSide, 0));
    return record;
}

EditorRecord RecordFrom(const PackData& pack, int gridSide) {
    return CommonFrom(pack, gridSide);
}

EditorRecord RecordFrom(const LevelData& level, int gridSide) {
    EditorRecord record = CommonFrom(level, gridSide);
    record.isHardMode = level.isHardMode;
    record.difficulty = level.difficulty;
    return record;
}

PackData PackFrom(const EditorRecord& record, const std::string& packKey) {
    PackData pack;
    pack.name = packKey;
    pack.width = record.width;
    pack.height = record.height;
    pack.mapData = record.grid;
    pack.questData = record.quests;
    // Comes last: the tiles are counted from the sides and cells just filled in.
    pack.levelCount = static_cast<int>(GetPackTiles(pack).size());
    return pack;
}

LevelData LevelFrom(const EditorRecord& record, const std::string& packKey, int level,
                    int levelSide) {
    LevelData data;
    data.name = packKey;
    data.level = level;
    // The record's own sides are not used here: a level takes the side passed in, even when its
    // file was read with another.
    data.width = data.height = levelSide;
    data.mapData = record.grid;
    data.isHardMode = record.isHardMode;
    data.difficulty = record.difficulty;
    data.maxHiddenCount = record.maxHiddenCount;
    data.questData = record.quests;
    return data;
}

}  // namespace PuzzleGame::MapTool
