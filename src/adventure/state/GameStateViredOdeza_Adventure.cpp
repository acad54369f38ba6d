/*
 * Keeps the adventure level's own counters, tray and snapshot stack beside the base game state,
 * and stores them in the same JSON object. Saving copies the live fields into a new snapshot at
 * the back of the stack, and undo takes them from the back again. The JSON methods let the base
 * class go first, then handle the fields declared here. The stack is trimmed both after a push and
 * after a load, so it keeps to one bound whichever way it grew.
 */
#include "adventure/state/GameStateViredOdeza_Adventure.h"

#include "adventure/state/AdventureStateJson.h"
#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// Replaces the three parallel lists together. The brick colours in figureSubIndexes are not
// touched and have their own setter.
void GameStateViredOdeza_Adventure::SetFigures(std::optional<std::vector<int>> value,
                                               std::optional<std::vector<int>> indexes,
                                               std::optional<std::vector<float>> rotations) {
    figures = std::move(value);
    figureIndexes = std::move(indexes);
    figureRotations = std::move(rotations);
}

// Only fields that are live in this class and the quests are filled in; the snapshot's remaining
// counters keep their zero defaults.
void GameStateViredOdeza_Adventure::SaveGameState() {
    SaveViredOdeza_Adventure save;
    save.quests = Quests();
    save.waveCount = waveCount;
    save.reviveCount = reviveCount;
    save.figures = figures;
    save.figureRotations = figureRotations;
    save.figureIndexes = figureIndexes;
    save.figureSubIndexes = figureSubIndexes;
    saves.push_back(std::move(save));
    // A long level's record stays as small as a short one's, as the classic game's does.
    KeepNewestSnapshots(saves);
}

bool GameStateViredOdeza_Adventure::UndoGameState() {
    if (!GameState::UndoGameState())
        return false;
    // With no adventure snapshot left the counters and the tray stay as they are, and the result
    // is still true because the base state was already restored.
    if (!saves.empty()) {
        SaveViredOdeza_Adventure& save = saves.back();
        SetQuests(save.quests);
        waveCount = save.waveCount;
        reviveCount = save.reviveCount;
        // Moving the lists out is fine because this snapshot is popped right after; the pop must
        // stay last, since save refers to the element it removes.
        figures = std::move(save.figures);
        figureRotations = std::move(save.figureRotations);
        figureIndexes = std::move(save.figureIndexes);
        figureSubIndexes = std::move(save.figureSubIndexes);
        saves.pop_back();
    }
    return true;
}

void GameStateViredOdeza_Adventure::ClearSave() {
    GameState::ClearSave();
    saves.clear();
}

void GameStateViredOdeza_Adventure::WriteJson(Engine::Json& object) const {
    GameState::WriteJson(object);
    object["waveCount"] = waveCount;
    object["reviveCount"] = reviveCount;
    object["saves"] = SnapshotsToJson(saves);
    object["boardHiddenBlockCounts"] = boardHiddenBlockCounts;
    object["figures"] = StateJson::FromArray(figures);
    object["figureRotations"] = StateJson::FromFloats(figureRotations);
    object["figureIndexes"] = StateJson::FromArray(figureIndexes);
    object["figureSubIndexes"] = AdventureStateJson::FromIndexData(figureSubIndexes);
}

// Reading stops at the first bad field. The fields before it have been overwritten by then, so
// after false the state may be a mix of old and loaded values.
bool GameStateViredOdeza_Adventure::ReadJson(const Engine::Json& object, std::string& error) {
    using StateJson::Read;
    if (!GameState::ReadJson(object, error))
        return false;
    // The array reader works on an optional while the member is a plain list. Starting from the
    // current value keeps it when the key is absent, and a null ends up as an empty list.
    std::optional<std::vector<int>> hidden = boardHiddenBlockCounts;
    if (!(Read(object, "waveCount", waveCount, error) &&
          Read(object, "reviveCount", reviveCount, error) &&
          StateJson::ReadArray(object, "boardHiddenBlockCounts", hidden, error) &&
          StateJson::ReadArray(object, "figures", figures, error) &&
          StateJson::ReadFloats(object, "figureRotations", figureRotations, error) &&
          StateJson::ReadArray(object, "figureIndexes", figureIndexes, error) &&
          AdventureStateJson::ReadIndexData(object, "figureSubIndexes", figureSubIndexes, error))) {
        return false;
    }
    boardHiddenBlockCounts = hidden.value_or(std::vector<int>{});
    if (!ReadSnapshots(object, "saves", saves, error))
        return false;
    KeepNewestSnapshots(saves);  // a record stored before the bound loads trimmed
    return true;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
