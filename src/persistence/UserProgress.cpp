/*
 * Keeps the player's record and a cache of game states in memory and writes them to the preference
 * store as JSON. Current() loads the record once per process, and the static accessors work on
 * that instance. Changes to the record go through Changed(), which saves before it notifies; the
 * first-user flag and the first-start ticks are only set in memory and reach the store with the
 * next Save(). Game states are stored separately, each under its own id, by SaveGameState.
 */
#include "persistence/UserProgress.h"

#include "persistence/JsonFields.h"
#include "persistence/LocalTime.h"
#include "persistence/StoredRecord.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace PuzzleGame {
namespace {

// The new-game flag sits here and not in the record, so it is never written to the store and ends
// with the process.
struct ProcessState {
    std::unique_ptr<UserProgress> current;
    bool isForceNewGame = false;
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

}  // namespace

UserProgress& UserProgress::Current() {
    ProcessState& process = Process();
    if (!process.current) {
        // The "{}" default parses as an object without fields, so a first start yields the default
        // record and sets no corrupt text aside.
        const std::string text = Engine::PlayerPrefs::GetString(kPreferenceKey, "{}");
        Engine::Debug::Log("UserProgress : " + text);
        auto record = std::make_unique<UserProgress>();
        if (!StoredRecord::Read(kPreferenceKey, text,
                                [&](const Engine::Json& json, std::string& error) {
                                    return record->FromJson(json, error);
                                })) {
            // FromJson fills fields as it goes, so a failure at "coins" would leave the earlier
            // fields set in the old object.
            record = std::make_unique<UserProgress>();  // nothing half-read survives
        }
        process.current = std::move(record);
    }
    return *process.current;
}

void UserProgress::Reset() {
    Process().current.reset();
    Process().isForceNewGame = false;
}

bool UserProgress::IsFirstUser() {
    UserProgress& progress = Current();
    // The classic state is fetched even when the flag is already false, so this call can read the
    // store and fill the cache.
    const auto classic = progress.GetGameState<Gameplay::GameState>(kClassicGameId);
    return progress.isFirstUser && (!classic || classic->IsFirstStage());
}

void UserProgress::SetIsFirstUser(bool value) {
    Current().isFirstUser = value;
}

std::int64_t UserProgress::InitDateTicks() {
    UserProgress& progress = Current();
    const auto classic = progress.GetGameState<Gameplay::GameState>(kClassicGameId);
    // The classic state's date wins over the record's, and over a value given to SetInitDateTicks,
    // whenever that state has one. The copy is made in memory only.
    if (classic && classic->InitDateTicks() != -1)
        progress.initDateTicks = classic->InitDateTicks();
    return progress.initDateTicks;
}

void UserProgress::SetInitDateTicks(std::int64_t value) {
    Current().initDateTicks = value;
}

std::optional<std::chrono::system_clock::time_point> UserProgress::InitDate() {
    const std::int64_t ticks = InitDateTicks();
    if (ticks < 0)
        return std::nullopt;
    return LocalTime::TimePointFrom(ticks);
}

int UserProgress::Date() {
    const std::int64_t ticks = InitDateTicks();
    // Boot sets the date on the first start; a record without one counts as that first day.
    if (ticks < 0)
        return 0;
    // Counts whole 24-hour units up to today's midnight: ticks at 00:00 on 1 March give 3 on 4
    // March. The division truncates toward zero, so a first start later today still gives 0.
    return static_cast<int>((LocalTime::TodayTicks() - ticks) / LocalTime::TicksPerDay);
}

bool UserProgress::IsForceNewGame() {
    return Process().isForceNewGame;
}

void UserProgress::SetIsForceNewGame(bool value) {
    Process().isForceNewGame = value;
}

void UserProgress::Save() {
    Engine::PlayerPrefs::SetString(kPreferenceKey,
                                   Engine::ToJsonText(ToJson(), Engine::JsonStyle::Pretty));
}

void UserProgress::Changed() {
    Save();
    ProgressUpdate.Invoke();
}

void UserProgress::SetCurrentGameId(std::string value) {
    currentGameId = std::move(value);
    Changed();
}

void UserProgress::SetPackName(std::string value) {
    packName = std::move(value);
    Changed();
}

void UserProgress::SetPackEndDate(std::string value) {
    packEndDate = std::move(value);
    Changed();
}

// The value must be 0 or more, because FromJson refuses a record with a negative level index and
// Current() would then start with defaults.
void UserProgress::SetLevelIndex(int value) {
    levelIndex = value;
    // Set before Changed(), so that handlers of ProgressUpdate already see the flag.
    SetIsForceNewGame(true);
    Changed();
}

void UserProgress::SetCoins(int value) {
    coins = value;
    Changed();
}

void UserProgress::SetIsSFXMuted(bool value) {
    isSFXMuted = value;
    Changed();
}

void UserProgress::SetIsBackgroundMusicMuted(bool value) {
    isBackgroundMusicMuted = value;
    Changed();
}

// Looks only in the cache and loads nothing, so there is no theme until GetGameState or
// SetGameState has put the current game's state there.
std::optional<std::string> UserProgress::CurrentThemeId() const {
    const auto cached = gameStates.find(currentGameId);
    if (cached == gameStates.end() || !cached->second)
        return std::nullopt;
    return cached->second->ThemeId();
}

void UserProgress::SetCurrentThemeId(std::optional<std::string> value) {
    const auto cached = gameStates.find(currentGameId);
    if (cached == gameStates.end() || !cached->second) {
        Engine::Debug::LogWarning("System: No game state of '" + currentGameId +
                                  "' to keep the theme in.");
        return;
    }
    std::shared_ptr<Gameplay::GameState> state = cached->second;
    state->SetThemeId(std::move(value));
    SetGameState(currentGameId, state);
    // Changed() saves only the record, so the game state has to be written separately, and before
    // handlers are told.
    SaveGameState(currentGameId);
    Changed();
}

// Does nothing for an id that is not cached; the text already stored under it stays.
void UserProgress::SaveGameState(const std::string& id) {
    const auto cached = gameStates.find(id);
    if (cached == gameStates.end() || !cached->second)
        return;
    Engine::PlayerPrefs::SetString(id, Engine::ToJsonText(cached->second->ToJson()));
}

bool UserProgress::HasStoredState(const std::string& id) {
    return Engine::PlayerPrefs::HasKey(id);
}

// A state that fails to read loses its key once its text is kept aside, so the next GetGameState
// finds nothing stored and returns none.
bool UserProgress::ReadStoredState(const std::string& id, Gameplay::GameState& state) {
    return StoredRecord::Read(id, Engine::PlayerPrefs::GetString(id),
                              [&state](const Engine::Json& json, std::string& error) {
                                  return state.FromJson(json, error);
                              });
}

// The keys must match those in FromJson: a renamed key would read as absent there and silently
// leave the default.
Engine::Json UserProgress::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["isFirstUser"] = isFirstUser;
    json["initDateTicks"] = initDateTicks;
    json["packName"] = packName;
    json["packEndDate"] = packEndDate;
    json["levelIndex"] = levelIndex;
    json["coins"] = coins;
    json["isSFXMuted"] = isSFXMuted;
    json["isBackgroundMusicMuted"] = isBackgroundMusicMuted;
    json["currentGameId"] = currentGameId;
    return json;
}

