/*
 * Checks how LogEventController hands events to three destinations, a server client, an analytics
 * service and an attribution service, and what happens while one of them is not there. The tests
 * install fakes, call the static logging methods and compare what reached the fake with what the
 * fixture's recorder observed. The controller's state is static and so shared between calls: a
 * registered client gets events only once InitAnalyticsManager has taken it, and Reset clears the
 * state between passes. Captured log lines show which situations leave a message and which stay
 * quiet.
 */
#include "analytics/LogEventController.h"

#include <gtest/gtest.h>

#include "EventLogFixture.h"
#include "persistence/CommonText.h"
#include "platform/World.h"

namespace {

using EventLogTesting::EventLogTest;
using EventLogTesting::FakeQuilloManager;
using Quillo::Analytics::EventParam;
using Quillo::Analytics::EventParams;

TEST_F(EventLogTest, TheDefaultParametersAreTheDaysSinceTheFirstStart) {
    const EventParams params = LogEventController::GetDefaultParams();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].Key, "connected_days");
    EXPECT_EQ(params[0].NumericValue, kConnectedDays);
    EXPECT_FALSE(params[0].StringValue);
}

TEST_F(EventLogTest, ServerEventsAreDroppedSilentlyUntilTheClientIsTaken) {
    FakeQuilloManager manager;
    RegisterManager(manager);
    // The capture starts after the registration, so the empty-log check below covers only what the
    // dropped event itself writes.
    Engine::LogCapture log;
    LogEventController::LogEventToQuillo("START", LogEventController::GetDefaultParams());
    EXPECT_TRUE(manager.logged.empty());
    EXPECT_TRUE(log.Lines().empty());
    // Registering alone does not hand the client over; the controller's pointer stays null until
    // InitAnalyticsManager runs.
    EXPECT_EQ(LogEventController::AnalyticsManager(), nullptr);
}

TEST_F(EventLogTest, BootTakesTheClientLoadsItsConfigurationAndInitialisesItAfterwards) {
    FakeQuilloManager manager;
    RegisterManager(manager);
    // Declared after the manager and so destroyed before it: the client is still there while the
    // world and its routines are torn down.
    Engine::World world;
    // Start runs the routine up to its first wait before it returns, so the client is taken and
    // its load requested with no frame run yet.
    const auto routine = world.Routines().Start(LogEventController::InitAnalyticsManager());
    EXPECT_EQ(LogEventController::AnalyticsManager(), &manager);
    EXPECT_EQ(manager.calls, std::vector<std::string>{"LoadConfig ZentileQuilloAnalyticsConfig"});

    // Events go to the client from now on, before its configuration is in place.
    LogEventController::LogEventToQuillo("REWARD_CALL", {});
    ASSERT_EQ(manager.logged.size(), 1u);
    EXPECT_EQ(manager.logged[0].name, "REWARD_CALL");
    // An empty parameter list still arrives as an array with no entries, which hasArray tells
    // apart from no array at all.
    EXPECT_TRUE(manager.logged[0].hasArray);
    EXPECT_TRUE(manager.logged[0].params.empty());

    // Frames alone do not move the routine on: without a finished load it keeps waiting and
    // Initialize is not called early.
    world.RunFrames(3);
    EXPECT_TRUE(world.Routines().IsRunning(routine));
    EXPECT_EQ(manager.calls.size(), 1u);

    ASSERT_TRUE(manager.pendingLoad);
    manager.pendingLoad();
    EXPECT_EQ(manager.calls.size(), 1u);  // the routine looks on its next frame
    world.RunFrame();
    EXPECT_EQ(manager.calls,
              (std::vector<std::string>{"LoadConfig ZentileQuilloAnalyticsConfig", "Initialize"}));
    EXPECT_FALSE(world.Routines().IsRunning(routine));
}

TEST_F(EventLogTest, BootWithoutARegisteredClientEndsAtOnceAndDropsServerEvents) {
    Engine::World world;
    Engine::LogCapture log;
    const auto routine = world.Routines().Start(LogEventController::InitAnalyticsManager());
    // With no client there is nothing to wait for, so the routine finishes inside Start, without a
    // frame.
    EXPECT_FALSE(world.Routines().IsRunning(routine));
    EXPECT_TRUE(log.Contains("No analytics server client"));
    LogEventController::LogEventToQuillo("START", {});
    // The recorder sees the call even though the event has nowhere to go.
    EXPECT_EQ(recorder_->Calls().size(), 1u);
}

