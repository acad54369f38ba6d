/*
 * Checks the player's progress record and the game states stored beside it, mostly by comparing
 * what UserProgress answers with the text in the preferences. Current() gives one shared object
 * that loads the record when it is made, so a test plants a stored record before the first call or
 * after Reset(). A game state has its id as its key; it is read when asked for, then cached, and
 * written by SaveGameState. The classic game's state also has a say in the first-user flag and the
 * start date.
 */
#include "persistence/UserProgress.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "persistence/LocalTime.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

using Engine::PlayerPrefs;
using PuzzleGame::UserProgress;
using PuzzleGame::Gameplay::GameState;

// The ids serve as preference keys too. The state under kClassic is the one that IsFirstUser and
// InitDateTicks take into account.
constexpr const char* kClassic = "ViredOdeza";
constexpr const char* kAdventure = "ViredOdeza_Adventure";

// A mode's state with one field of its own, stored after the shared ones.
class ModeState : public GameState {
public:
    int stage = 0;

protected:
    // The shared fields go first, so the stage ends up as the last field of the text.
    void WriteJson(Engine::Json& object) const override {
        GameState::WriteJson(object);
        object["stage"] = stage;
    }
    // The shared fields are read first, and their error is passed on as it is. A missing stage is
    // no error and leaves the value at 0, while a stage of another type makes the whole read fail:
    // {"score": 10, "stage": "three"} passes the shared part and is refused here.
    bool ReadJson(const Engine::Json& object, std::string& error) override {
        if (!GameState::ReadJson(object, error))
            return false;
        auto it = object.find("stage");
        if (it == object.end())
            return true;
        // A number with a fraction is refused like a text, so nothing is rounded silently.
        if (!it->is_number_integer()) {
            error = "\"stage\" has the wrong type";
            return false;
        }
        stage = it->get<int>();
        return true;
    }
};

// Every test starts as a new process on an empty data folder; Restart() is the next process on
// the same folder.
class UserProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetEchoToStderr(false);
        ASSERT_TRUE(PlayerPrefs::Open(dir_.Path()));
        // Drops the shared object a former test may have left, so that the next Current() loads
        // from this test's store.
        UserProgress::Reset();
    }
    // Undoes SetUp in reverse: the shared object goes while the store is still open, and the store
    // is closed before the folder is removed with the fixture.
    void TearDown() override {
        UserProgress::Reset();
        PlayerPrefs::Close();
        Engine::Debug::SetEchoToStderr(true);
    }

    // Only what was written to the store survives; cached states and unsaved changes are gone.
    void Restart() {
        UserProgress::Reset();
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir_.Path()));
    }

    // Writes a state straight to the store, past the cache of UserProgress, so it stands for one
    // left by an earlier process. An initDateTicks of -1 means that the state has no start date.
    static void StoreState(const std::string& id, int gameTryCount,
                           std::int64_t initDateTicks = -1) {
        GameState state;
        state.SetGameTryCount(gameTryCount);
        state.SetInitDateTicks(initDateTicks);
        PlayerPrefs::SetString(id, Engine::ToJsonText(state.ToJson()));
    }

    TestSupport::TempDir dir_;
};

TEST_F(UserProgressTest, AFreshInstallIsAFirstTimePlayerWithoutAStartDate) {
    // The capture has to exist before the first Current(), because loading the record is what
    // writes the line checked below.
    Engine::LogCapture log;
    UserProgress& progress = UserProgress::Current();
    EXPECT_EQ(&progress, &UserProgress::Current());
    EXPECT_TRUE(log.Contains("UserProgress : {}"));
    EXPECT_TRUE(UserProgress::IsFirstUser());
    EXPECT_EQ(UserProgress::InitDateTicks(), -1);
    // The ticks value -1 stands for no date, so the optional is empty.
    EXPECT_FALSE(UserProgress::InitDate());
    EXPECT_FALSE(UserProgress::IsForceNewGame());
    EXPECT_EQ(progress.Coins(), 0);
    EXPECT_EQ(progress.LevelIndex(), 0);
    EXPECT_EQ(progress.CurrentGameId(), "");
    EXPECT_FALSE(progress.IsSFXMuted());
    // Loading and reading the record does not store it.
    EXPECT_FALSE(PlayerPrefs::HasKey(UserProgress::kPreferenceKey));

    // What boot does on the first start.
    UserProgress::SetInitDateTicks(PuzzleGame::LocalTime::TodayTicks());
    EXPECT_EQ(UserProgress::Date(), 0);
}

