/*
 * Checks how GameConfig is built from JSON, which values it keeps when keys are absent or wrong,
 * and how it answers questions about the current mode and pack. Most parsing tests go through the
 * fixture's ParseWith and look at a returned config, while the LoadShipped tests read a file below
 * the asset path and change the shared GameConfig::Current(). The asset path, the current config
 * and the game mode are process-wide, so the fixture puts them back after each test. The table of
 * tuning fields is compared entry by entry, because other code walks it in order.
 */
#include "persistence/GameConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/LocalTime.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace {

// Comes from a macro set by the build, so these tests read the real asset folder and not a copy
// made for the test.
const std::filesystem::path kShippedAssets = VIREDODEZA_ASSETS_DIR;

// Restores the global state that the tests change. Several of them rely on starting with a default
// config and the Classic mode.
class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousAssets_ = Engine::Paths::AssetData();
        Engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        Engine::Paths::SetAssetData(previousAssets_);
        // Current() returns a reference, so this assignment overwrites the shared config and drops
        // presets loaded by a test.
        GameConfig::Current() = GameConfig();
        GameConfig::SetCurrentGameMode(GameMode::Classic);
        Engine::Debug::SetEchoToStderr(true);
    }

    // The fixed name stands in for a file path; the malformed cases check that it turns up in the
    // error text.
    std::optional<GameConfig> ParseWith(const std::string& text, std::string* error) {
        return GameConfig::Parse(text, "test.json", error);
    }

    std::filesystem::path previousAssets_;
};

TEST_F(GameConfigTest, TheNineteenRemoteKeysAndDefaultsAreTheTunedFieldsInOrder) {
    struct Expected {
        const char* field;
        const char* remoteKey;
        // A double holds both int and float values exactly. Float defaults are written with an f
        // suffix below because 0.9f widened to double is not equal to 0.9.
        double remoteDefault;
        bool isInt;
    };
    // Matched with the table by index, so the order counts as well as the content. Inserting or
    // moving a field means changing this list at the same place.
    const Expected expected[] = {
        {"_rewardActiveThreshold", "Threshold_Active_Reward", 3, true},
        {"_interstitialActiveThreshold", "Threshold_Active_Interstitial", 6, true},
        {"_reviveAvailableCount", "Count_Available_Revive", 2, true},
        {"_interstitialAvailableInterval", "Interval_Available_Interstitial", 0, true},
        {"_dLevelScoreRateThreshold", "Threshold_Rate_Score_D", 0.9f, false},
        {"_dLevelWaveRateThreshold", "Threshold_Rate_Wave_D", 0.9f, false},
        {"_dLevelScoreThreshold", "Threshold_Score_D", 2500, true},
        {"_dLevelWaveThreshold", "Threshold_Wave_D", 30, true},
        {"_cLevelScoreRateThreshold", "Threshold_Rate_Score_C", 0.8f, false},
        {"_cLevelWaveRateThreshold", "Threshold_Rate_Wave_C", 0.8f, false},
        {"_cLevelScoreThreshold", "Threshold_Score_C", 2500, true},
        {"_cLevelWaveThreshold", "Threshold_Wave_C", 30, true},
        {"_cLevelContinuousRate", "Rate_Continuous_C", 0.85f, false},
        {"_maxHighScoreTryCount", "Max_Count_High_Score_Try", 5, true},
        {"_cLevelScoreRateOffsetStep", "Step_Offset_Score_Rate_C", 0.02f, false},
        {"_dLevelScoreRateOffsetStep", "Step_Offset_Score_Rate_D", 0.02f, false},
        {"_adventureReviveAvailableCount", "Count_Available_Revive_Adventure", 1, true},
        {"_adventureReviveAvailableQuestThresholdRate", "Threshold_Rate_Quest_Available_Revive",
         0.6f, false},
        {"_adventureAdvertisementAvailableLevelThreshold", "Threshold_Level_Available_Revive", 2,
         true},
    };
    const auto& fields = GameConfig::TuningFields();
    // Stops on a different length, as the loop would otherwise read past the end of the expected
    // list.
    ASSERT_EQ(fields.size(), std::size(expected));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(expected[i].field);
        EXPECT_STREQ(fields[i].field, expected[i].field);
        EXPECT_STREQ(fields[i].remoteKey, expected[i].remoteKey);
        // The member pointer and the remote default are separate variants, so both kinds are
        // checked. An int field paired with a float default would fail here.
        EXPECT_EQ(std::holds_alternative<int GameConfig::*>(fields[i].member), expected[i].isInt);
        EXPECT_EQ(std::holds_alternative<int>(fields[i].remoteDefault), expected[i].isInt);
        // Widens whichever type the variant holds, so one comparison serves ints and floats.
        std::visit(
            [&](auto value) { EXPECT_EQ(static_cast<double>(value), expected[i].remoteDefault); },
            fields[i].remoteDefault);
    }
}