bool UserProgress::FromJson(const Engine::Json& json, std::string& error) {
    using JsonFields::Read;
    // Passes the result through so the checks can be chained; the chain stops at the first
    // failure, and `error` names that field.
    auto check = [&error](bool read, const char* key) {
        if (!read)
            error = std::string("\"") + key + "\" has the wrong type or is out of range";
        return read;
    };
    // An absent key counts as success and keeps the field's default, so records written without a
    // newer field still load. The level index must also not be negative.
    return check(Read(json, "isFirstUser", isFirstUser), "isFirstUser") &&
           check(Read(json, "initDateTicks", initDateTicks), "initDateTicks") &&
           check(Read(json, "packName", packName), "packName") &&
           check(Read(json, "packEndDate", packEndDate), "packEndDate") &&
           check(Read(json, "levelIndex", levelIndex) && levelIndex >= 0, "levelIndex") &&
           check(Read(json, "coins", coins), "coins") &&
           check(Read(json, "isSFXMuted", isSFXMuted), "isSFXMuted") &&
           check(Read(json, "isBackgroundMusicMuted", isBackgroundMusicMuted),
                 "isBackgroundMusicMuted") &&
           check(Read(json, "currentGameId", currentGameId), "currentGameId");
}

}  // namespace PuzzleGame
