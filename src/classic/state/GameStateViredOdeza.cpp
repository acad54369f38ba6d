/*
 * Keeps the classic counters and tray in step with the base state when it is saved, undone,
 * cleared or stored as JSON. Undo, clear and both JSON methods call the base first and then handle
 * the classic fields; saving touches only the classic stack. That stack is trimmed after each push
 * and after each load, so it stays bounded on both paths.
 */
#include "classic/state/GameStateViredOdeza.h"

#include "classic/state/ClassicStateJson.h"
#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// Indexes come before rotations here, while the snapshot lists rotations first; both are vectors
// of numbers, so mind the order. The three lists are replaced together because they describe the
// same slots.
void GameStateViredOdeza::SetFigures(std::vector<int> value, std::vector<int> indexes,
                                     std::vector<float> rotations) {
    figures = std::move(value);
    figureIndexes = std::move(indexes);
    figureRotations = std::move(rotations);
}

void GameStateViredOdeza::SaveGameState() {
    // Positional initialisation: the values must follow the declaration order of SaveViredOdeza.
    // The vectors are copied, so later tray changes leave the snapshot alone.
    saves.push_back({waveCount, bestWaveCount, removedLine, reviveCount, figures, figureRotations,
                     figureIndexes});
    KeepNewestSnapshots(saves);
}

bool GameStateViredOdeza::UndoGameState() {
    if (!GameState::UndoGameState())
        return false;
    // The base may have undone a step for which no classic snapshot exists; the classic fields
    // then stay as they are and the undo still counts.
    if (!saves.empty()) {
        SaveViredOdeza& save = saves.back();
        waveCount = save.waveCount;
        bestWaveCount = save.bestWaveCount;
        removedLine = save.removedLine;
        reviveCount = save.reviveCount;
        // The lists can be moved out because the snapshot is popped right after.
        figures = std::move(save.figures);
        figureRotations = std::move(save.figureRotations);
        figureIndexes = std::move(save.figureIndexes);
        saves.pop_back();
    }
    return true;
}

void GameStateViredOdeza::ClearSave() {
    GameState::ClearSave();
    saves.clear();
}

void GameStateViredOdeza::WriteJson(Engine::Json& object) const {
    GameState::WriteJson(object);
    object["waveCount"] = waveCount;
    object["bestWaveCount"] = bestWaveCount;
    object["bestRemovedLine"] = bestRemovedLine;
    object["removedLine"] = removedLine;
    object["reviveCount"] = reviveCount;
    object["saves"] = SnapshotsToJson(saves);
    object["figures"] = figures;
    object["figureRotations"] = StateJson::FromFloats(figureRotations);
    object["figureIndexes"] = figureIndexes;
}

bool GameStateViredOdeza::ReadJson(const Engine::Json& object, std::string& error) {
    using StateJson::Read;
    if (!GameState::ReadJson(object, error))
        return false;
    // The chain stops at the first key that fails, so error speaks of that key and later fields
    // are not read.
    if (!(Read(object, "waveCount", waveCount, error) &&
          Read(object, "bestWaveCount", bestWaveCount, error) &&
          Read(object, "bestRemovedLine", bestRemovedLine, error) &&
          Read(object, "removedLine", removedLine, error) &&
          Read(object, "reviveCount", reviveCount, error) &&
          ClassicStateJson::ReadInts(object, "figures", figures, error) &&
          ClassicStateJson::ReadFloats(object, "figureRotations", figureRotations, error) &&
          ClassicStateJson::ReadInts(object, "figureIndexes", figureIndexes, error))) {
        return false;
    }
    if (!ReadSnapshots(object, "saves", saves, error))
        return false;
    KeepNewestSnapshots(saves);  // a record stored before the bound loads trimmed
    return true;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
