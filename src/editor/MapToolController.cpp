/*
 * Runs the level editor screen: it reads the map files into dictionaries, copies the chosen record
 * into a working grid, lets pointer strokes change that copy and writes it back on request.
 * Control callbacks write the fields and either redraw or load another record. RefreshMap lays out
 * the cell widgets and RefreshMapState then paints them from the grid, so the grid has to be
 * filled before either runs. Pack and Level mode share the grid, the quests and the fields; the
 * mode decides which dictionary, folder and record type are used. Edits set a dirty flag, without
 * which saving stops early.
 */
#include "editor/MapToolController.h"

#include <algorithm>
#include <stdexcept>

#include "adventure/ToolBlock.h"
#include "adventure/data/DataFileController.h"
#include "adventure/data/DataFileError.h"
#include "editor/MapToolLibrary.h"
#include "editor/TapMenuElement.h"
#include "editor/ToastMessagePopup.h"
#include "editor/ToolBlockPointer.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "playkit/controls/BoolValueControl.h"
#include "playkit/controls/FloatSliderValueControl.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/controls/ListValueControl.h"
#include "playkit/popup/PopupController.h"

namespace PuzzleGame::MapTool {
namespace {

constexpr const char* kTitleLoadFail = "Load Fail";
constexpr const char* kTitleSaveFail = "Save Fail";

void SetShown(Engine::Component* control, bool shown) {
    if (control)
        control->GetObject()->SetActive(shown);
}

// Reads the object's own active flag, the one SetShown writes. An unwired control counts as
// hidden, so RefreshUIs passes over it.
bool IsShown(const Engine::Component* control) {
    return control && control->GetObject()->ActiveSelf();
}

}  // namespace

bool MapToolController::IsBrushAvailable() {
    // The live check comes first, so Instance() is reached only while there is a controller.
    if (!IsLive())
        return false;
    const TapMenuControl* menu = Instance()->tapMenuControl;
    return menu && menu->CurrentSelectKey == KEY_NAME_BRUSH_TAP;
}

void MapToolController::OnEnable() {
    // LoadData searches the dictionaries and not the disk, so the files have to be read before
    // Init picks its first record.
    LoadAllFiles();
    Init();
}

void MapToolController::Init() {
    UserProgress::Current().SetCurrentGameId(GAME_ID_ADVENTURE);
    // The grid needs its full size before the first redraw, because RefreshMapState indexes it by
    // cell position.
    SetMapEmpty();
    InitUIs();
    if (!LoadData()) {
        SetMapEmpty();
        RefreshMap();
        RefreshMapState();
        ResetData();
        RefreshUIs();
        OnLoadFail();
    }
    RefreshMap();
    RefreshMapState();
    RefreshUIs();
    if (tapMenuControl)
        tapMenuControl->Refresh();
    // RefreshMap registers handlers only on the copies it makes. The first block comes with the
    // scene, so it gets its handlers here.
    if (!toolBlocks.empty())
        RegisterPointerHandlers(*toolBlocks.front());
}

void MapToolController::InitUIs() {
    // Both size controls share this setup. The field is taken by reference to a member, so the
    // stored callback can still write to it after InitUIs has returned; the start value is a plain
    // copy.
    const auto sizeControl = [this](IntValueControl* control, int start, int& field) {
        if (!control)
            return;
        control->SetMinValue(config.MinLength());
        control->SetMaxValue(config.MaxLength());
        control->Init(start, 1);
        // Attached after Init, so on the first setup the start value does not come back as an
        // edit.
        control->ValueChangedAction = [this, &field](int value) {
            field = value;
            _isDirty = true;
            RefreshMap();
        };
    };
    sizeControl(widthControl, _width, _width);
    sizeControl(heightControl, _height, _height);

    if (packNameControl) {
        packNameControl->SetLists(config.PackNames());
        packNameControl->Init(0, 1);
        // The first configured key becomes the edited pack, which Init then tries to load. With no
        // keys configured the name stays as it was.
        if (!config.PackNames().empty())
            _packName = config.PackNames().front();
        // Choosing a pack is not an edit: it replaces the working copy with that pack's record, or
        // with an empty grid when there is none.
        packNameControl->ValueChangedAction = [this](const std::string& name) {
            _packName = name;
            TryLoad();
        };
    }
    if (levelControl) {
        levelControl->SetMinValue(0);
        levelControl->SetMaxValue(0);
        levelControl->Init(_level, 1);
        levelControl->ValueChangedAction = [this](int level) {
            _level = level;
            TryLoad();
        };
    }
    if (hardModeControl) {
        hardModeControl->Init(_isHardMode);
        hardModeControl->ValueChangedAction = [this](bool isHard) {
            _isHardMode = isHard;
            _isDirty = true;
        };
    }
    if (difficultyControl) {
        difficultyControl->SetMinValue(0);
        difficultyControl->SetMaxValue(1);
        difficultyControl->Init(_difficulty, 0.01f);
        difficultyControl->ValueChangedAction = [this](float difficulty) {
            _difficulty = difficulty;
            _isDirty = true;
        };
    }
    if (hiddenCountControl) {
        hiddenCountControl->SetMinValue(0);
        hiddenCountControl->SetMaxValue(4);
        hiddenCountControl->Init(_maxHiddenCount, 1);
        hiddenCountControl->ValueChangedAction = [this](int count) {
            _maxHiddenCount = count;
            _isDirty = true;
        };
    }
    if (tapMenuControl)
        tapMenuControl->Init();
    ShowLevelControls();
}

// A level's side is fixed by the config, so its size controls give way to the level fields. What
// is hidden here is also left out by RefreshUIs.
void MapToolController::ShowLevelControls() {
    const bool level = _mode == MapToolMode::Level;
    SetShown(difficultyControl, level);
    SetShown(hiddenCountControl, level);
    SetShown(levelControl, level);
    SetShown(hardModeControl, level);
    SetShown(widthControl, !level);
    SetShown(heightControl, !level);
}

// Setting a control reports the change: refreshing marks the editor dirty and redraws the grid.
void MapToolController::RefreshUIs() {
    if (IsShown(widthControl))
        widthControl->SetValue(_width);
    if (IsShown(heightControl))
        heightControl->SetValue(_height);
    if (IsShown(hardModeControl))
        hardModeControl->SetValue(_isHardMode);
    if (IsShown(difficultyControl))
        difficultyControl->SetValue(_difficulty);
    if (IsShown(hiddenCountControl))
        hiddenCountControl->SetValue(_maxHiddenCount);
}

// The grid is a square of the largest side, whatever the picture's size. Changing width or height
// therefore only changes how much of it is shown, and cells outside keep their values.
void MapToolController::SetMapEmpty() {
    mapData = MapGrid(config.MaxLength(), std::vector<int>(config.MaxLength(), 0));
}

// Restores only the size and the level fields. The pack name, level number, grid and quests are
// left to the caller.
void MapToolController::ResetData() {
    _difficulty = 0;
    _maxHiddenCount = 2;
    _width = config.LevelMapLength();
    _height = config.LevelMapLength();
    _isHardMode = false;
}

void MapToolController::RefreshMap() {
    const int width = std::clamp(_width, 1, config.MaxLength());
    const int height = std::clamp(_height, 1, config.MaxLength());
    const int count = width * height;
    // Cells are square, so the tighter direction decides: on a 1000 x 1000 area a 10 x 5 picture
    // gives min(100, 200) = 100 units a side.
    const float side = std::min(static_cast<float>(config.BoardTotalWidth()) / width,
                                static_cast<float>(config.BoardTotalHeight()) / height);
    // The widgets are a pool that only grows. Going from 8 x 8 to 10 x 10 makes 36 more, and going
    // back switches those 36 off for later use.
    while (static_cast<int>(toolBlocks.size()) < count && toolBlockTemplate.build) {
        Engine::Object* copy = GetWorld().Instantiate(toolBlockTemplate, blockContainerTransform);
        auto* block = copy->GetComponent<ToolBlock>();
        // Without this exit the loop would never end, since a copy that has no ToolBlock adds
        // nothing to the list.
        if (!block)
            break;
        RegisterPointerHandlers(*block);
        toolBlocks.push_back(block);
    }
    for (int i = 0; i < static_cast<int>(toolBlocks.size()); ++i) {
        ToolBlock& block = *toolBlocks[i];
        block.SwitchBlock(i < count);
        if (i >= count)
            continue;
        // Row 0 at the bottom, as the adventure board shows a level.
        const int x = i % width;
        const int y = i / width;
        Engine::RectTransform& rect = block.GetObject()->Rect();
        // Offsets are taken from the grid's middle. With 8 columns of 125 units, column 0 is at
        // (0.5 - 4) x 125 = -437.5 and column 7 at +437.5.
        rect.sizeDelta = {side, side};
        rect.anchoredPosition = {(x + 0.5f - width / 2.0f) * side,
                                 (y + 0.5f - height / 2.0f) * side};
    }
    RefreshMapState();
}

// Keeps the order of toolBlocks, which RefreshMapState relies on to turn a block's index into its
// cell.
std::vector<ToolBlock*> MapToolController::ShownBlocks() const {
    std::vector<ToolBlock*> shown;
    for (ToolBlock* block : toolBlocks) {
        if (block->IsBlockActivate())
            shown.push_back(block);
    }
    return shown;
}

void MapToolController::RefreshMapState() {
    const int width = std::max(_width, 1);
    int tiles = 0;
    int i = 0;
    for (ToolBlock* block : ShownBlocks()) {
        const int x = i % width;
        const int y = i / width;
        ++i;
        // The pointer handlers read the position back from the block, so a new width needs no new
        // handlers. At width 8, block 10 becomes x 2, y 1 and shows mapData[1][2].
        block->SetPosition(x, y);
        const int value = mapData[y][x];
        block->SwitchEmptyBlock(value != BRUSH_HOLE);
        block->SwitchColorBlock(value != BRUSH_HOLE && value != BRUSH_EMPTY, value);
        tiles += block->IsBlockLocateAvailable() ? 1 : 0;
    }
    if (tileCountText)
        tileCountText->SetText("C:" + std::to_string(tiles));
}

void MapToolController::RegisterPointerHandlers(ToolBlock& block) {
    using Engine::UI::PointerButton;
    using Engine::UI::PointerEventData;
    // The primary button paints with the current brush and the others erase. The brush tab is
    // checked on each event, so handlers stay registered while another tab is open.
    const auto paint = [this](const ToolBlock& cell, const PointerEventData& data) {
        if (!IsBrushAvailable())
            return;
        if (data.button == PointerButton::Primary) {
            ChangeBlockState(cell.XPosition(), cell.YPosition());
        } else {
            ResetBlockState(cell.XPosition(), cell.YPosition());
        }
    };
    // A block without a pointer component is still drawn but takes no strokes.
    auto* trigger = block.GetObject()->GetComponent<ToolBlockPointer>();
    if (!trigger)
        return;
    trigger->PointerDownAction = paint;
    // Entering a cell with a button held carries the stroke on.
    trigger->PointerEnterAction = [paint](const ToolBlock& cell, const PointerEventData& data) {
        if (data.pressed)
            paint(cell, data);
    };
}

bool MapToolController::CanPaint(int x, int y) const {
    // The bounds are those of the whole working grid, not of the shown width and height.
    if (y < 0 || y >= static_cast<int>(mapData.size()) || x < 0 ||
        x >= static_cast<int>(mapData[y].size()))
        return false;
    // A hole turns back into a cell only with the empty brush.
    return mapData[y][x] != BRUSH_HOLE || _currentBrush == BRUSH_EMPTY;
}

// Painting and erasing both end here, so they share the hole rule, the dirty mark and the redraw
// that updates the tile count.
void MapToolController::SetCell(int x, int y, int value) {
    if (!CanPaint(x, y))
        return;
    mapData[y][x] = value;
    _isDirty = true;
    RefreshMapState();
}

void MapToolController::ChangeBlockState(int x, int y) {
    SetCell(x, y, _currentBrush);
}

// The hole rule looks at the selected brush, not at the value written, so erasing a hole also
// needs the empty brush selected.
void MapToolController::ResetBlockState(int x, int y) {
    SetCell(x, y, BRUSH_EMPTY);
}

void MapToolController::ModifyMapToolMode() {
    _mode = _mode == MapToolMode::Pack ? MapToolMode::Level : MapToolMode::Pack;
    // Levels have no holes: with the hole brush out of reach, the empty one takes its place.
    if (_mode == MapToolMode::Level && _currentBrush == BRUSH_HOLE)
        _currentBrush = BRUSH_EMPTY;
    ShowLevelControls();
    // Set before TryLoad, so that a record found there still has the last word on the size. They
    // are set directly because RefreshUIs skips hidden controls.
    if (widthControl)
        widthControl->SetValue(config.LevelMapLength());
    if (heightControl)
        heightControl->SetValue(config.LevelMapLength());
    TryLoad();
}

void MapToolController::TryLoad() {
    if (LoadData()) {
        RefreshMap();
        RefreshMapState();
        RefreshUIs();
    } else {
        // The grid is cleared before the redraw, or the previous record's cells would be painted
        // again under the new name.
        SetMapEmpty();
        RefreshMap();
        RefreshMapState();
        ResetData();
        RefreshUIs();
        _quests.clear();
    }
    if (tapMenuControl)
        tapMenuControl->Refresh();
}

bool MapToolController::LoadData() {
    // Points into one of the dictionaries through the base record, so the size, grid and quests
    // are copied once for both modes. A missing record returns before any field changes.
    const SaveData* record = nullptr;
    if (_mode == MapToolMode::Level) {
        const auto found = levels.find(MapFiles::LevelName(_packName, _level));
        if (found == levels.end())
            return false;
        const LevelData& level = found->second;
        _isHardMode = level.isHardMode;
        _difficulty = level.difficulty;
        _maxHiddenCount = level.maxHiddenCount;
        record = &level;
    } else {
        const auto found = packs.find(_packName);
        if (found == packs.end())
            return false;
        record = &found->second;
    }
    // A copy at the working grid's full size: edits stay in the editor until saved, and a
    // record of any size can be painted cell by cell.
    _width = std::clamp(record->width, 1, config.MaxLength());
    _height = std::clamp(record->height, 1, config.MaxLength());
    mapData = WorkingGridFrom(record->mapData, config.MaxLength());
    _quests = record->questData;
    return true;
}

void MapToolController::LoadAllFiles() {
    // Both dictionaries are replaced whole. Files that could not be read are reported, while the
    // others stay available.
    MapToolLibrary library = LoadAllMapFiles(assetFolder);
    packs = std::move(library.packs);
    levels = std::move(library.levels);
    if (!library.failures.empty())
        ShowLoadFailures(library.failures);
}

void MapToolController::ShowLoadFailures(const std::vector<std::string>& failures) {
    std::string description = "Cannot read ";
    for (std::size_t i = 0; i < failures.size(); ++i)
        description += (i > 0 ? "; " : "") + failures[i];
    ShowToast(
        kTitleLoadFail, description, [] {}, nullptr);
}

std::filesystem::path MapToolController::TargetFilePath() const {
    // The same name keys the levels dictionary in LoadData, so a level's file and its entry agree.
    if (_mode == MapToolMode::Level)
        return MapFiles::LevelFilePath(assetFolder, MapFiles::LevelName(_packName, _level));
    return MapFiles::PackFilePath(assetFolder, _packName);
}

void MapToolController::SaveDataToFile() {
    const std::filesystem::path folder = _mode == MapToolMode::Level
                                             ? MapFiles::LevelFolder(assetFolder)
                                             : MapFiles::PackFolder(assetFolder);
    std::error_code error;
    // The error-code form reports a failure instead of throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::Debug::LogError("System: Save Fail: " + folder.string() + ": " + error.message());
        ShowToast(
            kTitleSaveFail, "Cannot make the folder " + folder.string(), [] {}, nullptr);
        return;
    }
    if (!_isDirty)
        return;
    try {
        // Checked before the path is built, because the key becomes part of it.
        MapFiles::RequireValidPackKey(_packName);
    } catch (const std::invalid_argument& invalid) {
        ShowToast(
            kTitleSaveFail, invalid.what(), [] {}, nullptr);
        return;
    }
    const std::filesystem::path path = TargetFilePath();
    if (!std::filesystem::exists(path)) {
        SaveFile_Internal(path);
        return;
    }
    // The answer arrives after this function has returned, so the path is captured by copy.
    ShowToast(
        "File already exists", "Do you want to overwrite the file?",
        [this, path] {
            // The file layer replaces the old file whole or not at all, so it is not deleted
            // first: a failed write keeps it.
            if (SaveFile_Internal(path))
                _isDirty = false;
        },
        [] {});
}

