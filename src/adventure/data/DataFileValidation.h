#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace PuzzleGame {

// What checking one pack or level file (or a missing map folder) found.
struct DataFileCheck {
    std::filesystem::path file;
    std::string summary;                // what the record holds; empty when it could not be read
    std::vector<std::string> problems;  // empty: the file is good

    bool IsGood() const { return problems.empty(); }
};

// Reads every ".bin" file of the pack and level folders below `assetFolder` with the current
// key, in name order, packs first, and checks them against each other: file names, readable
// records, names and levels agreeing with the file names, a pack's tiles against its
// levelCount, the levels a pack's tiles need and the pack each level belongs to.
std::vector<DataFileCheck> ValidateMapFiles(const std::filesystem::path& assetFolder);

}  // namespace PuzzleGame