TEST_F(UserProgressTest, TheRecordIsStoredPrettyPrintedWithItsFieldNamesInOrder) {
    UserProgress& progress = UserProgress::Current();
    // This setter and the next one do not save by themselves. They come first so that the saves
    // made by the setters after them carry their values to the store.
    UserProgress::SetIsFirstUser(false);
    UserProgress::SetInitDateTicks(638000000000000000);
    progress.SetPackName("Pack1");
    progress.SetPackEndDate("2030-12-31 23:59:59");
    progress.SetLevelIndex(4);
    progress.SetCoins(120);
    progress.SetIsSFXMuted(true);
    progress.SetIsBackgroundMusicMuted(false);
    progress.SetCurrentGameId(kClassic);
    // The whole text is compared, so a renamed field, another order or another indentation fails
    // here.
    EXPECT_EQ(PlayerPrefs::GetString(UserProgress::kPreferenceKey),
              "{\n"
              "    \"isFirstUser\": false,\n"
              "    \"initDateTicks\": 638000000000000000,\n"
              "    \"packName\": \"Pack1\",\n"
              "    \"packEndDate\": \"2030-12-31 23:59:59\",\n"
              "    \"levelIndex\": 4,\n"
              "    \"coins\": 120,\n"
              "    \"isSFXMuted\": true,\n"
              "    \"isBackgroundMusicMuted\": false,\n"
              "    \"currentGameId\": \"ViredOdeza\"\n"
              "}");

    Restart();
    const UserProgress& reread = UserProgress::Current();
    EXPECT_FALSE(UserProgress::IsFirstUser());
    EXPECT_EQ(UserProgress::InitDateTicks(), 638000000000000000);
    EXPECT_EQ(reread.PackName(), "Pack1");
    EXPECT_EQ(reread.PackEndDate(), "2030-12-31 23:59:59");
    EXPECT_EQ(reread.LevelIndex(), 4);
    EXPECT_EQ(reread.Coins(), 120);
    EXPECT_TRUE(reread.IsSFXMuted());
    EXPECT_FALSE(reread.IsBackgroundMusicMuted());
    EXPECT_EQ(reread.CurrentGameId(), kClassic);
    // A new process has not chosen a level yet.
    EXPECT_FALSE(UserProgress::IsForceNewGame());
}

TEST_F(UserProgressTest, StoredRecordsAreReadOverTheDefaultsAndUnknownKeysAreIgnored) {
    // Planted before the first Current(), which loads it. The null counts as a missing value and
    // leaves the default, and the unknown field does not make the record broken.
    PlayerPrefs::SetString(UserProgress::kPreferenceKey,
                           R"({"coins": 9, "futureField": [1, 2], "packName": null})");
    const UserProgress& progress = UserProgress::Current();
    EXPECT_EQ(progress.Coins(), 9);
    EXPECT_EQ(progress.PackName(), "");
    EXPECT_TRUE(UserProgress::IsFirstUser());
    EXPECT_EQ(UserProgress::InitDateTicks(), -1);
}

