#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "editor/EditorDocument.h"

namespace PuzzleGame::MapTool {

enum class MapToolMode { Pack = 0, Level = 1 };

// Which record the editor shows: a pack picture, or level `level` of pack `packKey`.
struct RecordSelection {
    MapToolMode mode = MapToolMode::Pack;
    std::string packKey;
    int level = 0;

    // The pack key, or the level name ("Heart_3").
    std::string Name() const;
    bool operator==(const RecordSelection&) const = default;
};

// The files of an asset folder as the editor read them, and the records open on top of them:
// every record the designer touched keeps its edits and its steps until they are saved or
// discarded, whatever is shown meanwhile. Pure apart from the files it reads and writes.
class EditorWorkspace {
public:
    // Where the files are, the working grid's side and a level's side.
    EditorWorkspace(std::filesystem::path assetFolder, int gridSide, int levelSide);

    // Reads every file again (see LoadAllMapFiles) and tells each open record what its file
    // holds now. Returns the files that could not be read.
    std::vector<std::string> ReadAllFiles();

    // The record, opened on what its file held at the last read, or fresh without one.
    EditorDocument& Open(const RecordSelection& record);
    // The record as its file held it at the last read.
    std::optional<EditorRecord> OnDisk(const RecordSelection& record) const;

    std::filesystem::path FileOf(const RecordSelection& record) const;
    // The file below the map files folder, as a designer names it: "Packs/Heart.bin".
    std::string ShortPathOf(const RecordSelection& record) const;
    // Writes the record's file, making its folder when needed; the record is then saved. Throws
    // std::invalid_argument for a pack key that cannot name a file, DataFileError when the file
    // cannot be written.
    void Write(const RecordSelection& record);

    // The open records with edits that no file holds yet.
    std::vector<RecordSelection> Unsaved() const;
    // The number of tiles (levels) of the pack, when it has a file.
    std::optional<int> PackTileCount(const std::string& packKey) const;

    std::map<std::string, PackData> packs;
    std::map<std::string, LevelData> levels;

private:
    struct Draft {
        RecordSelection record;
        EditorDocument document;
    };

    std::filesystem::path assetFolder_;
    int gridSide_;
    int levelSide_;
    std::map<std::string, Draft> drafts_;
};

}  // namespace PuzzleGame::MapTool