// These are the values an asset key overrides and a missing key leaves alone. They are kept apart
// from the remote defaults, which apply only after a remote load.
TEST_F(GameConfigTest, ANewAssetStartsWithTheInitialValues) {
    const GameConfig config;
    EXPECT_EQ(config.RewardActiveThreshold(), 3);
    EXPECT_EQ(config.InterstitialActiveThreshold(), 6);
    EXPECT_EQ(config.ReviveAvailableCount(), 2);
    EXPECT_EQ(config.InterstitialAvailableInterval(), 0);
    EXPECT_EQ(config.DLevelScoreRateThreshold(), 0.9f);
    EXPECT_EQ(config.DLevelWaveRateThreshold(), 0.9f);
    EXPECT_EQ(config.DLevelScoreThreshold(), 2500);
    EXPECT_EQ(config.DLevelWaveThreshold(), 30);
    EXPECT_EQ(config.CLevelScoreRateThreshold(), 0.8f);
    EXPECT_EQ(config.CLevelWaveRateThreshold(), 0.8f);
    EXPECT_EQ(config.CLevelScoreThreshold(), 2500);
    EXPECT_EQ(config.CLevelWaveThreshold(), 20);  // unlike its remote default, 30
    EXPECT_EQ(config.CLevelContinuousRate(), 0.85f);
    EXPECT_EQ(config.MaxHighScoreTryCount(), 5);
    EXPECT_EQ(config.CLevelScoreRateOffsetStep(), 0.02f);
    EXPECT_EQ(config.DLevelScoreRateOffsetStep(), 0.02f);
    EXPECT_EQ(config.AdventureReviveAvailableCount(), 1);
    EXPECT_EQ(config.AdventureReviveAvailableQuestThresholdRate(), 0.6f);
    EXPECT_EQ(config.AdventureAdvertisementAvailableLevelThreshold(), 2);
    EXPECT_EQ(config.MediationSdkKey(), "");
    EXPECT_EQ(config.RewardADUnitID(), "");
    // Without an asset there are no presets, so code that uses a default config has to expect null
    // here.
    EXPECT_EQ(config.ClassicModePreset(), nullptr);
    EXPECT_TRUE(config.PackPeriods().empty());
}

// Guards the shipped data as well as the loader: an edit to the asset that breaks a preset or a
// date fails here.
TEST_F(GameConfigTest, TheShippedAssetLoadsWithBothPresetsAndALivePeriodList) {
    Engine::Paths::SetAssetData(kShippedAssets);
    std::string error;
    ASSERT_TRUE(GameConfig::LoadShipped(&error)) << error;
    const GameConfig& config = GameConfig::Current();
    ASSERT_NE(config.ClassicModePreset(), nullptr);
    ASSERT_NE(config.AdventureModePreset(), nullptr);
    EXPECT_EQ(config.ClassicModePreset()->name, "ViredOdeza");
    EXPECT_EQ(config.AdventureModePreset()->name, "ViredOdeza_Adventure");
    EXPECT_FALSE(config.PackPeriods().empty());
    for (const PackPeriodData& period : config.PackPeriods()) {
        // Both texts have to parse as dates, since a period with an unreadable date is never live
        // and would go unnoticed.
        EXPECT_TRUE(period.StartDate() && period.EndDate()) << period.key;
        EXPECT_EQ(period.key.find('_'), std::string::npos) << period.key;
    }
}

