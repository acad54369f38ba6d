#pragma once
#include <vector>

#include "adventure/data/MapRecords.h"

namespace PuzzleGame::MapTool {

// What the editor edits of a pack picture or a level: the fields a designer can change, on the
// working grid at its full size. Two records are equal when a save of each writes the same file.
struct EditorRecord {
    int width = 8;
    int height = 8;
    bool isHardMode = false;
    float difficulty = 0;
    int maxHiddenCount = 2;
    std::vector<QuestData> quests;
    MapGrid grid;

    bool operator==(const EditorRecord&) const = default;
};

enum class RecordKind { Pack, Level };

// A record with no file yet: an empty square grid of side `gridSide` and the defaults, its used
// part `usedSide` square. A pack saves no hidden count, so a fresh one holds what its file will.
EditorRecord FreshRecord(RecordKind kind, int gridSide, int usedSide);

// The record a file holds, its grid widened or cut to `gridSide` and its sides kept within it.
EditorRecord RecordFrom(const PackData& pack, int gridSide);
EditorRecord RecordFrom(const LevelData& level, int gridSide);

// The files a record saves as. A level is always `levelSide` square; a pack counts its tiles.
PackData PackFrom(const EditorRecord& record, const std::string& packKey);
LevelData LevelFrom(const EditorRecord& record, const std::string& packKey, int level,
                    int levelSide);

}  // namespace PuzzleGame::MapTool