TEST_F(UserProgressTest, EverySetterSavesBeforeItRaisesProgressUpdateOnce) {
    struct Case {
        const char* name;
        std::function<void(UserProgress&)> set;
        const char* storedFragment;
    };
    const Case cases[] = {
        {"CurrentGameId", [](UserProgress& p) { p.SetCurrentGameId(kAdventure); },
         "\"currentGameId\": \"ViredOdeza_Adventure\""},
        {"PackName", [](UserProgress& p) { p.SetPackName("Spring"); }, "\"packName\": \"Spring\""},
        {"PackEndDate", [](UserProgress& p) { p.SetPackEndDate("2026-05-31"); },
         "\"packEndDate\": \"2026-05-31\""},
        {"LevelIndex", [](UserProgress& p) { p.SetLevelIndex(7); }, "\"levelIndex\": 7"},
        {"Coins", [](UserProgress& p) { p.SetCoins(-3); }, "\"coins\": -3"},
        {"IsSFXMuted", [](UserProgress& p) { p.SetIsSFXMuted(true); }, "\"isSFXMuted\": true"},
        {"IsBackgroundMusicMuted", [](UserProgress& p) { p.SetIsBackgroundMusicMuted(true); },
         "\"isBackgroundMusicMuted\": true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both steps are needed: Reset() drops the object and its values, and deleting the key
        // keeps the next Current() from loading what the previous case saved.
        UserProgress::Reset();
        PlayerPrefs::DeleteKey(UserProgress::kPreferenceKey);
        UserProgress& progress = UserProgress::Current();
        int raised = 0;
        bool savedFirst = false;
        // The handler looks into the store at the moment of the event, so savedFirst becomes true
        // only if the new value was written before the event was raised.
        const auto handle = progress.ProgressUpdate.Add([&] {
            ++raised;
            savedFirst =
                PlayerPrefs::GetString(UserProgress::kPreferenceKey).find(c.storedFragment) !=
                std::string::npos;
        });
        c.set(progress);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(savedFirst);
        // The handler refers to variables of this loop round, so it is removed before they go out
        // of scope.
        progress.ProgressUpdate.Remove(handle);
    }
}

TEST_F(UserProgressTest, ChoosingALevelForcesANewAdventureGameForTheRestOfTheProcess) {
    UserProgress& progress = UserProgress::Current();
    bool forcedWhenSaved = false;
    // Records the flag as a listener sees it, which shows that it is set before the event and not
    // after SetLevelIndex has finished.
    progress.ProgressUpdate.Add([&] { forcedWhenSaved = UserProgress::IsForceNewGame(); });
    EXPECT_FALSE(UserProgress::IsForceNewGame());
    progress.SetLevelIndex(2);
    EXPECT_TRUE(forcedWhenSaved);
    // Neither the other setters nor a plain save takes the flag back.
    progress.SetCoins(5);
    progress.SetPackName("Other");
    progress.Save();
    EXPECT_TRUE(UserProgress::IsForceNewGame());
}

TEST_F(UserProgressTest, TheFirstUserFlagAndStartDateAreOnlyWrittenByALaterSave) {
    UserProgress& progress = UserProgress::Current();
    // This first save gives a stored text to compare with; the listener is added after it, so that
    // it counts only what the two setters cause.
    progress.Save();
    const std::string before = PlayerPrefs::GetString(UserProgress::kPreferenceKey);
    int raised = 0;
    progress.ProgressUpdate.Add([&] { ++raised; });
    UserProgress::SetIsFirstUser(false);
    UserProgress::SetInitDateTicks(PuzzleGame::LocalTime::TodayTicks());
    EXPECT_EQ(PlayerPrefs::GetString(UserProgress::kPreferenceKey), before);
    EXPECT_EQ(raised, 0);
    progress.Save();
    const std::string after = PlayerPrefs::GetString(UserProgress::kPreferenceKey);
    EXPECT_NE(after.find("\"isFirstUser\": false"), std::string::npos);
    EXPECT_NE(
        after.find("\"initDateTicks\": " + std::to_string(PuzzleGame::LocalTime::TodayTicks())),
        std::string::npos);
}

TEST_F(UserProgressTest, AClassicGameBeyondItsFirstTryEndsTheFirstUserStatus) {
    struct Case {
        bool recordFlag;
        std::optional<int> classicTries;  // none: no classic state stored
        bool expected;
    };
    // The flag stays true only if the record says so and the classic state, if there is one, has
    // at most one try. Two tries end it, as in {true, 2, false}, but a single try does not bring
    // it back once the record has it false, as in {false, 1, false}.
    const Case cases[] = {
        {true, std::nullopt, true}, {true, 0, true},  {true, 1, true},
        {true, 2, false},           {true, 9, false}, {false, std::nullopt, false},
        {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.recordFlag << " tries " << c.classicTries.value_or(-1));
        UserProgress::Reset();
        // Without this the state stored by the previous case would still count in the cases that
        // have none.
        PlayerPrefs::DeleteKey(kClassic);
        if (c.classicTries)
            StoreState(kClassic, *c.classicTries);
        // Set after Reset(), which would otherwise throw the unsaved flag away.
        UserProgress::SetIsFirstUser(c.recordFlag);
        EXPECT_EQ(UserProgress::IsFirstUser(), c.expected);
        // Reading the flag brings the classic state into the cache.
        const auto cached = UserProgress::Current().GetGameState<GameState>(kClassic);
        EXPECT_EQ(static_cast<bool>(cached), c.classicTries.has_value());
    }
}

TEST_F(UserProgressTest, AClassicStartDateOverridesTheRecordsAndIsKeptAtTheNextSave) {
    // Two different dates, so that each result tells which of the two sources it came from.
    const std::int64_t recordTicks = PuzzleGame::LocalTime::TicksFromParts(2025, 1, 1).value();
    const std::int64_t classicTicks = PuzzleGame::LocalTime::TicksFromParts(2024, 6, 30).value();
    UserProgress::SetInitDateTicks(recordTicks);
    UserProgress::Current().Save();
    Restart();

    StoreState(kClassic, 1, -1);
    EXPECT_EQ(UserProgress::InitDateTicks(),
              recordTicks);  // a state without a date overrides nothing

    // Starts with an empty cache, so that the state stored next is read instead of the dateless
    // one from before.
    Restart();
    StoreState(kClassic, 1, classicTicks);
    EXPECT_EQ(UserProgress::InitDateTicks(), classicTicks);
    // The setter is accepted, but the classic date wins again at the next read.
    UserProgress::SetInitDateTicks(recordTicks);
    EXPECT_EQ(UserProgress::InitDateTicks(), classicTicks);  // on every read
    // The record now takes over the classic date, although the record's own date was the last one
    // set.
    UserProgress::Current().Save();
    EXPECT_NE(PlayerPrefs::GetString(UserProgress::kPreferenceKey)
                  .find("\"initDateTicks\": " + std::to_string(classicTicks)),
              std::string::npos);
    ASSERT_TRUE(UserProgress::InitDate());
    EXPECT_EQ(PuzzleGame::LocalTime::TicksFrom(*UserProgress::InitDate()), classicTicks);
}

TEST_F(UserProgressTest, DateCountsTheWholeDaysSinceTheFirstStart) {
    using PuzzleGame::LocalTime::TicksPerDay;
    const std::int64_t today = PuzzleGame::LocalTime::TodayTicks();
    // Only full days count: one tick before today gives 0, exactly TicksPerDay before gives 1. The
    // value -1 means no start date and gives 0 instead of the huge number a subtraction would
    // yield.
    const struct {
        std::int64_t ticks;
        int days;
    } cases[] = {{today, 0},
                 {today - 1, 0},
                 {today - TicksPerDay, 1},
                 {today - 3 * TicksPerDay, 3},
                 {today - 400 * TicksPerDay, 400},
                 {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        UserProgress::SetInitDateTicks(c.ticks);
        EXPECT_EQ(UserProgress::Date(), c.days);
    }
}

TEST_F(UserProgressTest, AStoredGameStateIsReadOnceAsItsTypeAndCached) {
    ModeState stored;
    stored.stage = 5;
    stored.SetScore(340);
    PlayerPrefs::SetString(kAdventure, Engine::ToJsonText(stored.ToJson()));
    UserProgress& progress = UserProgress::Current();

    const auto state = progress.GetGameState<ModeState>(kAdventure);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->stage, 5);
    EXPECT_EQ(state->Score(), 340);
    // Compares the pointers: the second request returns the same object, not an equal copy read
    // again.
    EXPECT_EQ(progress.GetGameState<ModeState>(kAdventure), state);
    // The shared type sees the cached mode state itself.
    EXPECT_EQ(progress.GetGameState<GameState>(kAdventure), state);
}

TEST_F(UserProgressTest, ACachedStateOfAnotherTypeIsReplacedOnlyByAStoredOne) {
    UserProgress& progress = UserProgress::Current();
    // A plain GameState is no ModeState, so a request for a ModeState cannot be met from the cache
    // and has to turn to the store.
    auto registered = std::make_shared<GameState>();
    progress.SetGameState(kClassic, registered);
    // Nothing stored: none, and the cached entry stays.
    EXPECT_FALSE(progress.GetGameState<ModeState>(kClassic));
    EXPECT_EQ(progress.GetGameState<GameState>(kClassic), registered);

    ModeState stored;
    stored.stage = 3;
    PlayerPrefs::SetString(kClassic, Engine::ToJsonText(stored.ToJson()));
    // The store has a text now, so it is read as a ModeState and takes the place of the cached
    // object.
    const auto typed = progress.GetGameState<ModeState>(kClassic);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->stage, 3);
    // Asking for the shared type gives the new object too; the one registered before is no longer
    // in the cache.
    EXPECT_EQ(progress.GetGameState<GameState>(kClassic), typed);
}

