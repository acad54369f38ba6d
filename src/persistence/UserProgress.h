#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/state/GameState.h"
#include "platform/Event.h"
#include "platform/Json.h"

namespace PuzzleGame {

// The one persistent record of the player (first-start date, adventure position, coins, the
// mute switches, the current game) and the store of every game's saved state. The record lives
// in the preference store under "UserProgress" as pretty-printed JSON, each game's state under
// its game id as compact JSON. A stored text that cannot be read is kept under its key +
// ".corrupt" and the game starts fresh (see StoredRecord).
class UserProgress {
public:
    static constexpr const char* kPreferenceKey = "UserProgress";
    static constexpr const char* kClassicGameId = "ViredOdeza";
    static constexpr const char* kAdventureGameId = "ViredOdeza_Adventure";

    // The record, read from the preference store on first use in the process.
    static UserProgress& Current();
    // Forgets the record and its cached states, as a new process would start: tests and the
    // automation driver, once every subscriber of ProgressUpdate is gone.
    static void Reset();

    // The player has not yet entered a game: the record says so and the classic game, if it
    // has a saved state, is still in its first game. Loads the classic state.
    static bool IsFirstUser();
    // Stores the flag without saving.
    static void SetIsFirstUser(bool value);
    // The first-start date as ticks, taken over from the classic state when that has one;
    // -1 while unset.
    static std::int64_t InitDateTicks();
    // Stores the ticks without saving.
    static void SetInitDateTicks(std::int64_t value);
    // The first-start date; none while it is unset.
    static std::optional<std::chrono::system_clock::time_point> InitDate();
    // Whole days from the first-start date to today, 0 on the first day and while unset.
    static int Date();
    // Set by SetLevelIndex: the adventure starts its level afresh. The adventure clears it once
    // that fresh attempt is saved, so a later reopen in this process resumes the attempt.
    static bool IsForceNewGame();
    static void SetIsForceNewGame(bool value);

    // Writes the record (not the game states).
    void Save();

    // Setters store, Save() and raise ProgressUpdate, in that order.
    const std::string& CurrentGameId() const { return currentGameId; }
    void SetCurrentGameId(std::string value);
    const std::string& PackName() const { return packName; }
    void SetPackName(std::string value);
    const std::string& PackEndDate() const { return packEndDate; }
    void SetPackEndDate(std::string value);
    int LevelIndex() const { return levelIndex; }
    void SetLevelIndex(int value);  // also sets IsForceNewGame
    int Coins() const { return coins; }
    void SetCoins(int value);
    bool IsSFXMuted() const { return isSFXMuted; }
    void SetIsSFXMuted(bool value);
    bool IsBackgroundMusicMuted() const { return isBackgroundMusicMuted; }
    void SetIsBackgroundMusicMuted(bool value);

    // The theme of the current game's cached state; none without such a state.
    std::optional<std::string> CurrentThemeId() const;
    // Stores the theme in the current game's state and saves state and record.
    void SetCurrentThemeId(std::optional<std::string> value);

    // The cached state of `id` when it is a T; otherwise the stored one read as a T (replacing
    // the cached entry); none for an empty id, an id without stored state, or a stored state
    // that cannot be read (kept aside, see above).
    template <class T>
    std::shared_ptr<T> GetGameState(const std::string& id);
    // Caches `state` under `id`; writes nothing.
    template <class T>
    void SetGameState(const std::string& id, std::shared_ptr<T> state);
    // Writes the cached state of `id`, if any, under `id`.
    void SaveGameState(const std::string& id);

    // Raised after a change of the record; displays refresh from the current game state.
    Engine::Event<> ProgressUpdate;

    // The record's JSON form: the field names as keys, in declaration order.
    Engine::Json ToJson() const;
    // Reads over the defaults; false, naming the key in `error`, for a wrongly typed field.
    bool FromJson(const Engine::Json& json, std::string& error);

private:
    static bool HasStoredState(const std::string& id);
    // Reads the stored state of `id` into `state`; false when it is broken (and then kept aside).
    static bool ReadStoredState(const std::string& id, Gameplay::GameState& state);
    void Changed();

    bool isFirstUser = true;
    std::int64_t initDateTicks = -1;
    std::string packName;
    std::string packEndDate;
    int levelIndex = 0;
    int coins = 0;
    bool isSFXMuted = false;
    bool isBackgroundMusicMuted = false;
    std::string currentGameId;

    std::map<std::string, std::shared_ptr<Gameplay::GameState>> gameStates;
};

template <class T>
std::shared_ptr<T> UserProgress::GetGameState(const std::string& id) {
    static_assert(std::is_base_of_v<Gameplay::GameState, T>);
    if (id.empty())
        return nullptr;
    if (auto cached = gameStates.find(id); cached != gameStates.end()) {
        if (auto typed = std::dynamic_pointer_cast<T>(cached->second))
            return typed;
    }
    if (!HasStoredState(id))
        return nullptr;  // a cached state of another type stays
    gameStates.erase(id);
    auto state = std::make_shared<T>();
    if (!ReadStoredState(id, *state))
        return nullptr;
    gameStates[id] = state;
    return state;
}

template <class T>
void UserProgress::SetGameState(const std::string& id, std::shared_ptr<T> state) {
    static_assert(std::is_base_of_v<Gameplay::GameState, T>);
    gameStates[id] = std::move(state);
}

}  // namespace PuzzleGame
