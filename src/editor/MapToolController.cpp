/*
 * Connects the editor's controls and grid view to the records of the workspace. The selection in
 * shown_ decides which document is open; control changes and painted cells reach it through
 * EditRecord. ShowSelected goes the other way, from the record to the grid and the controls, with
 * showing_ set while the controls are filled so that their callbacks do not act as if the designer
 * had changed them. TryLoad and StartNewPack show the new record first and only then ask about
 * edits left in the old one. Files are saved through Write, which turns the expected failures into
 * messages.
 */
#include "editor/MapToolController.h"

#include <algorithm>
#include <stdexcept>

#include "adventure/data/DataFileError.h"
#include "editor/EditorMessages.h"
#include "editor/MapGridView.h"
#include "editor/MapToolLibrary.h"
#include "editor/TapMenuElement.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "playkit/controls/BoolValueControl.h"
#include "playkit/controls/FloatSliderValueControl.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/controls/ListValueControl.h"

namespace PuzzleGame::MapTool {
namespace {

constexpr const char* kTitleLoadFail = "Load Fail";
constexpr const char* kTitleSaveFail = "Save Fail";

// Controls are optional here: one that the screen does not have is skipped, as in ShowInControl.
void SetShown(Engine::Component* control, bool shown) {
    if (control)
        control->GetObject()->SetActive(shown);
}

// The control shows `value` and its reset button goes back to it.
template <class Control, class T>
void ShowInControl(Control* control, T value) {
    if (!control)
        return;
    control->core.defaultvalue = value;
    control->SetValue(value);
}

// What Record returns without a workspace. It is a single static object because callers get a
// reference, which must outlive the call.
const EditorRecord& NoRecord() {
    static const EditorRecord none = FreshRecord(RecordKind::Pack, 1, 1);
    return none;
}

}  // namespace

bool MapToolController::IsBrushAvailable() {
    // The function is static and may be asked when no screen is live, so this is checked before
    // Instance is used.
    if (!IsLive())
        return false;
    const TapMenuControl* menu = Instance()->tapMenuControl;
    return menu && menu->CurrentSelectKey == KEY_NAME_BRUSH_TAP;
}

void MapToolController::OnEnable() {
    // Enabled again, the screen keeps the records it holds: their edits are not given up.
    if (!workspace_) {
        workspace_ = std::make_unique<EditorWorkspace>(assetFolder, config.MaxLength(),
                                                       config.LevelMapLength());
    }
    // The order matters: the pack keys are built from the packs just read, and Init fills the pack
    // list from those keys.
    LoadAllFiles();
    // The tuning's pack keys first, then those of the pack files read.
    config._packNames = EditorPackKeys(periodPackKeys, workspace_->packs);
    Init();
}

void MapToolController::Init() {
    UserProgress::Current().SetCurrentGameId(GAME_ID_ADVENTURE);
    InitUIs();
    // Read after InitUIs, which may set the pack key to the first one offered.
    shown_ = Selected();
    // Only here is a missing file reported. TryLoad ignores the same result, and the record then
    // opens fresh.
    if (!LoadData())
        OnLoadFail();
    ShowSelected();
    RegisterPointerHandlers();
    // Until this is set, LoadAllFiles does not show a record, since on the first enable none has
    // been chosen when it runs.
    started_ = true;
}

const EditorRecord& MapToolController::Record() const {
    const EditorDocument* document = Document();
    return document ? document->Record() : NoRecord();
}

EditorDocument* MapToolController::Document() const {
    // Open makes the draft when there is none, so with a workspace this gives a document even for
    // a record without a file.
    return workspace_ ? &workspace_->Open(shown_) : nullptr;
}

const std::map<std::string, PackData>& MapToolController::Packs() const {
    static const std::map<std::string, PackData> none;
    return workspace_ ? workspace_->packs : none;
}

const std::map<std::string, LevelData>& MapToolController::Levels() const {
    static const std::map<std::string, LevelData> none;
    return workspace_ ? workspace_->levels : none;
}

bool MapToolController::IsDirty() const {
    const EditorDocument* document = Document();
    return document && document->IsDirty();
}

bool MapToolController::HasUnsavedEdits() const {
    const EditorDocument* document = Document();
    return document && document->HasUnsavedEdits();
}

// Runs one edit on the shown record and then renews the caption, which carries the unsaved mark.
// It refuses while showing_ is set: a value put into a control by the program may come back
// through the control's callback and is not an edit.
template <class Edit>
void MapToolController::EditRecord(Edit edit) {
    EditorDocument* document = Document();
    if (showing_ || !document)
        return;
    edit(*document);
    ShowRecordState();
}

void MapToolController::InitUIs() {
    // Sets up the width and height controls alike; `set` is the document's setter for that side.
    // It is captured by value because the callback outlives this function.
    const auto sizeControl = [this](IntValueControl* control, auto set) {
        if (!control)
            return;
        control->SetMinValue(config.MinLength());
        control->SetMaxValue(config.MaxLength());
        control->Init(config.LevelMapLength(), 1);
        control->ValueChangedAction = [this, set](int value) {
            EditRecord([&](EditorDocument& document) { (document.*set)(value); });
            // A new side changes the number of cells and their size, so the grid needs a new shape
            // and not only new cells. When the edit was refused, this just draws the record as it
            // stands.
            RefreshMap();
        };
    };
    sizeControl(widthControl, &EditorDocument::SetWidth);
    sizeControl(heightControl, &EditorDocument::SetHeight);

    if (packNameControl) {
        packNameControl->SetLists(config.PackNames());
        packNameControl->Init(0, 1);
        // Keeps the key in step with entry 0, which the control was just started on.
        if (!config.PackNames().empty())
            _packName = config.PackNames().front();
        packNameControl->ValueChangedAction = [this](const std::string& name) {
            // Stops a change made by Select or StartNewPack from starting a load of its own while
            // they are still setting the selection.
            if (showing_)
                return;
            _packName = name;
            TryLoad();
        };
    }
    if (levelControl) {
        levelControl->SetMinValue(0);
        levelControl->SetMaxValue(0);
        levelControl->Init(_level, 1);
        levelControl->ValueChangedAction = [this](int level) {
            if (showing_)
                return;
            _level = level;
            TryLoad();
        };
    }
    if (hardModeControl) {
        hardModeControl->Init(false);
        hardModeControl->ValueChangedAction = [this](bool isHard) {
            EditRecord([&](EditorDocument& document) { document.SetHardMode(isHard); });
        };
    }
    if (difficultyControl) {
        difficultyControl->SetMinValue(0);
        difficultyControl->SetMaxValue(1);
        difficultyControl->Init(0, 0.01f);
        difficultyControl->ValueChangedAction = [this](float difficulty) {
            EditRecord([&](EditorDocument& document) { document.SetDifficulty(difficulty); });
        };
    }
    if (hiddenCountControl) {
        hiddenCountControl->SetMinValue(0);
        hiddenCountControl->SetMaxValue(4);
        hiddenCountControl->Init(0, 1);
        hiddenCountControl->ValueChangedAction = [this](int count) {
            EditRecord([&](EditorDocument& document) { document.SetMaxHiddenCount(count); });
        };
    }
    if (tapMenuControl)
        tapMenuControl->Init();
    ShowLevelControls();
}

void MapToolController::ShowLevelControls() {
    // A level is saved with a fixed side, so the side controls belong to packs only; the others
    // hold values that only a level's file takes from the record.
    const bool level = _mode == MapToolMode::Level;
    SetShown(difficultyControl, level);
    SetShown(hiddenCountControl, level);
    SetShown(levelControl, level);
    SetShown(hardModeControl, level);
    SetShown(widthControl, !level);
    SetShown(heightControl, !level);
}

void MapToolController::RefreshUIs() {
    const EditorRecord& record = Record();
    // Without the flag, filling in one control could write back into the record that the next
    // lines still read from.
    showing_ = true;
    ShowInControl(widthControl, record.width);
    ShowInControl(heightControl, record.height);
    ShowInControl(hardModeControl, record.isHardMode);
    ShowInControl(difficultyControl, record.difficulty);
    ShowInControl(hiddenCountControl, record.maxHiddenCount);
    showing_ = false;
}

void MapToolController::SetMapEmpty() {
    EditRecord([](EditorDocument& document) { document.Clear(); });
    RefreshMapState();
}

void MapToolController::RefreshMap() {
    const int width = std::clamp(Width(), 1, config.MaxLength());
    const int height = std::clamp(Height(), 1, config.MaxLength());
    // The smaller quotient keeps the cells square and the whole grid inside the area: 20 x 10
    // cells in 1000 x 1000 units give min(50, 100) = 50, a grid of 1000 x 500.
    const float side = std::min(static_cast<float>(config.BoardTotalWidth()) / width,
                                static_cast<float>(config.BoardTotalHeight()) / height);
    if (gridView)
        gridView->SetShape(width, height, side);
    // SetShape has emptied the cells, so they have to be filled again.
    RefreshMapState();
}

void MapToolController::RefreshMapState() {
    int tiles = 0;
    if (gridView) {
        gridView->SetCells(MapData());
        // Counts the view's cells, not the record's: the working grid also has cells beyond the
        // used sides. Without a view the count stays 0.
        for (int y = 0; y < gridView->Height(); ++y) {
            for (int x = 0; x < gridView->Width(); ++x)
                tiles += gridView->CellValue(x, y) != BRUSH_HOLE ? 1 : 0;
        }
    }
    if (tileCountText)
        tileCountText->SetText("C:" + std::to_string(tiles));
}

void MapToolController::RegisterPointerHandlers() {
    using Engine::UI::PointerButton;
    using Engine::UI::PointerEventData;
    if (!gridView)
        return;
    // The primary button paints the brush and any other button empties the cell. The callbacks
    // below hold copies of this lambda, since they run long after this function has returned.
    const auto paint = [this](int x, int y, const PointerEventData& data) {
        if (!IsBrushAvailable())
            return;
        if (data.button == PointerButton::Primary) {
            ChangeBlockState(x, y);
        } else {
            ResetBlockState(x, y);
        }
    };
    gridView->PointerDownAction = [this, paint](int x, int y, const PointerEventData& data) {
        // Opens the stroke before its first cell is painted. The view reports the release even
        // when the pointer has left the grid, so the stroke is closed there too.
        BeginStroke();
        paint(x, y, data);
    };
    // Coming onto a cell with a button held carries the stroke on.
    gridView->PointerEnterAction = [paint](int x, int y, const PointerEventData& data) {
        if (data.pressed)
            paint(x, y, data);
    };
    gridView->PointerUpAction = [this] { EndStroke(); };
}

void MapToolController::ChangeBlockState(int x, int y) {
    EditRecord(
        [&](EditorDocument& document) { document.Paint(x, y, _currentBrush, _currentBrush); });
    // Painting leaves the sides alone, so the cells and the tile count are enough to refresh.
    RefreshMapState();
}

void MapToolController::ResetBlockState(int x, int y) {
    EditRecord([&](EditorDocument& document) { document.Paint(x, y, BRUSH_EMPTY, _currentBrush); });
    RefreshMapState();
}

void MapToolController::BeginStroke() {
    // Goes to the document directly, as opening a stroke changes nothing that the caption shows.
    if (EditorDocument* document = Document())
        document->BeginStroke();
}

void MapToolController::EndStroke() {
    EditRecord([](EditorDocument& document) { document.EndStroke(); });
}

void MapToolController::Undo() {
    EditRecord([](EditorDocument& document) { document.Undo(); });
    // Shows the whole record and not just its cells, so that a side or a difficulty put back by
    // the step also reaches its control.
    ShowSelected();
}

void MapToolController::Redo() {
    EditRecord([](EditorDocument& document) { document.Redo(); });
    ShowSelected();
}

std::size_t MapToolController::UndoCount() const {
    const EditorDocument* document = Document();
    return document ? document->UndoCount() : 0;
}

std::size_t MapToolController::RedoCount() const {
    const EditorDocument* document = Document();
    return document ? document->RedoCount() : 0;
}

void MapToolController::ModifyMapToolMode() {
    // The pack key and the level index are kept, so switching back returns to the same record.
    // TryLoad asks about edits in the one being left.
    _mode = _mode == MapToolMode::Pack ? MapToolMode::Level : MapToolMode::Pack;
    // Levels have no holes: with the hole brush out of reach, the empty one takes its place.
    if (_mode == MapToolMode::Level && _currentBrush == BRUSH_HOLE)
        _currentBrush = BRUSH_EMPTY;
    ShowLevelControls();
    TryLoad();
}

void MapToolController::TryLoad() {
    // Copied before shown_ changes, since the question at the end is about the old record.
    const RecordSelection left = shown_;
    shown_ = Selected();
    LoadData();
    ShowSelected();
    // Asked only when the selection really changed. The new record is already on screen then,
    // which is why cancelling has to go back through Select.
    if (!(left == shown_))
        AskAboutUnsaved(left);
}

bool MapToolController::LoadData() {
    // Reads no file: the contents come from the last ReadAllFiles. This opens the record and tells
    // whether it has a file.
    EditorDocument* document = Document();
    return document && document->HasFile();
}

void MapToolController::ShowSelected() {
    RefreshMap();
    RefreshUIs();
    if (tapMenuControl)
        tapMenuControl->Refresh();
    ShowRecordState();
}

// Back to a record left with its edits: the controls that chose it show it again.
void MapToolController::Select(const RecordSelection& record) {
    _mode = record.mode;
    _packName = record.packKey;
    _level = record.level;
    shown_ = record;
    // The pack and level controls are set one after the other. Without the flag, the first could
    // load a record made of the new pack and the old level.
    showing_ = true;
    if (packNameControl) {
        const auto& names = config.PackNames();
        const auto found = std::find(names.begin(), names.end(), record.packKey);
        // A key that is not in the list leaves the control as it was; the record itself is shown
        // all the same.
        if (found != names.end())
            packNameControl->SetValue(static_cast<int>(found - names.begin()));
    }
    if (levelControl)
        levelControl->SetValue(record.level);
    showing_ = false;
    ShowLevelControls();
    ShowSelected();
}

std::string MapToolController::RecordCaption() const {
    std::string caption = shown_.Name().empty() ? "-" : shown_.Name();
    if (_mode == MapToolMode::Level) {
        // Levels count from 0 but are shown from 1: with 8 tiles, index 3 reads "Level 4 of 8" and
        // index 8 reads "Level 9 of 8" with the note below. A pack without a file at the last read
        // gets no "of" part.
        caption += "  Level " + std::to_string(_level + 1);
        if (const auto tiles = workspace_ ? workspace_->PackTileCount(_packName) : std::nullopt) {
            const int count = tiles.value();
            caption += " of " + std::to_string(count);
            // A level past the picture's tiles is never reached in the game.
            if (_level >= count)
                caption += " (past the pack's tiles)";
        }
    }
    if (HasUnsavedEdits())
        caption += "  (unsaved)";
    return caption;
}

void MapToolController::ShowRecordState() {
    if (recordText)
        recordText->SetText(RecordCaption());
}

void MapToolController::SetStatus(const std::string& message) {
    // Kept as well as shown, because StartNewPack adds to the last status.
    status_ = message;
    if (statusText)
        statusText->SetText(message);
}

void MapToolController::AskAboutUnsaved(const RecordSelection& record) {
    // Without a popup nothing is asked, and the edits simply stay in the workspace.
    if (!workspace_ || !workspace_->Open(record).HasUnsavedEdits() || !messages)
        return;
    EditorMessages::Message question;
    question.title = "Unsaved changes to " + record.Name();
    question.description = "Save them, discard them, or go back to them.";
    // The actions hold a copy of the record: by the time a button is pressed, shown_ names another
    // one, and the message may have waited behind others first.
    question.confirm = [this, record] { Write(record); };
    question.confirmCaption = "Save";
    question.refuse = [this, record] {
        workspace_->Open(record).DiscardEdits();
        SetStatus("Discarded the changes to " + record.Name());
        ShowRecordState();
    };
    question.refuseCaption = "Discard";
    question.abort = [this, record] { Select(record); };
    messages->Show(std::move(question));
}

// True lets the caller close at once. False means not yet: `close` then runs from the answer,
// after every write succeeded or when the edits are given up. With edits but no popup to ask on,
// the editor stays open.
bool MapToolController::ConfirmClose(std::function<void()> close) {
    if (!workspace_ || workspace_->Unsaved().empty())
        return true;
    if (!messages)
        return false;
    std::string names;
    for (const RecordSelection& record : workspace_->Unsaved())
        names += (names.empty() ? "" : ", ") + record.Name();
    EditorMessages::Message question;
    question.title = "Unsaved changes to " + names;
    question.description = "Save them before closing the editor?";
    question.confirm = [this, close] {
        bool saved = true;
        // Unsaved returns a list of its own, so the writes do not disturb the loop. Write stands
        // before `saved` in the condition so that one failure does not skip the records after it.
        for (const RecordSelection& record : workspace_->Unsaved())
            saved = Write(record) && saved;
        // A failed write keeps the editor open, its message on screen.
        if (saved && close)
            close();
    };
    question.confirmCaption = "Save";
    // Closing is all that discarding takes here; the drafts are not changed. An empty `close`
    // leaves this button out, since a button shows only with its action.
    question.refuse = close;
    question.refuseCaption = "Discard";
    // Does nothing, but has to be set for the Cancel button to appear.
    question.abort = [] {};
    messages->Show(std::move(question));
    return false;
}

void MapToolController::LoadAllFiles() {
    if (!workspace_)
        return;
    const std::vector<std::string> failures = workspace_->ReadAllFiles();
    // A file that cannot be read does not stop the others: the message lists the failures, and the
    // rest is shown as read.
    if (!failures.empty())
        ShowLoadFailures(failures);
    // Records without unsaved edits now show what their files hold.
    if (started_)
        ShowSelected();
}

void MapToolController::ShowLoadFailures(const std::vector<std::string>& failures) {
    if (!messages)
        return;
    std::string description = "Cannot read ";
    for (std::size_t i = 0; i < failures.size(); ++i)
        description += (i > 0 ? "; " : "") + failures[i];
    messages->Show(EditorMessages::Notice(kTitleLoadFail, description));
}

std::filesystem::path MapToolController::TargetFilePath() const {
    return workspace_ ? workspace_->FileOf(shown_) : std::filesystem::path();
}

void MapToolController::SaveDataToFile() {
    if (!IsDirty()) {
        SetStatus("Nothing to save");
        return;
    }
    // Copied because the answer to the question may come when another record is shown.
    const RecordSelection record = shown_;
    const std::filesystem::path path = TargetFilePath();
    // A new file needs no question and is written at once.
    if (!std::filesystem::exists(path)) {
        Write(record);
        return;
    }
    // Overwriting needs an answer, so without a popup an existing file is left as it is.
    if (!messages)
        return;
    EditorMessages::Message question;
    question.title = "File already exists";
    question.description = "Do you want to overwrite the file?";
    // The file layer replaces the old file whole or not at all, so it is not deleted first: a
    // failed write keeps it.
    question.confirm = [this, record] { Write(record); };
    question.refuse = [] {};
    messages->Show(std::move(question));
}

// Tells whether the file was written. The two kinds of failure that the workspace names are caught
// and shown, so callers need only the result; any other exception passes through.
bool MapToolController::Write(const RecordSelection& record) {
    std::string reason;
    try {
        workspace_->Write(record);
        SetStatus("Saved " + workspace_->ShortPathOf(record));
        ShowRecordState();
        return true;
    } catch (const DataFileError& failure) {
        Engine::Debug::LogError("System: Save Fail: " + std::string(failure.what()));
        reason = failure.Reason();
    } catch (const std::invalid_argument& invalid) {
        reason = invalid.what();
    }
    // The document was not marked saved, so its edits are still there for another try.
    SetStatus("Not saved: " + record.Name());
    if (messages)
        messages->Show(EditorMessages::Notice(kTitleSaveFail, reason));
    return false;
}

bool MapToolController::StartNewPack(const std::string& key) {
    // The ranges are spelled out because the library's character tests depend on the locale and
    // could let other letters through. An empty key is refused as well.
    const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    // A reference to the config's own list, so the key added below is also offered by PackNames.
    std::vector<std::string>& keys = config._packNames;
    const bool taken = std::find(keys.begin(), keys.end(), key) != keys.end();
    if (!plain || taken) {
        if (messages) {
            messages->Show(EditorMessages::Notice(
                "New pack", taken ? "There is a pack " + key + " already."
                                  : "A pack key is letters and digits only."));
        }
        return false;
    }
    keys.push_back(key);
    const RecordSelection left = shown_;
    _mode = MapToolMode::Pack;
    _packName = key;
    showing_ = true;
    if (packNameControl) {
        packNameControl->SetLists(keys);
        // The new key was added at the end, so its index is the last one.
        packNameControl->SetValue(static_cast<int>(keys.size()) - 1);
    }
    showing_ = false;
    ShowLevelControls();
    shown_ = Selected();
    ShowSelected();
    // Write stands first in the condition, so the pack is saved at once whether or not it has a
    // period. The status is extended only after a successful write.
    if (Write(shown_) &&
        std::find(periodPackKeys.begin(), periodPackKeys.end(), key) == periodPackKeys.end()) {
        // The game plays only the packs of the tuning's periods.
        SetStatus(status_ + "; give " + key + " a period in the tuning to play it");
    }
    // Repeated because ShowSelected refreshed the menu before the pack was written.
    if (tapMenuControl)
        tapMenuControl->Refresh();
    // Comes last, so a failure message from Write is shown first and this question waits its turn.
    AskAboutUnsaved(left);
    // Means that the pack was added to the list, even when writing its file failed.
    return true;
}

void MapToolController::OnLoadFail() {
    if (messages)
        messages->Show(EditorMessages::Notice(kTitleLoadFail, "Data not exist"));
}

void MapToolController::AddQuest(int targetIndex, int requireCount) {
    // This and the quest edits below renew only the caption, through EditRecord; the grid does not
    // show quests.
    EditRecord([&](EditorDocument& document) { document.AddQuest({targetIndex, requireCount}); });
}

void MapToolController::RemoveQuestAt(int index) {
    // Tested before the cast, which would turn -1 into a huge index. An index past the end is
    // passed on to the document.
    if (index < 0)
        return;
    EditRecord(
        [&](EditorDocument& document) { document.RemoveQuestAt(static_cast<std::size_t>(index)); });
}

void MapToolController::RemoveQuestAtLast() {
    EditRecord([](EditorDocument& document) { document.RemoveLastQuest(); });
}

void MapToolController::SetQuest(int index, QuestData quest) {
    // The same test as in RemoveQuestAt, for the same cast.
    if (index < 0)
        return;
    EditRecord([&](EditorDocument& document) {
        document.SetQuest(static_cast<std::size_t>(index), quest);
    });
}

}  // namespace PuzzleGame::MapTool
