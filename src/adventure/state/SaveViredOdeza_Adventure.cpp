/*
 * Writes one adventure snapshot as a JSON object and reads it back. Both directions handle the
 * same eleven keys, so a field added to one must be added to the other or it is lost when a stored
 * game is loaded.
 */
#include "adventure/state/SaveViredOdeza_Adventure.h"

#include "adventure/state/AdventureStateJson.h"
#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// A missing tray list is written as null and an empty one as [], so that the two remain distinct
// after loading. The counters that nothing records are written too, as zeros.
Engine::Json SaveViredOdeza_Adventure::ToJson() const {
    return Engine::Json{{"quests", StateJson::FromQuests(quests)},
                        {"waveCount", waveCount},
                        {"bestWaveCount", bestWaveCount},
                        {"removedLine", removedLine},
                        {"currentPresetWeight", currentPresetWeight},
                        {"currentRuleWeight", currentRuleWeight},
                        {"reviveCount", reviveCount},
                        {"figures", StateJson::FromArray(figures)},
                        {"figureRotations", StateJson::FromFloats(figureRotations)},
                        {"figureIndexes", StateJson::FromArray(figureIndexes)},
                        {"figureSubIndexes", AdventureStateJson::FromIndexData(figureSubIndexes)}};
}

bool SaveViredOdeza_Adventure::FromJson(const Engine::Json& json, SaveViredOdeza_Adventure& out,
                                        std::string& error) {
    using StateJson::Read;
    // Checked first, because the readers below look up keys and need an object.
    if (!json.is_object()) {
        error = "an adventure snapshot is not an object";
        return false;
    }
    // The chain stops at the first field that fails, which leaves its message in error. The fields
    // are read straight into out, so after false it may be partly filled and should not be used.
    return StateJson::ReadQuests(json, "quests", out.quests, error) &&
           Read(json, "waveCount", out.waveCount, error) &&
           Read(json, "bestWaveCount", out.bestWaveCount, error) &&
           Read(json, "removedLine", out.removedLine, error) &&
           Read(json, "currentPresetWeight", out.currentPresetWeight, error) &&
           Read(json, "currentRuleWeight", out.currentRuleWeight, error) &&
           Read(json, "reviveCount", out.reviveCount, error) &&
           StateJson::ReadArray(json, "figures", out.figures, error) &&
           StateJson::ReadFloats(json, "figureRotations", out.figureRotations, error) &&
           StateJson::ReadArray(json, "figureIndexes", out.figureIndexes, error) &&
           AdventureStateJson::ReadIndexData(json, "figureSubIndexes", out.figureSubIndexes, error);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
