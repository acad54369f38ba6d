#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace PuzzleGame::MapFiles {

// Where pack and level files live below the asset data folder.
inline constexpr const char* STRING_NAME_DIRECTORY_MAP_FILES = "Map Files";
inline constexpr const char* STRING_NAME_DIRECTORY_PACK = "Packs";
inline constexpr const char* STRING_NAME_DIRECTORY_LEVEL = "Levels";
inline constexpr const char* FILE_EXTENSION = ".bin";

std::filesystem::path PackFolder(const std::filesystem::path& assetFolder);
std::filesystem::path LevelFolder(const std::filesystem::path& assetFolder);
std::filesystem::path PackFilePath(const std::filesystem::path& assetFolder,
                                   std::string_view packKey);
std::filesystem::path LevelFilePath(const std::filesystem::path& assetFolder,
                                    std::string_view levelName);

// "{pack key}_{level index}": level 3 of pack P is "P_3".
std::string LevelName(std::string_view packKey, int level);

struct LevelNameParts {
    std::string packKey;
    int level = 0;
};

// Splits a level name at its "_". Throws std::invalid_argument with the reason when the name has
// no "_", more than one (a pack key may not hold one), an empty pack key, or an index that is
// not a plain non-negative decimal number.
LevelNameParts ParseLevelName(std::string_view levelName);

// Throws std::invalid_argument when `packKey` is empty or holds a "_", which would make the
// names of its levels unreadable.
void RequireValidPackKey(std::string_view packKey);

}  // namespace PuzzleGame::MapFiles