TEST_F(EventLogTest, TheAnalyticsServiceIsReadyOnlyWhenItsDependenciesAreAvailable) {
    for (const auto status : {Engine::AnalyticsDependencyStatus::Available,
                              Engine::AnalyticsDependencyStatus::Unavailable}) {
        const bool available = status == Engine::AnalyticsDependencyStatus::Available;
        SCOPED_TRACE(available);
        // Both outcomes run in one test, so the app kept from the Available pass must be forgotten
        // first; otherwise the null checks of the second pass would find it.
        LogEventController::Reset();
        auto service = InstallAnalyticsService();
        LogEventController::InitAnalyticsService();
        EXPECT_EQ(service->DependencyCheckCount(), 1);
        // The dependency check has been asked for but not answered, so no app is exposed yet.
        EXPECT_EQ(LogEventController::AnalyticsServiceApp(), nullptr);
        ASSERT_TRUE(service->CompleteDependencyCheck(status));
        EXPECT_EQ(service->CollectionEnabled(), true);  // whatever the outcome
        EXPECT_EQ(LogEventController::AnalyticsServiceApp(),
                  available ? service->DefaultApp() : nullptr);
    }
}

TEST_F(EventLogTest, AnalyticsServiceEventsPassStraightThroughWithoutAReadinessCheck) {
    auto service = InstallAnalyticsService();
    // InitAnalyticsService is not called first: an installed service is enough for events to reach
    // it, in call order.
    LogEventController::LogEventToAnalyticsService("FIRST_BREAK", {{"wave", std::string("3")}});
    LogEventController::LogEventToAnalyticsService("TUTORIAL_1_START", {});
    ASSERT_EQ(service->Events().size(), 2u);
    EXPECT_EQ(service->Events()[0].Name, "FIRST_BREAK");
    EXPECT_EQ(service->Events()[0].Parameters,
              (std::vector<Engine::AnalyticsParameter>{{"wave", std::string("3")}}));
    EXPECT_EQ(service->Events()[1].Name, "TUTORIAL_1_START");
    EXPECT_TRUE(service->Events()[1].Parameters.empty());
}

TEST_F(EventLogTest, NoEventReachesTheAttributionServiceForTheTokenTableIsEmpty) {
    auto service = InstallAttributionService();
    // Each name is looked up and then logged, so five names give five observed calls below while
    // the service receives none.
    for (const std::string name : {"", "ads_reward", "ads_interstitial", "score 1000", "START"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CommonText::GetAttributionTokenFrom(name), "");
        LogEventController::LogEventToAttribution(name);
    }
    EXPECT_TRUE(service->Events().empty());
    EXPECT_EQ(recorder_->Calls().size(), 5u);
}

TEST_F(EventLogTest, EveryLoggingCallIsObservedInOrderWithOrWithoutADestination) {
    LogEventController::LogEventToQuillo("START", {EventParam("category", "first")});
    LogEventController::LogEventToAnalyticsService("FIRST_BREAK", {{"wave", std::string("2")}});
    LogEventController::LogEventToAttribution("ads_reward");
    LogEventController::LogEventToQuillo("RESULT", {EventParam("remain", 0.25f), EventParam()});
    // The attribution entry has null for its parameters because that call takes none, and a
    // default-built EventParam shows as an empty key with two nulls. 0.25 is exact in binary, so
    // the float compares equal to the parsed number.
    EXPECT_EQ(recorder_->ToJson(), Engine::Json::parse(R"([
        {"sink": "quillo", "name": "START", "params": [{"key": "category", "string_value": "first", "numeric_value": null}]},
        {"sink": "analytics", "name": "FIRST_BREAK", "params": [{"key": "wave", "string_value": "2", "numeric_value": null}]},
        {"sink": "attribution", "name": "ads_reward", "params": null},
        {"sink": "quillo", "name": "RESULT",
         "params": [{"key": "remain", "string_value": null, "numeric_value": 0.25}, {"key": "", "string_value": null, "numeric_value": null}]}
    ])"));
    // Installed destinations change nothing about what is observed.
    FakeQuilloManager manager;
    RegisterManager(manager);
    Engine::World world;
    world.Routines().Start(LogEventController::InitAnalyticsManager());
    InstallAnalyticsService();
    // Drops the four calls recorded above, so the count of 2 and the indexes below refer to the
    // new calls alone.
    recorder_->Clear();
    LogEventController::LogEventToQuillo("REWARD_CALL", {});
    LogEventController::LogEventToAnalyticsService("TUTORIAL_1_END", {});
    ASSERT_EQ(recorder_->Calls().size(), 2u);
    EXPECT_EQ(recorder_->Calls()[0].sink, LogEventController::Sink::Quillo);
    EXPECT_EQ(recorder_->Calls()[1].sink, LogEventController::Sink::AnalyticsService);
}

TEST_F(EventLogTest, ARecordingGoesOnAcrossAResetAndEndsWithTheRecorder) {
    LogEventController::LogEventToQuillo("playtime", {});
    LogEventController::Reset();
    LogEventController::LogEventToQuillo("playtime", {});
    EXPECT_EQ(recorder_->Calls().size(), 2u);
    recorder_.reset();
    // Destroying the recorder takes its observer off the shared event, so later calls do not reach
    // a dead object. recorder_ is null from here on.
    EXPECT_TRUE(LogEventController::CallObserved().Empty());
}

}  // namespace
