#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"

namespace PuzzleGame::MapTool {

// Every pack and level file of an asset folder as the editor read it: levels by level name
// ("{pack key}_{level}"), packs by their record's own name, and one line for each file that
// could not be read.
struct MapToolLibrary {
    std::map<std::string, PackData> packs;
    std::map<std::string, LevelData> levels;
    std::vector<std::string> failures;
};

// Reads every ".bin" file of the level folder, then of the pack folder, below `assetFolder`. A
// level takes the pack key and index of its file name. A file that cannot be read (written
// with another key, damaged, misnamed) is left out and named in `failures` and in the log, so
// one bad file does not stop the designer working on the others.
// The terminal gets one summary line; each file's "Anyway loaded!" line goes to the log's
// captures only, unless SetEchoEachFileRead(true) asks for them on the terminal too.
MapToolLibrary LoadAllMapFiles(const std::filesystem::path& assetFolder);
void SetEchoEachFileRead(bool echo);

// The pack keys the editor offers: those of the pack periods first, in their order, then any
// other pack that has a file, by name.
std::vector<std::string> EditorPackKeys(const std::vector<std::string>& periodKeys,
                                        const std::map<std::string, PackData>& packs);

// A `side` x `side` grid of zeros with `source` copied into its top-left corner (what does not
// fit is dropped), so a record's grid of any size can be edited cell by cell.
MapGrid WorkingGridFrom(const MapGrid& source, int side);

}  // namespace PuzzleGame::MapTool
