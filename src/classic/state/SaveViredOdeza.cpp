/*
 * Converts one classic snapshot to a JSON object and back, using the same seven keys in both
 * directions so that a written snapshot can be read again.
 */
#include "classic/state/SaveViredOdeza.h"

#include "classic/state/ClassicStateJson.h"
#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

Engine::Json SaveViredOdeza::ToJson() const {
    return Engine::Json{{"waveCount", waveCount},
                        {"bestWaveCount", bestWaveCount},
                        {"removedLine", removedLine},
                        {"reviveCount", reviveCount},
                        {"figures", figures},
                        {"figureRotations", StateJson::FromFloats(figureRotations)},
                        {"figureIndexes", figureIndexes}};
}

bool SaveViredOdeza::FromJson(const Engine::Json& json, SaveViredOdeza& out, std::string& error) {
    using StateJson::Read;
    // Checked before any key is looked up, since a stored list could hold a number or a string in
    // place of a snapshot.
    if (!json.is_object()) {
        error = "a classic snapshot is not an object";
        return false;
    }
    // Each read runs only if the one before it succeeded. A list whose key is missing or null
    // keeps what out already holds, which is an empty list for a new snapshot.
    return Read(json, "waveCount", out.waveCount, error) &&
           Read(json, "bestWaveCount", out.bestWaveCount, error) &&
           Read(json, "removedLine", out.removedLine, error) &&
           Read(json, "reviveCount", out.reviveCount, error) &&
           ClassicStateJson::ReadInts(json, "figures", out.figures, error) &&
           ClassicStateJson::ReadFloats(json, "figureRotations", out.figureRotations, error) &&
           ClassicStateJson::ReadInts(json, "figureIndexes", out.figureIndexes, error);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