TEST_F(UserProgressTest, MissingIdsAndStatesGiveNoneWithoutTouchingTheStore) {
    Engine::LogCapture log;
    UserProgress& progress = UserProgress::Current();
    // Making the progress object writes a line of its own, which must not count below.
    log.Clear();
    EXPECT_FALSE(progress.GetGameState<GameState>(""));
    EXPECT_FALSE(progress.GetGameState<GameState>(kClassic));
    // With no state registered under the id there is nothing to write, and no empty entry is made.
    progress.SaveGameState(kClassic);
    progress.SaveGameState("");
    EXPECT_TRUE(PlayerPrefs::Store()->All().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UserProgressTest, RegisteredStatesAreWrittenCompactOnlyBySaveGameState) {
    UserProgress& progress = UserProgress::Current();
    auto state = std::make_shared<ModeState>();
    state->stage = 2;
    state->SetScore(75);
    progress.SetGameState(kAdventure, state);
    // Registering keeps the state in memory only.
    EXPECT_FALSE(PlayerPrefs::HasKey(kAdventure));

    progress.SaveGameState(kAdventure);
    const std::string text = PlayerPrefs::GetString(kAdventure);
    EXPECT_EQ(text, Engine::ToJsonText(state->ToJson()));
    // Unlike the progress record, a state is stored on a single line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // With a start position of 0, rfind can match only at the very beginning, so the result 0
    // means that the text starts with these fields.
    EXPECT_EQ(
        text.rfind("{\"initDateTicks\":-1,\"playTime\":0,\"gameTryCount\":0,\"score\":75,", 0), 0u)
        << text;
    EXPECT_NE(text.find(",\"stage\":2}"), std::string::npos) << text;

    Restart();
    const auto resumed = UserProgress::Current().GetGameState<ModeState>(kAdventure);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->stage, 2);
    EXPECT_EQ(resumed->Score(), 75);
}

