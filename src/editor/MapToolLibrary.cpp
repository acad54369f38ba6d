/*
 * Reads the level and pack files below an asset folder into maps, and prepares the pack list and
 * working grids for editing. LoadAllMapFiles runs LoadEach once per folder; that hands each file
 * to LoadLevel or LoadPack and turns a failed read into a line of the library's failures. The flag
 * behind SetEchoEachFileRead is shared by later loads, so it has to be set before the load it is
 * meant for.
 */
#include "editor/MapToolLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "adventure/data/DataFileController.h"
#include "adventure/data/DataFileError.h"
#include "adventure/data/MapFiles.h"
#include "platform/Log.h"

namespace PuzzleGame::MapTool {
namespace {

// The ".bin" files of a folder by name; none when the folder does not exist.
std::vector<std::filesystem::path> DataFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == MapFiles::FILE_EXTENSION)
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the order of the reads and of the failure
    // lines.
    std::sort(files.begin(), files.end());
    return files;
}

bool echoEachFile = false;

void NoteFailure(MapToolLibrary& library, const std::filesystem::path& file,
                 const std::string& reason) {
    library.failures.push_back(file.filename().string() + ": " + reason);
}

void LoadLevel(MapToolLibrary& library, const std::filesystem::path& file) {
    const MapFiles::LevelNameParts parts = MapFiles::ParseLevelName(file.stem().string());
    std::optional<LevelData> level = DataFileController::LoadFile<LevelData>(file);
    if (!level)
        return;  // gone since the folder was listed
    // The name and level stored in the record give way to those of the file name, so the record
    // agrees with its key in the map.
    level->name = parts.packKey;
    level->level = parts.level;
    library.levels[MapFiles::LevelName(parts.packKey, parts.level)] = std::move(*level);
}

void LoadPack(MapToolLibrary& library, const std::filesystem::path& file) {
    std::optional<PackData> pack = DataFileController::LoadFile<PackData>(file);
    // Files are read in path order, so of two packs with the same name the later one stays.
    if (pack)
        library.packs[pack->name] = std::move(*pack);
}

template <class Load>
void LoadEach(MapToolLibrary& library, const std::filesystem::path& folder, Load load) {
    for (const std::filesystem::path& file : DataFilesIn(folder)) {
        // The try is inside the loop, so a failed file costs only itself. Exceptions of other
        // types pass on to the caller.
        try {
            load(library, file);
        } catch (const DataFileError& error) {
            NoteFailure(library, file, error.Reason());
        } catch (const std::invalid_argument& error) {
            NoteFailure(library, file, error.what());
        }
    }
}

}  // namespace

void SetEchoEachFileRead(bool echo) {
    echoEachFile = echo;
}

MapToolLibrary LoadAllMapFiles(const std::filesystem::path& assetFolder) {
    MapToolLibrary library;
    // A line for each of hundreds of files goes to the log's readers, not the terminal.
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    // The echo was switched off above, which also returned the earlier setting; this puts it back
    // when each file is to be shown.
    if (echoEachFile)
        Engine::Debug::SetEchoToStderr(echo);
    LoadEach(library, MapFiles::LevelFolder(assetFolder), LoadLevel);
    LoadEach(library, MapFiles::PackFolder(assetFolder), LoadPack);
    // Restored before the failures and the summary are logged, so these follow the earlier
    // setting.
    Engine::Debug::SetEchoToStderr(echo);
    for (const std::string& failure : library.failures)
        Engine::Debug::LogError("System: Load Fail: " + failure);
    Engine::Debug::Log("System: Read " + std::to_string(library.packs.size()) + " packs and " +
                       std::to_string(library.levels.size()) + " levels below " +
                       (assetFolder / MapFiles::STRING_NAME_DIRECTORY_MAP_FILES).string() +
                       (library.failures.empty()
                            ? std::string()
                            : "; " + std::to_string(library.failures.size()) + " unreadable"));
    return library;
}

std::vector<std::string> EditorPackKeys(const std::vector<std::string>& periodKeys,
                                        const std::map<std::string, PackData>& packs) {
    std::vector<std::string> keys;
    // Period keys b, a and packs a, c give b, a, c: the first place of a key counts, and empty
    // keys are dropped.
    const auto add = [&keys](const std::string& key) {
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    };
    for (const std::string& key : periodKeys)
        add(key);
    for (const auto& [key, pack] : packs)
        add(key);
    return keys;
}

MapGrid WorkingGridFrom(const MapGrid& source, int side) {
    MapGrid grid(side, std::vector<int>(side, 0));
    // Each row is measured by itself, so rows may differ in length. With side 3, two rows of five
    // cells give their first three cells each and a third row of zeros.
    for (int y = 0; y < side && y < static_cast<int>(source.size()); ++y) {
        for (int x = 0; x < side && x < static_cast<int>(source[y].size()); ++x)
            grid[y][x] = source[y][x];
    }
    return grid;
}

}  // namespace PuzzleGame::MapTool
