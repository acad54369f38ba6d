/*
 * Turns pack keys and level names into file paths, and joins and splits level names. The path
 * functions check nothing, so callers run RequireValidPackKey or ParseLevelName themselves.
 * ParseLevelName undoes LevelName only when the key is not empty and holds no "_" and the level is
 * not negative.
 */
#include "adventure/data/MapFiles.h"

#include <charconv>
#include <stdexcept>

namespace PuzzleGame::MapFiles {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name) {
    // Appends to the name instead of replacing an extension, so a dot in it survives: "A.1"
    // becomes "A.1.bin".
    return folder / (std::string(name) + FILE_EXTENSION);
}

}  // namespace

std::filesystem::path PackFolder(const std::filesystem::path& assetFolder) {
    return assetFolder / STRING_NAME_DIRECTORY_MAP_FILES / STRING_NAME_DIRECTORY_PACK;
}

std::filesystem::path LevelFolder(const std::filesystem::path& assetFolder) {
    return assetFolder / STRING_NAME_DIRECTORY_MAP_FILES / STRING_NAME_DIRECTORY_LEVEL;
}

std::filesystem::path PackFilePath(const std::filesystem::path& assetFolder,
                                   std::string_view packKey) {
    return FileIn(PackFolder(assetFolder), packKey);
}

std::filesystem::path LevelFilePath(const std::filesystem::path& assetFolder,
                                    std::string_view levelName) {
    return FileIn(LevelFolder(assetFolder), levelName);
}

std::string LevelName(std::string_view packKey, int level) {
    // Nothing is checked here: level -1 gives "P_-1", which ParseLevelName rejects.
    return std::string(packKey) + "_" + std::to_string(level);
}

void RequireValidPackKey(std::string_view packKey) {
    if (packKey.empty())
        throw std::invalid_argument("the pack key is empty");
    if (packKey.find('_') != std::string_view::npos) {
        throw std::invalid_argument("the pack key \"" + std::string(packKey) +
                                    "\" holds a \"_\", which separates pack key and level index "
                                    "in level names");
    }
}

LevelNameParts ParseLevelName(std::string_view levelName) {
    const std::size_t separator = levelName.find('_');
    const std::string quoted = "the level name \"" + std::string(levelName) + "\"";
    if (separator == std::string_view::npos) {
        throw std::invalid_argument(quoted + " has no \"_\" between pack key and level index");
    }
    LevelNameParts parts{std::string(levelName.substr(0, separator)), 0};
    const std::string_view index = levelName.substr(separator + 1);
    // "P_3_1" splits into "P" and "3_1" at the first separator; the second one is refused here.
    if (index.find('_') != std::string_view::npos) {
        throw std::invalid_argument(quoted + " has more than one \"_\"; pack keys hold none");
    }
    if (parts.packKey.empty())
        throw std::invalid_argument(quoted + " has no pack key");
    const auto [end, error] =
        std::from_chars(index.data(), index.data() + index.size(), parts.level);
    // std::from_chars accepts a leading minus, so the first character is tested as well. Comparing
    // `end` with the end of the text refuses "3x", and `error` catches an index too large for int.
    // Leading zeros pass: "P_03" is level 3.
    const bool digitsOnly = !index.empty() && index.front() >= '0' && index.front() <= '9';
    if (!digitsOnly || error != std::errc() || end != index.data() + index.size()) {
        throw std::invalid_argument(quoted + " has no level index: \"" + std::string(index) +
                                    "\" is not a non-negative whole number");
    }
    return parts;
}

}  // namespace PuzzleGame::MapFiles