bool MapToolController::SaveFile_Internal(const std::filesystem::path& fileFullPath) {
    try {
        if (_mode == MapToolMode::Level) {
            LevelData level;
            level.name = _packName;
            level.level = _level;
            // A level takes its side from the config, not from the size fields.
            level.width = level.height = config.LevelMapLength();
            level.mapData = mapData;
            level.isHardMode = _isHardMode;
            level.difficulty = _difficulty;
            level.maxHiddenCount = _maxHiddenCount;
            level.questData = _quests;
            DataFileController::SaveFile(fileFullPath, level);
        } else {
            PackData pack;
            pack.name = _packName;
            pack.width = _width;
            pack.height = _height;
            pack.mapData = mapData;
            pack.questData = _quests;
            // Counted from the record itself, so it comes after the size and grid are filled in.
            pack.levelCount = static_cast<int>(GetPackTiles(pack).size());
            DataFileController::SaveFile(fileFullPath, pack);
        }
        return true;
    } catch (const DataFileError& failure) {
        Engine::Debug::LogError("System: Save Fail: " + std::string(failure.what()));
        ShowToast(
            kTitleSaveFail, failure.Reason(), [] {}, nullptr);
        return false;
    }
}

void MapToolController::OnLoadFail() {
    // Confirming marks the missing record as edited, so it can be saved as a new file without
    // painting anything first.
    ShowToast(
        kTitleLoadFail, "Data not exist", [this] { _isDirty = true; }, nullptr);
}

