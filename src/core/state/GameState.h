#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/GameSave.h"
#include "core/state/QuestData.h"
#include "platform/Event.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay {

// A new best score in a game that counts for it (see GameState::SetScore).
struct HighScoreAchievement {
    int oldTopScore = 0;
    int newTopScore = 0;
    int gameTryCount = 0;
};

// The saved state of one game mode: the current game, the records that outlive it, the logic
// level and tutorial position, and a stack of snapshots. Modes extend it with their own fields,
// which serialise after these.
class GameState {
public:
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    virtual ~GameState() = default;

    // Raised after changes that displays must show.
    Engine::Event<> StateUpdate;
    // Raised by SetScore when the best score is beaten for the first time in a game, not the
    // first game, and the old best was not 0: the game plays its best-score sound and logs
    // the event on it.
    Engine::Event<const HighScoreAchievement&> HighScoreAchieved;

    virtual int Score() const { return score; }
    // Stores the score; a score above the best raises the best (and, once per game,
    // HighScoreAchieved); then StateUpdate.
    virtual void SetScore(int value);
    int Combo() const { return combo; }
    void SetCombo(int value);
    int BestCombo() const { return bestCombo; }
    void SetBestCombo(int value);
    int ComboLife() const { return comboLife; }
    void SetComboLife(int value);
    const QuestList& Quests() const { return quests; }
    void SetQuests(QuestList value);

    std::int64_t InitDateTicks() const { return initDateTicks; }
    void SetInitDateTicks(std::int64_t value) { initDateTicks = value; }
    int PlayTime() const { return playTime; }
    void SetPlayTime(int value) { playTime = value; }
    int GameTryCount() const { return gameTryCount; }
    void SetGameTryCount(int value) { gameTryCount = value; }
    int TopScore() const { return topScore; }
    bool IsHighScored() const { return isHighScored; }
    void SetIsHighScored(bool value) { isHighScored = value; }
    int HighScoreTryCount() const { return highScoreTryCount; }
    void SetHighScoreTryCount(int value) { highScoreTryCount = value; }
    int OldTopScore() const { return oldTopScore; }
    void SetOldTopScore(int value) { oldTopScore = value; }
    int LogicLevel() const { return logicLevel; }
    void SetLogicLevel(int value) { logicLevel = value; }
    int TutorialLevel() const { return tutorialLevel; }
    void SetTutorialLevel(int value) { tutorialLevel = value; }
    bool IsGameOver() const { return isGameOver; }
    void SetIsGameOver(bool value) { isGameOver = value; }
    const std::optional<std::string>& ThemeId() const { return themeId; }
    void SetThemeId(std::optional<std::string> value) { themeId = std::move(value); }
    // The player's first game in this mode.
    bool IsFirstStage() const { return gameTryCount < 2; }

    // Copies in and out; null stays null.
    std::optional<std::vector<int>> GetField() const { return field; }
    void SetField(std::optional<std::vector<int>> value) { field = std::move(value); }
    std::optional<std::vector<int>> GetNextBricks() const { return nextBricks; }
    void SetNextBricks(std::optional<std::vector<int>> value) { nextBricks = std::move(value); }
    const std::vector<GameSave>& FieldSaves() const { return fieldSaves; }

    // The snapshots a state keeps: the newest ones, the last five drops' worth. The record is
    // rewritten after every move, so a stack that grew with the game would make every save of
    // a long game slower than the one before.
    static constexpr std::size_t kMaxSnapshots = 10;

    // Pushes a snapshot (the quest list shared, the arrays copied), dropping the oldest beyond
    // kMaxSnapshots.
    virtual void SaveGameState();
    // Pops the newest snapshot back into the state, leaving the best score alone; false when
    // there is none.
    virtual bool UndoGameState();
    virtual void ClearSave();
    // Ends the saved game so the next start does not resume it.
    void Reset();
    void ForceStateUpdate() { StateUpdate.Invoke(); }

    // The analytics score bracket: the smallest of 1000, 2000, 3000, 5000, 8000, 10000, 15000,
    // 20000, 30000, 50000, 80000 not below the score; -1 above 80000.
    static int GetLogSectionFrom(int score);

    // The record as the store writes it: the fields' names as keys, in declaration order.
    Engine::Json ToJson() const;
    // Reads a stored record over this state. False, naming the key in `error`, when the text
    // is not an object or a field has the wrong type; the state may then be partly read and
    // should be dropped.
    bool FromJson(const Engine::Json& json, std::string& error);

protected:
    // Drops the oldest snapshots of a stack (last = newest) beyond kMaxSnapshots.
    template <class Save>
    static void KeepNewestSnapshots(std::vector<Save>& stack) {
        if (stack.size() > kMaxSnapshots)
            stack.erase(stack.begin(), stack.end() - static_cast<std::ptrdiff_t>(kMaxSnapshots));
    }

    // A stack of snapshots as the record stores it: their records, oldest first.
    template <class Save>
    static Engine::Json SnapshotsToJson(const std::vector<Save>& stack) {
        Engine::Json list = Engine::Json::array();
        for (const Save& save : stack)
            list.push_back(save.ToJson());
        return list;
    }
    // Reads the stack stored under `key` over `stack`; a missing key or null leaves it alone.
    // False, naming the key in `error`, when the value is not an array or a snapshot in it has
    // a field of the wrong type.
    template <class Save>
    static bool ReadSnapshots(const Engine::Json& object, const char* key, std::vector<Save>& stack,
                              std::string& error) {
        const auto list = object.find(key);
        if (list == object.end() || list->is_null())
            return true;
        if (!list->is_array()) {
            error = std::string("\"") + key + "\" has the wrong type";
            return false;
        }
        stack.clear();
        for (const Engine::Json& entry : *list) {
            Save save;
            if (!Save::FromJson(entry, save, error)) {
                error = std::string("\"") + key + "\": " + error;
                return false;
            }
            stack.push_back(std::move(save));
        }
        return true;
    }

    virtual void WriteJson(Engine::Json& object) const;
    virtual bool ReadJson(const Engine::Json& object, std::string& error);

    std::int64_t initDateTicks = -1;
    int playTime = 0;
    int gameTryCount = 0;
    int score = 0;
    int combo = 0;
    int bestCombo = 0;
    int comboLife = 0;
    int topScore = 0;
    bool isHighScored = false;
    QuestList quests;
    int highScoreTryCount = 0;
    int logicLevel = 0;
    int tutorialLevel = 0;
    std::optional<std::vector<int>> field = std::vector<int>{};
    std::optional<std::vector<int>> nextBricks = std::vector<int>{};
    std::vector<GameSave> fieldSaves;
    bool isGameOver = false;
    std::optional<std::string> themeId;
    int oldTopScore = 0;
};

}  // namespace PuzzleGame::Gameplay
