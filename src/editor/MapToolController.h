#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "adventure/data/MapFiles.h"
#include "adventure/data/MapRecords.h"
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

namespace PuzzleGame {
class ToolBlock;
}

namespace PuzzleGame::MapTool {

class TapMenuControl;

enum class MapToolMode { Pack = 0, Level = 1 };

// The level editor: one working grid of cells that is a pack picture in Pack mode and a level
// board in Level mode, the fields of the edited record, and the files of the asset folder read
// into two dictionaries. The grid is drawn with one ToolBlock per used cell, row 0 at the
// bottom as the board shows it.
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
    static constexpr int BRUSH_HOLE = -1;
    static constexpr int BRUSH_EMPTY = 0;

    // The brush tab is the selected one: only then do cells take the pointer.
    static bool IsBrushAvailable();

    void Init();
    void InitUIs();
    void RefreshUIs();
    void RefreshMap();
    void RefreshMapState();
    void SetMapEmpty();
    void ResetData();
    void TryLoad();
    bool LoadData();
    void LoadAllFiles();
    void ChangeBlockState(int x, int y);
    void ResetBlockState(int x, int y);
    void ModifyMapToolMode();
    void SaveDataToFile();
    // False, with a message on screen and in the log, when the file cannot be written.
    bool SaveFile_Internal(const std::filesystem::path& fileFullPath);
    void OnLoadFail();
    void AddQuest(int targetIndex, int requireCount);
    void RemoveQuestAt(int index);
    void RemoveQuestAtLast();

    MapToolMode Mode() const { return _mode; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& PackName() const { return _packName; }
    int Level() const { return _level; }
    bool IsHardMode() const { return _isHardMode; }
    float Difficulty() const { return _difficulty; }
    const std::vector<QuestData>& Quests() const { return _quests; }
    int MaxHiddenCount() const { return _maxHiddenCount; }
    int CurrentBrush() const { return _currentBrush; }
    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool dirty) { _isDirty = dirty; }
    const MapGrid& MapData() const { return mapData; }

    // The brush tab's choice.
    void SetCurrentBrush(int brush) { _currentBrush = brush; }
    // The quest tab edits the list itself; adding and removing rows there marks nothing.
    std::vector<QuestData>& QuestList() { return _quests; }
    // The file of the edited record.
    std::filesystem::path TargetFilePath() const;
    // The shown cell widgets, in layout order.
    std::vector<ToolBlock*> ShownBlocks() const;

    std::map<std::string, PackData> packs;
    std::map<std::string, LevelData> levels;

    // Scene settings.
    MapToolConfig config;
    std::filesystem::path assetFolder;
    MapToolMode _mode = MapToolMode::Pack;
    int _width = 8;
    int _height = 8;
    int _level = 0;
    bool _isHardMode = false;
    float _difficulty = 0;
    int _maxHiddenCount = 0;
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
    Engine::UI::Text* tileCountText = nullptr;
    Engine::Object* blockContainerTransform = nullptr;
    // Makes one cell widget; the first one is made with the scene.
    Engine::Template toolBlockTemplate;
    std::vector<ToolBlock*> toolBlocks;

protected:
    // The editor screen opens: every file is read, then the editor starts on the first record.
    void OnEnable() override;

private:
    bool CanPaint(int x, int y) const;
    void SetCell(int x, int y, int value);
    void RegisterPointerHandlers(ToolBlock& block);
    void ShowLevelControls();
    // A toast with a title, a description and the given confirm and refuse actions.
    void ShowToast(const std::string& title, const std::string& description,
                   std::function<void()> confirm, std::function<void()> refuse);
    void ShowLoadFailures(const std::vector<std::string>& failures);

    std::string _packName;
    std::vector<QuestData> _quests;
    bool _isDirty = false;
    MapGrid mapData;
};

}  // namespace PuzzleGame::MapTool
