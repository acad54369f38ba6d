/*
 * Follows remote values from a fake service through RemoteConfigController into the fields of a
 * GameConfig. Starting the config registers the defaults, a listener and a fetch; a test then ends
 * the fetch and completes the activation by hand, so it can look at the state between the steps.
 * The fields change only when the activation completes or an update is announced. The config
 * starts from an asset whose values match neither the initial ones nor the defaults, so an
 * untouched field can be told from one that was reloaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/GameConfig.h"
#include "persistence/RemoteConfigController.h"
#include "platform/Log.h"
#include "platform/services/FakeRemoteConfigService.h"

namespace {

using Engine::Json;

// Every tuning field of `config` as a double, in table order.
std::vector<double> TuningValues(const GameConfig& config) {
    std::vector<double> values;
    for (const auto& field : GameConfig::TuningFields()) {
        // The table stores pointers to int or float members, and visit applies whichever one it is
        // to the config. Widening to double loses nothing, so the lists can be compared for
        // equality.
        values.push_back(std::visit(
            [&](auto member) { return static_cast<double>(config.*member); }, field.member));
    }
    return values;
}

// Uses the same table order as TuningValues, so the two lists line up.
std::vector<double> RemoteDefaults() {
    std::vector<double> values;
    for (const auto& field : GameConfig::TuningFields()) {
        values.push_back(
            std::visit([](auto value) { return static_cast<double>(value); }, field.remoteDefault));
    }
    return values;
}

// An asset whose every tuning value differs from both the initial value and the remote default.
GameConfig DistinctAsset() {
    // The object is left open here; the loop appends the tuning fields and the closing brace is
    // added at the parse.
    std::string text = R"({"_classicModePreset": {"name": "ViredOdeza", "gameTemplate": "C"},
                           "_adventureModePreset": {"name": "ViredOdeza_Adventure", "gameTemplate": "A"})";
    for (const auto& field : GameConfig::TuningFields()) {
        // Int fields get 77 and float fields 0.125, which binary stores exactly. Neither number is
        // used as an initial value or a default.
        text += std::string(", \"") + field.field +
                "\": " + (std::holds_alternative<int GameConfig::*>(field.member) ? "77" : "0.125");
    }
    std::string error;
    auto config = GameConfig::Parse(text + "}", "distinct.json", &error);
    EXPECT_TRUE(config) << error;
    return *config;
}

// Installs the fake before any config starts and records the order in which the controller's three
// events are raised.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetEchoToStderr(false);
        // Kept by the fixture too, so a test can steer the fake and read its counters after the
        // controller has let go of it.
        service_ = std::make_shared<Engine::FakeRemoteConfigService>();
        RemoteConfigController::SetService(service_);
        config_ = DistinctAsset();
        RemoteConfigController::FetchCompleteAction().Add(
            [this](const Engine::ServiceTask&) { raised_.push_back("fetch"); });
        RemoteConfigController::LoadCompleteAction().Add(
            [this](const Engine::ServiceTask&) { raised_.push_back("load"); });
        RemoteConfigController::ConfigUpdateAction().Add(
            [this](Engine::IRemoteConfigService&, const Engine::RemoteConfigUpdate&) {
                raised_.push_back("update");
            });
    }
    void TearDown() override {
        RemoteConfigController::Reset();
        Engine::Debug::SetEchoToStderr(true);
    }

    std::shared_ptr<Engine::FakeRemoteConfigService> service_;
    GameConfig config_;
    std::vector<std::string> raised_;
};

TEST_F(RemoteConfigTest, StartingRegistersTheNineteenTypedDefaultsAndAsksForAFreshFetch) {
    Engine::LogCapture log;
    config_.InitRemoteControllerWithDefault();
    const Json& defaults = service_->Defaults();
    ASSERT_EQ(defaults.size(), 19u);
    std::size_t i = 0;
    // Compares by position, so the order in which the defaults were registered has to survive in
    // the Json object.
    for (const auto& [key, value] : defaults.items()) {
        const auto& field = GameConfig::TuningFields()[i++];
        SCOPED_TRACE(key);
        EXPECT_EQ(key, field.remoteKey);
        // Tells 0 from 0.0: an int field must be registered as an integer, not as a float with a
        // whole value.
        EXPECT_EQ(value.is_number_integer(), std::holds_alternative<int>(field.remoteDefault));
    }
    EXPECT_EQ(defaults[CommonText::NAME_DEFAULT_THRESHOLD_WAVE_C], 30);
    EXPECT_EQ(defaults[CommonText::NAME_DEFAULT_RATE_CONTINUOUS_C].get<float>(), 0.85f);
    EXPECT_EQ(service_->FetchCount(), 1);
    EXPECT_EQ(service_->LastMinimumCacheAge(), std::chrono::seconds(0));
    EXPECT_EQ(service_->ListenerCount(), 1u);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"System: Remote config fetching..."});
    EXPECT_EQ(TuningValues(config_), TuningValues(DistinctAsset()));  // nothing loaded yet
}

TEST_F(RemoteConfigTest, ALoadWithoutRemoteValuesSetsEveryFieldToItsDefault) {
    config_.InitRemoteControllerWithDefault();
    // Opened after the start, so the fetching line isn't captured and the activation line is the
    // only one expected.
    Engine::LogCapture log;
    // Ends the fetch only. The values wait in the service until the activation completes, which is
    // why the fields are still unchanged two lines on.
    ASSERT_TRUE(service_->SucceedFetch(Json::object()));
    EXPECT_EQ(raised_, std::vector<std::string>{"fetch"});
    EXPECT_EQ(TuningValues(config_), TuningValues(DistinctAsset()));  // not before activation
    ASSERT_TRUE(service_->CompleteActivation());
    EXPECT_EQ(raised_, (std::vector<std::string>{"fetch", "load"}));
    // The service answers keys without a remote value with the registered defaults, so a load
    // overwrites the asset's values even when the server sent nothing.
    EXPECT_EQ(TuningValues(config_), RemoteDefaults());
    EXPECT_EQ(config_.CLevelWaveThreshold(), 30);
    EXPECT_EQ(config_.DLevelScoreRateThreshold(), CommonValue::DEFAULT_THRESHOLD_RATE_SCORE_D);
    ASSERT_EQ(log.Lines().size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the line is a time and differs from
    // run to run.
    EXPECT_EQ(log.Lines()[0].text.rfind("System: Remote config activated: 19, Last fetch time ", 0),
              0u)
        << log.Lines()[0].text;
}

// Int fields keep the low 32 bits of a larger number: 4294967299 minus 4294967296 leaves 3. Text
// that reads as a number is converted, so "12" gives 12 and "0.75" gives 0.75f, and a key outside
// the table is ignored.
TEST_F(RemoteConfigTest, RemoteValuesOverrideTheirFieldsWithTheirTypesNarrowed) {
    config_.InitRemoteControllerWithDefault();
    ASSERT_TRUE(service_->SucceedFetch({{"Count_Available_Revive", 4},
                                        {"Threshold_Score_D", 4294967299LL},  // 2^32 + 3
                                        {"Threshold_Wave_C", "12"},
                                        {"Rate_Continuous_C", 0.3},
                                        {"Threshold_Rate_Score_C", "0.75"},
                                        {"Unrelated_Key", 1}}));
    ASSERT_TRUE(service_->CompleteActivation());
    EXPECT_EQ(config_.ReviveAvailableCount(), 4);
    EXPECT_EQ(config_.DLevelScoreThreshold(), 3);
    EXPECT_EQ(config_.CLevelWaveThreshold(), 12);
    EXPECT_EQ(config_.CLevelContinuousRate(), 0.3f);
    EXPECT_EQ(config_.CLevelScoreRateThreshold(), 0.75f);
    // Not sent, so it takes its default in place of the asset's 77.
    EXPECT_EQ(config_.RewardActiveThreshold(), CommonValue::DEFAULT_THRESHOLD_ACTIVE_REWARD);
}

TEST_F(RemoteConfigTest, ARemoteValueOfTheWrongKindFallsBackToTheDefaultWithAWarning) {
    config_.InitRemoteControllerWithDefault();
    // The text doesn't read as a number, unlike "12" in the test above, so the default is used and
    // the warning names the key.
    ASSERT_TRUE(service_->SucceedFetch({{"Count_Available_Revive", "many"}}));
    Engine::LogCapture log;
    ASSERT_TRUE(service_->CompleteActivation());
    EXPECT_EQ(config_.ReviveAvailableCount(), CommonValue::DEFAULT_COUNT_AVAILABLE_REVIVE);
    EXPECT_TRUE(log.Contains("Count_Available_Revive"));
}

TEST_F(RemoteConfigTest, AFailedOrUnfinishedFetchIsLoggedOnceAndLeavesTheAssetValues) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*end)(Engine::FakeRemoteConfigService&);
        std::string logLine;
    };
    const Case cases[] = {
        {"failed", [](Engine::FakeRemoteConfigService& s) { return s.FailFetch("offline"); },
         "OnFetchComplete was not success\nLastFetchStatus: Failure\noffline"},
        {"unfinished", [](Engine::FakeRemoteConfigService& s) { return s.ReturnUnfinishedFetch(); },
         "System: Retrieval hasn't finished."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own start, so the controller, service and config are all replaced; a
        // config already started would not show a clean single fetch.
        RemoteConfigController::Reset();
        raised_.clear();
        service_ = std::make_shared<Engine::FakeRemoteConfigService>();
        RemoteConfigController::SetService(service_);
        config_ = DistinctAsset();
        config_.InitRemoteControllerWithDefault();
        Engine::LogCapture log;
        ASSERT_TRUE(c.end(*service_));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, c.logLine);
        // A fetch that didn't succeed must not lead to an activation, as that would replace the
        // asset's values with defaults.
        EXPECT_FALSE(service_->HasPendingActivation());
        EXPECT_EQ(TuningValues(config_), TuningValues(DistinctAsset()));
    }
}

TEST_F(RemoteConfigTest, AnnouncedUpdatesReloadTheFieldsAndErrorsAreOnlyLogged) {
    config_.InitRemoteControllerWithDefault();
    // An announced update reloads without another fetch, and only the update event is raised. The
    // whole table is reloaded: the key that was sent becomes 9, and the wave threshold goes from
    // 77 to its default 30.
    service_->AnnounceUpdate({{"Max_Count_High_Score_Try", 9}});
    EXPECT_EQ(raised_, std::vector<std::string>{"update"});
    EXPECT_EQ(config_.MaxHighScoreTryCount(), 9);
    EXPECT_EQ(config_.CLevelWaveThreshold(), 30);

    Engine::LogCapture log;
    // The error raises no update event and leaves the 9 from the last update in place.
    service_->AnnounceUpdateError(7);
    EXPECT_EQ(raised_, std::vector<std::string>{"update"});
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"System: Remote config update error: 7"});
    EXPECT_EQ(config_.MaxHighScoreTryCount(), 9);
}

TEST_F(RemoteConfigTest, HandlersAddedBeforeStartingStayAndRunBeforeTheReload) {
    // Starts at a value no field has, so a handler that never ran would show.
    int observedBeforeReload = -1;
    RemoteConfigController::LoadCompleteAction().Add(
        [&](const Engine::ServiceTask&) { observedBeforeReload = config_.ReviveAvailableCount(); });
    config_.InitRemoteControllerWithDefault();
    ASSERT_TRUE(service_->SucceedFetch({{"Count_Available_Revive", 5}}));
    ASSERT_TRUE(service_->CompleteActivation());
    // 77 is still the asset's value. Handlers run in the order they were added, and the config
    // adds its own reload when it starts, after this one.
    EXPECT_EQ(observedBeforeReload, 77);
    EXPECT_EQ(config_.ReviveAvailableCount(), 5);
}

TEST_F(RemoteConfigTest, WithoutAServiceNothingStartsAndTheValuesStay) {
    // Takes the fake out of the controller; the fixture still holds it, so its fetch count can
    // show that it wasn't asked.
    RemoteConfigController::SetService(nullptr);
    Engine::LogCapture log;
    config_.InitRemoteControllerWithDefault();
    EXPECT_EQ(service_->FetchCount(), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
    // With no service there are no registered defaults either, so the answer is 0 and not 30.
    EXPECT_EQ(RemoteConfigController::GetIntValue("Threshold_Wave_C"), 0);
    EXPECT_EQ(TuningValues(config_), TuningValues(DistinctAsset()));
}

}  // namespace