// Sets a few keys and leaves the rest out, so both outcomes show in one config: the revive count
// becomes 4, while the wave threshold stays 20. The rate given as the integer 1 shows that a float
// field accepts whole numbers.
TEST_F(GameConfigTest, AssetValuesReplaceTheInitialOnesAndMissingKeysKeepThem) {
    std::string error;
    const auto config = ParseWith(R"({
        "_classicModePreset": {"name": "ViredOdeza", "gameTemplate": "Classic"},
        "_adventureModePreset": {"name": "ViredOdeza_Adventure", "gameTemplate": "Adventure"},
        "_mediationSdkKey": "key", "_googleBannerADUnitID": "banner",
        "_reviveAvailableCount": 4, "_cLevelContinuousRate": 0.5, "_dLevelScoreRateThreshold": 1,
        "packPeriods": [{"key": "Spring", "startDate": "2026-03-01", "endDate": "2026-05-31 23:59:59"}]
    })",
                                  &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->ClassicModePreset()->gameTemplate, "Classic");
    EXPECT_EQ(config->MediationSdkKey(), "key");
    EXPECT_EQ(config->BannerADUnitID(), "banner");
    // Not in the text, so it stays empty although another ad unit ID was set.
    EXPECT_EQ(config->RewardADUnitID(), "");
    EXPECT_EQ(config->ReviveAvailableCount(), 4);
    EXPECT_EQ(config->CLevelContinuousRate(), 0.5f);
    EXPECT_EQ(config->DLevelScoreRateThreshold(), 1.0f);
    EXPECT_EQ(config->CLevelWaveThreshold(), 20);
    ASSERT_EQ(config->PackPeriods().size(), 1u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(config->PackPeriods()[0],
              (PackPeriodData{"Spring", "2026-03-01", "2026-05-31 23:59:59"}));
}

// Each text has one fault, and the error has to name both the file and the offending field or
// problem.
TEST_F(GameConfigTest, AMalformedAssetIsRefusedWithAReasonNamingTheFileAndField) {
    // Two valid presets without the outer braces. Cases build on them so that parsing gets past
    // the required presets and fails on the field under test.
    const std::string presets =
        R"("_classicModePreset": {"name": "ViredOdeza", "gameTemplate": "C"},
           "_adventureModePreset": {"name": "ViredOdeza_Adventure", "gameTemplate": "A"})";
    struct Case {
        std::string text;
        std::string reason;
    };
    // Covers the text itself, the required presets, the value types and the periods. 2.5 is
    // refused for an int field rather than cut to 2, and 3000000000 is refused because it exceeds
    // the int maximum of 2147483647. The reason with [0] expects the index of the bad period right
    // after the quoted key.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"_adventureModePreset": {"name": "A", "gameTemplate": "A"}})", "_classicModePreset"},
        {R"({"_classicModePreset": {"name": "", "gameTemplate": "C"},
             "_adventureModePreset": {"name": "A", "gameTemplate": "A"}})",
         "_classicModePreset"},
        {"{" + presets + R"(, "_reviveAvailableCount": "two"})", "_reviveAvailableCount"},
        {"{" + presets + R"(, "_reviveAvailableCount": 2.5})", "_reviveAvailableCount"},
        {"{" + presets + R"(, "_dLevelWaveThreshold": 3000000000})", "_dLevelWaveThreshold"},
        {"{" + presets + R"(, "_cLevelContinuousRate": true})", "_cLevelContinuousRate"},
        {"{" + presets + R"(, "_mediationSdkKey": 12})", "_mediationSdkKey"},
        {"{" + presets + R"(, "packPeriods": {}})", "packPeriods"},
        {"{" + presets +
             R"(, "packPeriods": [{"key": "P", "startDate": "soon", "endDate": "2026-01-01"}]})",
         "packPeriods\"[0]"},
        {"{" + presets +
             R"(, "packPeriods": [{"key": "P", "startDate": "2026-02-01", "endDate": "2026-01-01"}]})",
         "ends before it starts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // The error string is new for each case, so text from an earlier failure can't match.
        EXPECT_FALSE(ParseWith(c.text, &error));
        EXPECT_NE(error.find("test.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Both failures must return false, fill the error, log a single error line and leave the shared
// config as it was.
TEST_F(GameConfigTest, AMissingOrBrokenShippedFileIsAStartUpErrorThatKeepsTheCurrentValues) {
    TestSupport::TempDir assets;
    Engine::Paths::SetAssetData(assets.Path());
    std::filesystem::create_directories(assets / "Resources");
    const std::string file = (assets / "Resources" / "GameConfig.json").string();
    // The null entry runs first, while no file exists; the second writes JSON that is cut off. The
    // cast is needed because a list mixing nullptr and string literals has no common type to
    // deduce.
    for (const char* contents : {static_cast<const char*>(nullptr), "{\"_classicModePreset\": 5"}) {
        if (contents) {
            ASSERT_TRUE(Engine::WriteFileAtomic(file, contents));
        }
        Engine::LogCapture log;
        std::string error;
        EXPECT_FALSE(GameConfig::LoadShipped(&error));
        EXPECT_NE(error.find(file), std::string::npos) << error;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(file), std::string::npos);
        // The fixture left a default config behind, so a null preset shows that the failed load
        // stored nothing.
        EXPECT_EQ(GameConfig::Current().ClassicModePreset(), nullptr);
    }
}

// A misspelt key doesn't fail the load. The 9 goes nowhere, the real field keeps its initial 2,
// and the warning carries the spelling that was found.
TEST_F(GameConfigTest, UnknownKeysAreNamedInAWarningAndIgnored) {
    Engine::LogCapture log;
    std::string error;
    const auto config = ParseWith(R"({
        "_classicModePreset": {"name": "C", "gameTemplate": "C"},
        "_adventureModePreset": {"name": "A", "gameTemplate": "A"},
        "_reviveAvailableCuont": 9})",
                                  &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->ReviveAvailableCount(), 2);
    EXPECT_TRUE(log.Contains("_reviveAvailableCuont"));
}