TEST_F(UserProgressTest, TheThemeLivesInTheCurrentGamesStateAndIsSavedWithIt) {
    UserProgress& progress = UserProgress::Current();
    progress.SetCurrentGameId(kClassic);
    EXPECT_FALSE(progress.CurrentThemeId());
    progress.SetCurrentThemeId("night");  // no state to keep it in: nothing happens
    EXPECT_FALSE(PlayerPrefs::HasKey(kClassic));

    // Now there is a state under the current game's id that can hold the theme.
    auto state = std::make_shared<GameState>();
    progress.SetGameState(kClassic, state);
    int raised = 0;
    progress.ProgressUpdate.Add([&] { ++raised; });
    progress.SetCurrentThemeId("night");
    EXPECT_EQ(progress.CurrentThemeId(), "night");
    // The theme is set on the registered object itself, which the test still shares.
    EXPECT_EQ(state->ThemeId(), "night");
    EXPECT_EQ(raised, 1);
    // Setting the theme has saved the state as well, without a call of SaveGameState.
    EXPECT_NE(PlayerPrefs::GetString(kClassic).find("\"themeId\":\"night\""), std::string::npos);
}

// Broken stored text is never lost: it moves to key + ".corrupt", the error names the key, and
// the game goes on with a fresh record or state that is saved under the key as usual.
class CorruptStoreTest : public UserProgressTest {
protected:
    // Checks all three effects of a broken text: its key is gone, the text is under the backup key
    // unchanged, and one error line names both keys. The capture must have been made before the
    // text was read.
    static void ExpectKeptAside(const std::string& key, const std::string& text,
                                const Engine::LogCapture& log) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::GetString(key + ".corrupt"), text);
        bool named = false;
        for (const auto& line : log.Lines()) {
            // The closing quote matters: 'ViredOdeza' is not found inside 'ViredOdeza.corrupt', so
            // the line has to name the key and the backup separately.
            if (line.level == Engine::LogLevel::Error &&
                line.text.find("'" + key + "'") != std::string::npos &&
                line.text.find("'" + key + ".corrupt'") != std::string::npos) {
                named = true;
            }
        }
        EXPECT_TRUE(named);
    }
};

