/*
 * Reports the live level editor as JSON and paints on it by clicking a cell. Both entry points
 * reach the editor through the MapToolController singleton and check IsLive() first: State()
 * answers null without an editor, while Paint() throws a CommandError. Paint() changes no map data
 * itself; it queues pointer events and runs a frame, so the edit comes from the editor's own input
 * handling.
 */
#include "app/driver/EditorView.h"

#include "adventure/data/Convert.h"
#include "app/driver/DriverProtocol.h"
#include "editor/EditorMessages.h"
#include "editor/MapGridView.h"
#include "editor/MapToolController.h"
#include "editor/MapToolTabs.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace App::EditorView {
namespace {

using PuzzleGame::MapTool::MapToolController;

// A missing button means primary, but an unknown name throws, so a misspelt one cannot paint with
// the wrong button.
Engine::UI::PointerButton ButtonFrom(const Engine::Json& command) {
    const std::string name =
        command.contains("button") ? RequireString(command, "button") : "primary";
    if (name == "primary")
        return Engine::UI::PointerButton::Primary;
    if (name == "secondary")
        return Engine::UI::PointerButton::Secondary;
    throw CommandError{"field \"button\" must be \"primary\" or \"secondary\""};
}

Engine::Json Grid(const MapToolController& editor) {
    Engine::Json rows = Engine::Json::array();
    const auto& grid = editor.MapData();
    // Both loops stop at the smaller of the used size and the stored array, so spare rows and
    // columns are left out and a short array is not overrun. Rows come first here, grid[y][x],
    // unlike the game board's field[x][y].
    for (int y = 0; y < editor.Height() && y < static_cast<int>(grid.size()); ++y) {
        Engine::Json row = Engine::Json::array();
        for (int x = 0; x < editor.Width() && x < static_cast<int>(grid[y].size()); ++x)
            row.push_back(grid[y][x]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

Engine::Json State() {
    if (!MapToolController::IsLive())
        return nullptr;
    const MapToolController& editor = *MapToolController::Instance();
    // Each quest as its row shows it too: the option's text.
    const std::vector<std::string> options = PuzzleGame::MapTool::QuestTapMenu::QuestOptions();
    Engine::Json quests = Engine::Json::array();
    for (const auto& quest : editor.Quests()) {
        // A negative index turns into a huge unsigned value, so the single size check below covers
        // both ends and such a quest gets an empty type.
        const auto option = static_cast<std::size_t>(
            PuzzleGame::Convert::QuestType::GetQuestOptionIndexFrom(quest.targetIndex));
        quests.push_back({{"targetIndex", quest.targetIndex},
                          {"requireCount", quest.requireCount},
                          {"type", option < options.size() ? options[option] : std::string()}});
    }
    Engine::Json state = Engine::Json::object();
    state["mode"] = editor.Mode() == PuzzleGame::MapTool::MapToolMode::Pack ? "Pack" : "Level";
    state["width"] = editor.Width();
    state["height"] = editor.Height();
    state["pack"] = editor.PackName();
    state["level"] = editor.Level();
    state["brush"] = editor.CurrentBrush();
    state["hardMode"] = editor.IsHardMode();
    state["difficulty"] = editor.Difficulty();
    state["maxHiddenCount"] = editor.MaxHiddenCount();
    state["quests"] = std::move(quests);
    state["dirty"] = editor.IsDirty();
    state["unsaved"] = editor.HasUnsavedEdits();
    state["undo"] = editor.UndoCount();
    state["redo"] = editor.RedoCount();
    state["status"] = editor.StatusMessage();
    state["record"] = editor.RecordCaption();
    const std::optional<std::string> message =
        editor.messages ? editor.messages->ShownText() : std::nullopt;
    // Null means no message is shown, which keeps it distinct from a message with empty text.
    state["message"] = message ? Engine::Json(*message) : Engine::Json(nullptr);
    state["tileCount"] = editor.tileCountText ? editor.tileCountText->GetText() : std::string();
    state["grid"] = Grid(editor);
    return state;
}

void Paint(Engine::World& world, Engine::UI::EventSystem& events, const Engine::Json& command) {
    if (!MapToolController::IsLive())
        throw CommandError{"the editor is not open; start the scene \"Map Tool\""};
    // The whole command is read before anything is queued, so a bad field leaves no half-finished
    // click behind.
    const int x = RequireInt(command, "x");
    const int y = RequireInt(command, "y");
    const Engine::UI::PointerButton button = ButtonFrom(command);
    const PuzzleGame::MapTool::MapGridView* grid = MapToolController::Instance()->gridView;
    // A missing grid view and a cell without a screen position both end in the throw below, with
    // no frame run.
    if (const auto point = grid ? grid->CellScreenCenter(x, y) : std::nullopt) {
        // Press and release are queued together, so the one frame below handles the full click and
        // no button stays held for the next command.
        events.QueuePointerDown(Engine::UI::EventSystem::kMousePointer, *point, button);
        events.QueuePointerUp(Engine::UI::EventSystem::kMousePointer, *point);
        world.RunFrame();
        return;
    }
    throw CommandError{"no shown cell (" + std::to_string(x) + ", " + std::to_string(y) + ")"};
}

}  // namespace App::EditorView