TEST_F(GameConfigTest, TheCurrentPresetFollowsTheModeAtEachCall) {
    // Holds whichever test ran before, because TearDown sets the mode back to Classic.
    EXPECT_EQ(GameConfig::CurrentGameMode(), GameMode::Classic);
    Engine::Paths::SetAssetData(kShippedAssets);
    ASSERT_TRUE(GameConfig::LoadShipped());
    const GameConfig& config = GameConfig::Current();
    GameConfig::SetCurrentGameMode(GameMode::Classic);
    // Compares pointers: the same preset object is expected, not one with equal content.
    EXPECT_EQ(config.CurrentGamePreset(), config.ClassicModePreset());
    GameConfig::SetCurrentGameMode(GameMode::Adventure);
    EXPECT_EQ(config.CurrentGamePreset(), config.AdventureModePreset());
    // None has no preset, so callers that may run before a mode is chosen have to handle null.
    GameConfig::SetCurrentGameMode(GameMode::None);
    EXPECT_EQ(config.CurrentGamePreset(), nullptr);
}

TEST_F(GameConfigTest, TheCurrentPackIsTheFirstListedPeriodLiveNow) {
    using std::chrono::hours;
    // GetCurrentAvailablePack takes no time and reads the clock itself, so the periods are placed
    // around the present moment. The margins of an hour or more keep the time the test takes from
    // mattering.
    const auto now = std::chrono::system_clock::now();
    // Writes local wall-clock text, the same form in which the periods are read back.
    auto at = [&](hours offset) { return PuzzleGame::LocalTime::Format(now + offset); };
    auto configWith = [&](const std::string& periods) {
        std::string error;
        auto config = ParseWith(R"({"_classicModePreset": {"name": "C", "gameTemplate": "C"},
                                    "_adventureModePreset": {"name": "A", "gameTemplate": "A"},
                                    "packPeriods": [)" +
                                    periods + "]}",
                                &error);
        EXPECT_TRUE(config) << error;
        // A failed parse is reported above and then yields an empty config, so the test goes on
        // without reading an empty optional.
        return config.value_or(GameConfig());
    };
    auto period = [&](const char* key, hours from, hours to) {
        return std::string("{\"key\": \"") + key + "\", \"startDate\": \"" + at(from) +
               "\", \"endDate\": \"" + at(to) + "\"}";
    };
    // Past ended 48 hours ago and is skipped. Now and AlsoNow both cover the present, and Now wins
    // by its place in the list, although AlsoNow is shorter and started later.
    const GameConfig live = configWith(period("Past", hours(-72), hours(-48)) + ", " +
                                       period("Now", hours(-24), hours(24)) + ", " +
                                       period("AlsoNow", hours(-1), hours(1)));
    ASSERT_TRUE(live.GetCurrentAvailablePack());
    EXPECT_EQ(live.GetCurrentAvailablePack()->key, "Now");

    // The present falls in the gap between the two periods, so an empty result is expected rather
    // than the nearest one.
    const GameConfig none = configWith(period("Past", hours(-72), hours(-48)) + ", " +
                                       period("Future", hours(48), hours(72)));
    EXPECT_FALSE(none.GetCurrentAvailablePack());
    EXPECT_FALSE(GameConfig().GetCurrentAvailablePack());
}

}  // namespace