// Only the first text fails to parse as JSON. The others are valid JSON that does not fit a state,
// and the last one passes the shared fields and is refused by ModeState::ReadJson.
const char* const kBrokenStates[] = {
    "{\"score\": 12",                         // cut off mid-write
    "[1, 2, 3]",                              // JSON, but no record
    "{\"score\": \"high\"}",                  // wrong type
    "{\"gameTryCount\": 1.5}",                // a fraction for a count
    "{\"field\": [1, \"x\"]}",                // wrong element type
    "{\"score\": 10, \"stage\": \"three\"}",  // the mode's own field broken
};

TEST_F(CorruptStoreTest, ABrokenGameStateIsKeptAsideAndTheGameStartsFresh) {
    for (const char* text : kBrokenStates) {
        SCOPED_TRACE(text);
        UserProgress::Reset();
        // A backup left by the previous round would send this one to a numbered key, and the check
        // for ".corrupt" would find the older text.
        PlayerPrefs::DeleteKey(std::string(kAdventure) + ".corrupt");
        PlayerPrefs::SetString(kAdventure, text);
        Engine::LogCapture log;
        UserProgress& progress = UserProgress::Current();
        EXPECT_FALSE(progress.GetGameState<ModeState>(kAdventure));
        ExpectKeptAside(kAdventure, text, log);

        // What a controller does next: a fresh state, registered and saved.
        auto fresh = std::make_shared<ModeState>();
        progress.SetGameState(kAdventure, fresh);
        progress.SaveGameState(kAdventure);
        // The fresh state takes the key back while the broken text stays in its backup.
        EXPECT_EQ(PlayerPrefs::GetString(kAdventure), Engine::ToJsonText(fresh->ToJson()));
        EXPECT_EQ(PlayerPrefs::GetString(std::string(kAdventure) + ".corrupt"), text);
    }
}

TEST_F(CorruptStoreTest, ABrokenClassicStateDoesNotStopTheBootQuestions) {
    PlayerPrefs::SetString(kClassic, "{\"gameTryCount\": \"two\"}");
    Engine::LogCapture log;
    // Answering this question reads the classic state and finds it broken. It then counts as no
    // state at all, so the record's defaults give both answers.
    EXPECT_TRUE(UserProgress::IsFirstUser());
    EXPECT_EQ(UserProgress::InitDateTicks(), -1);
    ExpectKeptAside(kClassic, "{\"gameTryCount\": \"two\"}", log);
}

