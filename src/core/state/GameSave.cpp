/*
 * Turns a snapshot into a JSON object and back, leaving the type checks and the quest and array
 * formats to the StateJson helpers. The two directions share nothing but their key names, so a
 * field added or renamed in one must be changed in the other too.
 */
#include "core/state/GameSave.h"

#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay {

Engine::Json GameSave::ToJson() const {
    return Engine::Json{{"initDateTicks", initDateTicks},
                        {"playTime", playTime},
                        {"gameTryCount", gameTryCount},
                        {"highScoreTryCount", highScoreTryCount},
                        {"quests", StateJson::FromQuests(quests)},
                        {"score", score},
                        {"comboLife", comboLife},
                        {"combo", combo},
                        {"bestCombo", bestCombo},
                        {"logicLevel", logicLevel},
                        {"tutorialLevel", tutorialLevel},
                        {"field", StateJson::FromArray(field)},
                        {"nextBricks", StateJson::FromArray(nextBricks)}};
}

// Fills a snapshot that the caller supplies; on failure it may be half written, so the caller
// should discard it.
bool GameSave::FromJson(const Engine::Json& json, GameSave& out, std::string& error) {
    using StateJson::Read;
    if (!json.is_object()) {
        error = "a snapshot is not an object";
        return false;
    }
    // The chain stops at the first read that fails, which leaves that key's message in the error
    // and the later fields of the snapshot as they were.
    return Read(json, "initDateTicks", out.initDateTicks, error) &&
           Read(json, "playTime", out.playTime, error) &&
           Read(json, "gameTryCount", out.gameTryCount, error) &&
           Read(json, "highScoreTryCount", out.highScoreTryCount, error) &&
           StateJson::ReadQuests(json, "quests", out.quests, error) &&
           Read(json, "score", out.score, error) && Read(json, "comboLife", out.comboLife, error) &&
           Read(json, "combo", out.combo, error) && Read(json, "bestCombo", out.bestCombo, error) &&
           Read(json, "logicLevel", out.logicLevel, error) &&
           Read(json, "tutorialLevel", out.tutorialLevel, error) &&
           StateJson::ReadArray(json, "field", out.field, error) &&
           StateJson::ReadArray(json, "nextBricks", out.nextBricks, error);
}

}  // namespace PuzzleGame::Gameplay
