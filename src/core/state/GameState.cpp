/*
 * Holds a game's progress, announces changes to listeners, and moves the state to and from
 * snapshots and JSON. The score, combo and quest setters store first and raise StateUpdate last,
 * so listeners read the new value. SaveGameState and UndoGameState work on the end of one bounded
 * stack, which is stored along with the rest of the record. ToJson and FromJson are fixed entry
 * points around the virtual WriteJson and ReadJson, where a mode adds its own fields.
 */
#include "core/state/GameState.h"

#include <array>

#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay {

void GameState::SetScore(int value) {
    score = value;
    if (topScore < value) {
        const int oldTop = topScore;
        topScore = value;
        // With a best of 500 in the third game, a score of 520 raises the event with 500, 520 and
        // 3; a later 560 only lifts the best, since the flag is set by then. Equalling the best
        // does not count.
        if (oldTop != 0 && gameTryCount > 1 && !isHighScored) {
            HighScoreAchieved.Invoke(HighScoreAchievement{oldTop, value, gameTryCount});
        }
        // Set even when the event was withheld, and only after it was raised, so a listener still
        // sees the flag false while the best score is already the new one.
        isHighScored = true;
    }
    StateUpdate.Invoke();
}

void GameState::SetCombo(int value) {
    combo = value;
    StateUpdate.Invoke();
}

void GameState::SetBestCombo(int value) {
    bestCombo = value;
    StateUpdate.Invoke();
}

void GameState::SetComboLife(int value) {
    comboLife = value;
    StateUpdate.Invoke();
}

void GameState::SetQuests(QuestList value) {
    quests = std::move(value);
    StateUpdate.Invoke();
}

// The best score, the high-score flag, the game-over flag and the theme are not part of a
// snapshot, so an undo cannot bring back their earlier values.
void GameState::SaveGameState() {
    GameSave save;
    save.initDateTicks = initDateTicks;
    save.playTime = playTime;
    save.gameTryCount = gameTryCount;
    save.highScoreTryCount = highScoreTryCount;
    save.quests = quests;
    save.score = Score();
    save.comboLife = comboLife;
    save.combo = combo;
    save.bestCombo = bestCombo;
    save.logicLevel = logicLevel;
    save.tutorialLevel = tutorialLevel;
    save.field = field;
    save.nextBricks = nextBricks;
    fieldSaves.push_back(std::move(save));
    // Trimming after the push keeps the new snapshot: an eleventh one pushes out the first.
    KeepNewestSnapshots(fieldSaves);
}

// Writes the fields directly and raises no StateUpdate, so a caller that wants displays refreshed
// must force one. Since the high-score flag stays set, reaching the same record again after an
// undo does not announce it twice.
bool GameState::UndoGameState() {
    if (fieldSaves.empty())
        return false;
    // A reference into the stack, which lets the lists be moved out instead of copied; it is
    // invalid once pop_back has run.
    GameSave& save = fieldSaves.back();
    initDateTicks = save.initDateTicks;
    playTime = save.playTime;
    gameTryCount = save.gameTryCount;
    highScoreTryCount = save.highScoreTryCount;
    quests = std::move(save.quests);
    score = save.score;
    comboLife = save.comboLife;
    combo = save.combo;
    bestCombo = save.bestCombo;
    logicLevel = save.logicLevel;
    tutorialLevel = save.tutorialLevel;
    field = std::move(save.field);
    nextBricks = std::move(save.nextBricks);
    fieldSaves.pop_back();
    // A snapshot was there to return to, so undoing the last move of a lost game makes it playable
    // again.
    isGameOver = false;
    return true;
}

void GameState::ClearSave() {
    fieldSaves.clear();
}

void GameState::Reset() {
    isGameOver = true;
    // The call is virtual, so a mode that overrides it clears its own way here too. Score, field
    // and the other values stay as they are.
    ClearSave();
}

int GameState::GetLogSectionFrom(int score) {
    static constexpr std::array<int, 11> kSections{1000,  2000,  3000,  5000,  8000, 10000,
                                                   15000, 20000, 30000, 50000, 80000};
    // The first match is the smallest only because the table ascends. Limits are inclusive: 1000
    // gives 1000, 1001 gives 2000, and zero also falls under 1000.
    for (int section : kSections) {
        if (score <= section)
            return section;
    }
    return -1;
}

Engine::Json GameState::ToJson() const {
    Engine::Json object = Engine::Json::object();
    WriteJson(object);
    return object;
}

bool GameState::FromJson(const Engine::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the stored state is not an object";
        return false;
    }
    return ReadJson(json, error);
}

// An override should call this one as well, or the shared fields are lost from the record. The old
// top score is not written here, so it does not outlast the object through this record.
void GameState::WriteJson(Engine::Json& object) const {
    object["initDateTicks"] = initDateTicks;
    object["playTime"] = playTime;
    object["gameTryCount"] = gameTryCount;
    object["score"] = score;
    object["combo"] = combo;
    object["bestCombo"] = bestCombo;
    object["comboLife"] = comboLife;
    object["topScore"] = topScore;
    object["isHighScored"] = isHighScored;
    object["quests"] = StateJson::FromQuests(quests);
    object["highScoreTryCount"] = highScoreTryCount;
    object["logicLevel"] = logicLevel;
    object["tutorialLevel"] = tutorialLevel;
    object["field"] = StateJson::FromArray(field);
    object["nextBricks"] = StateJson::FromArray(nextBricks);
    object["fieldSaves"] = SnapshotsToJson(fieldSaves);
    object["isGameOver"] = isGameOver;
    // A theme never chosen is written as an empty text; records that stored null still load.
    object["themeId"] = themeId.value_or("");
}

bool GameState::ReadJson(const Engine::Json& object, std::string& error) {
    using StateJson::Read;
    // Values go straight into the live members as they are read, so a failure at one key leaves
    // the earlier ones already replaced.
    if (!(Read(object, "initDateTicks", initDateTicks, error) &&
          Read(object, "playTime", playTime, error) &&
          Read(object, "gameTryCount", gameTryCount, error) &&
          Read(object, "score", score, error) && Read(object, "combo", combo, error) &&
          Read(object, "bestCombo", bestCombo, error) &&
          Read(object, "comboLife", comboLife, error) &&
          Read(object, "topScore", topScore, error) &&
          Read(object, "isHighScored", isHighScored, error) &&
          StateJson::ReadQuests(object, "quests", quests, error) &&
          Read(object, "highScoreTryCount", highScoreTryCount, error) &&
          Read(object, "logicLevel", logicLevel, error) &&
          Read(object, "tutorialLevel", tutorialLevel, error) &&
          StateJson::ReadArray(object, "field", field, error) &&
          StateJson::ReadArray(object, "nextBricks", nextBricks, error) &&
          Read(object, "isGameOver", isGameOver, error) &&
          Read(object, "themeId", themeId, error))) {
        return false;
    }
    if (themeId && themeId->empty())
        themeId.reset();  // how a theme never chosen is written
    if (!ReadSnapshots(object, "fieldSaves", fieldSaves, error))
        return false;
    KeepNewestSnapshots(fieldSaves);  // a record stored before the bound loads trimmed
    return true;
}

}  // namespace PuzzleGame::Gameplay