TEST_F(CorruptStoreTest, ABrokenProgressRecordIsKeptAsideAndAFreshOneIsUsed) {
    // The number 4294967296 is 2 to the power of 32 and does not fit in a 32-bit int; 0 is a
    // number and not a boolean. Each text makes the whole record broken, not just the one field.
    const char* const texts[] = {
        "{\n    \"isFirstUser\": false,\n    \"coins\": 1",  // cut off
        "\"just text\"",
        "{\"isFirstUser\": 0}",
        "{\"coins\": \"many\"}",
        "{\"levelIndex\": 4294967296}",
        "{\"levelIndex\": -3}",  // in an int, but no level has it
        "{\"initDateTicks\": 1.5}",
        "{\"packName\": 5}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        UserProgress::Reset();
        PlayerPrefs::DeleteKey(std::string(UserProgress::kPreferenceKey) + ".corrupt");
        PlayerPrefs::SetString(UserProgress::kPreferenceKey, text);
        Engine::LogCapture log;
        // Making the object loads the record, so the broken text has already been moved when the
        // call returns.
        UserProgress& progress = UserProgress::Current();
        ExpectKeptAside(UserProgress::kPreferenceKey, text, log);
        // Nothing is taken over from the broken text, not even the readable isFirstUser and coins
        // of the first case.
        EXPECT_TRUE(UserProgress::IsFirstUser());
        EXPECT_EQ(progress.Coins(), 0);
        EXPECT_EQ(progress.LevelIndex(), 0);

        // The first save puts the fresh record under the key and leaves the backup alone.
        progress.SetCoins(3);
        EXPECT_NE(PlayerPrefs::GetString(UserProgress::kPreferenceKey).find("\"coins\": 3"),
                  std::string::npos);
        EXPECT_EQ(PlayerPrefs::GetString(std::string(UserProgress::kPreferenceKey) + ".corrupt"),
                  text);
    }
}

// A store that takes no backup (here it refuses every ".corrupt" key) must not lose the record:
// it stays under its key for a later start, and the log says it could not be kept.
TEST_F(CorruptStoreTest, ARecordWhoseBackupIsRefusedStaysUnderItsKey) {
    // Opens a second connection to the file PlayerPrefs is using. A trigger is part of the
    // database itself, so it also acts on what PlayerPrefs writes over its own connection.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / PlayerPrefs::kFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse_backups BEFORE INSERT ON prefs "
                           "WHEN NEW.key LIKE '%.corrupt%' BEGIN SELECT RAISE(ABORT, 'no room'); "
                           "END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const char* const broken = "{\"score\": 12";
    // This key does not contain ".corrupt", so the trigger lets it through.
    PlayerPrefs::SetString(kAdventure, broken);

    Engine::LogCapture log;
    EXPECT_FALSE(UserProgress::Current().GetGameState<ModeState>(kAdventure));
    // The text leaves its key only once the backup is written; removing it first would lose it
    // here.
    EXPECT_EQ(PlayerPrefs::GetString(kAdventure), broken);
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(kAdventure) + ".corrupt"));
    EXPECT_TRUE(log.Contains("could not be kept as '" + std::string(kAdventure) + ".corrupt'"));
}

TEST_F(CorruptStoreTest, AnEarlierBackupIsNeverOverwritten) {
    const std::string backup = std::string(kClassic) + ".corrupt";
    // The backup key is taken before the broken state is read, so the second text has to go to the
    // next key, which ends in ".corrupt.2".
    PlayerPrefs::SetString(backup, "first broken text");
    PlayerPrefs::SetString(kClassic, "second broken text");
    EXPECT_FALSE(UserProgress::Current().GetGameState<GameState>(kClassic));
    EXPECT_EQ(PlayerPrefs::GetString(backup), "first broken text");
    EXPECT_EQ(PlayerPrefs::GetString(backup + ".2"), "second broken text");

    // The same broken text again (a crash before the fresh save) is not kept twice.
    UserProgress::Reset();
    PlayerPrefs::SetString(kClassic, "second broken text");
    EXPECT_FALSE(UserProgress::Current().GetGameState<GameState>(kClassic));
    // The text is already kept under ".corrupt.2", so no third backup is made, yet the broken text
    // is still removed from its own key.
    EXPECT_FALSE(PlayerPrefs::HasKey(backup + ".3"));
    EXPECT_FALSE(PlayerPrefs::HasKey(kClassic));
}

}  // namespace
