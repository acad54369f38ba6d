/*
 * Keeps what the files held at the last read in two maps and, on top of them, one draft for each
 * record that was opened. ReadAllFiles replaces the maps and passes the new contents on to the
 * drafts. Write saves a draft's record but leaves the maps alone, so OnDisk and PackTileCount stay
 * at the last read.
 */
#include "editor/EditorWorkspace.h"

#include <stdexcept>

#include "adventure/data/DataFileController.h"
#include "adventure/data/DataFileError.h"
#include "adventure/data/MapFiles.h"
#include "editor/MapToolLibrary.h"

namespace PuzzleGame::MapTool {

std::string RecordSelection::Name() const {
    return mode == MapToolMode::Level ? MapFiles::LevelName(packKey, level) : packKey;
}

EditorWorkspace::EditorWorkspace(std::filesystem::path assetFolder, int gridSide, int levelSide)
    : assetFolder_(std::move(assetFolder)), gridSide_(gridSide), levelSide_(levelSide) {}

std::vector<std::string> EditorWorkspace::ReadAllFiles() {
    MapToolLibrary library = LoadAllMapFiles(assetFolder_);
    packs = std::move(library.packs);
    levels = std::move(library.levels);
    // Runs after both maps are replaced, because OnDisk looks the record up in them. A draft whose
    // file was not read this time is given nothing.
    for (auto& [name, draft] : drafts_)
        draft.document.Reread(OnDisk(draft.record));
    return library.failures;
}

std::optional<EditorRecord> EditorWorkspace::OnDisk(const RecordSelection& record) const {
    if (record.mode == MapToolMode::Level) {
        const auto found = levels.find(record.Name());
        if (found == levels.end())
            return std::nullopt;
        return RecordFrom(found->second, gridSide_);
    }
    const auto found = packs.find(record.packKey);
    if (found == packs.end())
        return std::nullopt;
    return RecordFrom(found->second, gridSide_);
}

EditorDocument& EditorWorkspace::Open(const RecordSelection& record) {
    const std::string name = record.Name();
    auto found = drafts_.find(name);
    if (found == drafts_.end()) {
        const RecordKind kind =
            record.mode == MapToolMode::Level ? RecordKind::Level : RecordKind::Pack;
        Draft draft{record,
                    EditorDocument(OnDisk(record), FreshRecord(kind, gridSide_, levelSide_))};
        // A map keeps its elements in place, so a document returned earlier stays valid when
        // another record is opened.
        found = drafts_.emplace(name, std::move(draft)).first;
    }
    return found->second.document;
}

std::filesystem::path EditorWorkspace::FileOf(const RecordSelection& record) const {
    if (record.mode == MapToolMode::Level)
        return MapFiles::LevelFilePath(assetFolder_, record.Name());
    return MapFiles::PackFilePath(assetFolder_, record.packKey);
}

std::string EditorWorkspace::ShortPathOf(const RecordSelection& record) const {
    const std::filesystem::path file = FileOf(record);
    // Joins only the last folder and the file name, with forward slashes on every platform.
    return (file.parent_path().filename() / file.filename()).generic_string();
}

void EditorWorkspace::Write(const RecordSelection& record) {
    // Checked before the folder is made, so a refused key creates nothing on disk.
    MapFiles::RequireValidPackKey(record.packKey);
    const std::filesystem::path file = FileOf(record);
    // With an error code the call reports a failure instead of throwing its own exception type, so
    // callers get a DataFileError for the folder as well.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw DataFileError(file.parent_path(), "cannot make the folder: " + error.message());
    EditorDocument& document = Open(record);
    if (record.mode == MapToolMode::Level) {
        DataFileController::SaveFile(
            file, LevelFrom(document.Record(), record.packKey, record.level, levelSide_));
    } else {
        DataFileController::SaveFile(file, PackFrom(document.Record(), record.packKey));
    }
    // Reached only when SaveFile did not throw, so a failed write leaves the edits unsaved.
    document.MarkSaved();
}

std::vector<RecordSelection> EditorWorkspace::Unsaved() const {
    std::vector<RecordSelection> unsaved;
    for (const auto& [name, draft] : drafts_) {
        if (draft.document.HasUnsavedEdits())
            unsaved.push_back(draft.record);
    }
    return unsaved;
}

std::optional<int> EditorWorkspace::PackTileCount(const std::string& packKey) const {
    const auto found = packs.find(packKey);
    if (found == packs.end())
        return std::nullopt;
    return found->second.levelCount;
}

}  // namespace PuzzleGame::MapTool
