#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adventure/data/MapFiles.h"
#include "adventure/data/MapRecords.h"
#include "editor/EditorWorkspace.h"
#include "editor/MapToolConfig.h"
#include "framework/MonoSingleton.h"
#include "platform/Scene.h"

namespace Engine {
class Object;
namespace UI {
class Text;
}
}  // namespace Engine
class BoolValueControl;
class FloatSliderValueControl;
class IntValueControl;
class ListValueControl;

namespace PuzzleGame::MapTool {

class EditorMessages;
class MapGridView;
class TapMenuControl;

// The level editor's screen: it shows the record the pack, level and mode controls select, on
// one grid of cells that is a pack picture in Pack mode and a level board in Level mode, and
// hands every edit to that record's document. The records and the files live in the
// workspace. The grid view draws the used cells, row 0 at the bottom as the board shows it.
class MapToolController : public Quillo::MonoSingleton<MapToolController> {
public:
    static constexpr const char* STRING_NAME_DIRECTORY_MAP_FILES =
        MapFiles::STRING_NAME_DIRECTORY_MAP_FILES;
    static constexpr const char* STRING_NAME_DIRECTORY_PACK = MapFiles::STRING_NAME_DIRECTORY_PACK;
    static constexpr const char* STRING_NAME_DIRECTORY_LEVEL =
        MapFiles::STRING_NAME_DIRECTORY_LEVEL;
    static constexpr const char* KEY_NAME_BRUSH_TAP = "Brush";
    // The game whose files the editor makes.
    static constexpr const char* GAME_ID_ADVENTURE = "ViredOdeza_Adventure";
    static constexpr int BRUSH_HOLE = EditorDocument::kHole;
    static constexpr int BRUSH_EMPTY = EditorDocument::kEmpty;

    // The brush tab is the selected one: only then do cells take the pointer.
    static bool IsBrushAvailable();

    void Init();
    void InitUIs();
    // The controls show the record; showing it is no edit.
    void RefreshUIs();
    void RefreshMap();
    void RefreshMapState();
    // Every cell of the record empty: one step, as any edit.
    void SetMapEmpty();
    // The selection changed: shows its record and asks about the unsaved edits of the one left.
    void TryLoad();
    // Opens the selected record; false when it has no file.
    bool LoadData();
    void LoadAllFiles();
    void ChangeBlockState(int x, int y);
    void ResetBlockState(int x, int y);
    void ModifyMapToolMode();
    // Writes the shown record when its file would change, asking before it overwrites one.
    void SaveDataToFile();
    void OnLoadFail();
    void AddQuest(int targetIndex, int requireCount);
    void RemoveQuestAt(int index);
    void RemoveQuestAtLast();
    void SetQuest(int index, QuestData quest);
    // Starts the pack `key` (letters and digits) and writes its pack file; false, with a message,
    // for a key that cannot name a pack or is taken.
    bool StartNewPack(const std::string& key);

    // The cells painted between a press and its release are one step.
    void BeginStroke();
    void EndStroke();
    void Undo();
    void Redo();
    std::size_t UndoCount() const;
    std::size_t RedoCount() const;

    // Before the window closes: true when nothing unsaved would be lost; otherwise asks whether
    // to save or discard it and calls `close` once the answer allows it.
    bool ConfirmClose(std::function<void()> close);

    MapToolMode Mode() const { return _mode; }
    int Width() const { return Record().width; }
    int Height() const { return Record().height; }
    const std::string& PackName() const { return _packName; }
    int Level() const { return _level; }
    bool IsHardMode() const { return Record().isHardMode; }
    float Difficulty() const { return Record().difficulty; }
    const std::vector<QuestData>& Quests() const { return Record().quests; }
    int MaxHiddenCount() const { return Record().maxHiddenCount; }
    int CurrentBrush() const { return _currentBrush; }
    // A save would change the record's file (or make it).
    bool IsDirty() const;
    // The shown record has edits that would be lost unsaved.
    bool HasUnsavedEdits() const;
    const MapGrid& MapData() const { return Record().grid; }
    // What the last save or load said ("Saved Packs/Heart.bin", "Nothing to save").
    const std::string& StatusMessage() const { return status_; }
    // The shown record's name with its unsaved mark and, for a level, where it is in its pack.
    std::string RecordCaption() const;

    // The brush tab's choice.
    void SetCurrentBrush(int brush) { _currentBrush = brush; }
    // The file of the edited record.
    std::filesystem::path TargetFilePath() const;
    RecordSelection Selected() const { return {_mode, _packName, _level}; }

    // Scene settings.
    MapToolConfig config;
    std::filesystem::path assetFolder;
    // The keys of the tuning's pack periods: only these go live in the game. The editor offers
    // them first, then the keys of the other pack files it reads (config.PackNames()).
    std::vector<std::string> periodPackKeys;
    MapToolMode _mode = MapToolMode::Pack;
    int _level = 0;
    int _currentBrush = BRUSH_HOLE;

    // Wired by the scene.
    IntValueControl* widthControl = nullptr;
    IntValueControl* heightControl = nullptr;
    ListValueControl* packNameControl = nullptr;
    IntValueControl* levelControl = nullptr;
    BoolValueControl* hardModeControl = nullptr;
    FloatSliderValueControl* difficultyControl = nullptr;
    IntValueControl* hiddenCountControl = nullptr;
    TapMenuControl* tapMenuControl = nullptr;
    EditorMessages* messages = nullptr;
    Engine::UI::Text* tileCountText = nullptr;
    Engine::UI::Text* recordText = nullptr;
    Engine::UI::Text* statusText = nullptr;
    MapGridView* gridView = nullptr;

    // The files as the last LoadAllFiles read them; empty until the editor opens.
    const std::map<std::string, PackData>& Packs() const;
    const std::map<std::string, LevelData>& Levels() const;

protected:
    // The editor screen opens: every file is read, then the editor starts on the first record.
    void OnEnable() override;

private:
    const EditorRecord& Record() const;
    EditorDocument* Document() const;
    // Shows the record the selection names, without asking about the one left.
    void ShowSelected();
    void Select(const RecordSelection& record);
    void ShowRecordState();
    void SetStatus(const std::string& message);
    // Applies a designer's edit to the shown record, then shows the record's state.
    template <class Edit>
    void EditRecord(Edit edit);
    void AskAboutUnsaved(const RecordSelection& record);
    // False, with a message on screen and in the log, when the file cannot be written.
    bool Write(const RecordSelection& record);
    void RegisterPointerHandlers();
    void ShowLevelControls();
    void ShowLoadFailures(const std::vector<std::string>& failures);

    std::string _packName;
    std::unique_ptr<EditorWorkspace> workspace_;
    RecordSelection shown_;
    // Set while the controls are made to show the record: what they report then is no edit.
    bool showing_ = false;
    // Init has run: a read of the files is shown at once from then on.
    bool started_ = false;
    std::string status_;
};

}  // namespace PuzzleGame::MapTool