void MapToolController::ShowToast(const std::string& title, const std::string& description,
                                  std::function<void()> confirm, std::function<void()> refuse) {
    auto* popup = dynamic_cast<ToastMessagePopup*>(
        PopupController::GetPopup(PopupType::Popup_MapTool_Toast_Message));
    if (!popup) {
        Engine::Debug::LogError("System: no editor message popup for \"" + title + "\"");
        return;
    }
    // Each button closes the popup before its own step, as the editor's messages all do.
    const auto closingFirst = [popup](std::function<void()> step) -> std::function<void()> {
        // A null step stays null; callers wanting a button that only closes the popup pass an
        // empty function instead.
        if (!step)
            return nullptr;
        // The overwrite step may open a failure message of its own, which is why closing cannot
        // wait until after it.
        return [popup, step = std::move(step)] {
            popup->Close();
            step();
        };
    };
    popup->Init(title, description, closingFirst(std::move(confirm)),
                closingFirst(std::move(refuse)), nullptr);
    popup->Open();
}

void MapToolController::AddQuest(int targetIndex, int requireCount) {
    _quests.push_back({targetIndex, requireCount});
    _isDirty = true;
}

void MapToolController::RemoveQuestAt(int index) {
    // An index outside the list is ignored and leaves the dirty mark alone.
    if (index < 0 || index >= static_cast<int>(_quests.size()))
        return;
    _quests.erase(_quests.begin() + index);
    _isDirty = true;
}

void MapToolController::RemoveQuestAtLast() {
    if (_quests.empty())
        return;
    _quests.pop_back();
    _isDirty = true;
}

}  // namespace PuzzleGame::MapTool
