/*
 * Pins down the logging calls that the GameEvents functions make: the destinations, the event
 * names, and the parameters with their order and kinds. A table pairs a game call with its
 * expected record, and one test runs through it against the recorder. The other two tests follow
 * events further, to a fake analytics service and to a fake server client. Where an event in the
 * table has two destinations, the server's entry comes first.
 */
#include "analytics/GameEvents.h"

#include <gtest/gtest.h>

#include <functional>

#include "EventLogFixture.h"
#include "persistence/CommonText.h"
#include "platform/World.h"

namespace {

using EventLogTesting::EventLogTest;

// One catalogue entry: what the game calls, and the logging calls it must make, as the
// recorder writes them ("connected_days" is 4 in every case, see the fixture).
struct CatalogueCase {
    const char* name;
    // Kept as a callable and run inside the test, because connected_days depends on the
    // first-start date that SetUp stores; a call made while the table is built would run before
    // the fixture exists.
    std::function<void()> log;
    // JSON text of an array with one entry per logging call, in call order. It is parsed in the
    // test, so spacing and line breaks do not matter. Attribution entries have null for params,
    // while a call with an empty parameter list has []; the whole text is [] where no call is
    // expected.
    const char* calls;
};

// Parameters after connected_days follow the order of the arguments, so LogGameResult is given
// seven different numbers and a swapped pair would show. The sequence is the last argument plus
// one: 0 is sent as 1, and 1 as 2. The tutorial number and the milestone score go into the name
// instead, as in TUTORIAL_3_END and score 50000, and a milestone of -1 logs nothing. The ad call
// events and playtime carry no parameters, not even connected_days. A new event needs a row here,
// because the test covers just what the table lists.
const CatalogueCase kCatalogue[] = {
    {"first start", [] { GameEvents::LogGameStart(0, 1, CommonText::VALUE_PARAM_CATEGORY_FIRST); },
     R"([{"sink": "quillo", "name": "START", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "highscore", "string_value": null, "numeric_value": 0.0},
           {"key": "playcount", "string_value": null, "numeric_value": 1.0}, {"key": "category", "string_value": "first", "numeric_value": null}]}])"},
    {"replay from the result",
     [] { GameEvents::LogGameStart(900, 3, CommonText::VALUE_PARAM_CATEGORY_RESULT); },
     R"([{"sink": "quillo", "name": "START", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "highscore", "string_value": null, "numeric_value": 900.0},
           {"key": "playcount", "string_value": null, "numeric_value": 3.0}, {"key": "category", "string_value": "result", "numeric_value": null}]}])"},
    {"result", [] { GameEvents::LogGameResult(900, 640, 185, 3, 12, 1, 17); },
     R"([{"sink": "quillo", "name": "RESULT", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "highscore", "string_value": null, "numeric_value": 900.0},
           {"key": "score", "string_value": null, "numeric_value": 640.0}, {"key": "playtime", "string_value": null, "numeric_value": 185.0},
           {"key": "combo", "string_value": null, "numeric_value": 3.0}, {"key": "line", "string_value": null, "numeric_value": 12.0},
           {"key": "continue", "string_value": null, "numeric_value": 1.0}, {"key": "wave", "string_value": null, "numeric_value": 17.0}]}])"},
    {"high score", [] { GameEvents::LogHighScore(900, 905, 4); },
     R"([{"sink": "quillo", "name": "HIGH_SCORE", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "highscore", "string_value": null, "numeric_value": 900.0},
           {"key": "newhighscore", "string_value": null, "numeric_value": 905.0}, {"key": "playcount", "string_value": null, "numeric_value": 4.0}]}])"},
    {"all clear", [] { GameEvents::LogAllClear(1420, 9); },
     R"([{"sink": "quillo", "name": "ALL_CLEAR", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "score", "string_value": null, "numeric_value": 1420.0},
           {"key": "wave", "string_value": null, "numeric_value": 9.0}]}])"},
    {"first break", [] { GameEvents::LogFirstBreak(2); },
     R"([{"sink": "quillo", "name": "FIRST_BREAK", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "wave", "string_value": null, "numeric_value": 2.0}]},
         {"sink": "analytics", "name": "FIRST_BREAK", "params": [{"key": "wave", "string_value": "2", "numeric_value": null}]}])"},
    {"revive offer", [] { GameEvents::LogRewardPopupOpen(900, 300, 0); },
     R"([{"sink": "quillo", "name": "REWARD", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "highscore", "string_value": null, "numeric_value": 900.0},
           {"key": "score", "string_value": null, "numeric_value": 300.0}, {"key": "sequence", "string_value": null, "numeric_value": 1.0}]}])"},
    {"revive click", [] { GameEvents::LogRewardClick(900, 300, 1); },
     R"([{"sink": "quillo", "name": "REWARD_CLICK", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "highscore", "string_value": null, "numeric_value": 900.0},
           {"key": "score", "string_value": null, "numeric_value": 300.0}, {"key": "sequence", "string_value": null, "numeric_value": 2.0}]}])"},
    {"reward call", [] { GameEvents::LogRewardCall(); },
     R"([{"sink": "quillo", "name": "REWARD_CALL", "params": []}])"},
    {"interstitial call", [] { GameEvents::LogInterstitialCall(); },
     R"([{"sink": "quillo", "name": "INTERSTITIAL_CALL", "params": []}])"},
    {"reward complete", [] { GameEvents::LogRewardComplete(900, 300, 60); },
     R"([{"sink": "quillo", "name": "REWARD_COMPLETE", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "highscore", "string_value": null, "numeric_value": 900.0},
           {"key": "score", "string_value": null, "numeric_value": 300.0}, {"key": "playtime", "string_value": null, "numeric_value": 60.0}]},
         {"sink": "attribution", "name": "ads_reward", "params": null}])"},
    {"interstitial complete", [] { GameEvents::LogInterstitialComplete(900, 300, 61); },
     R"([{"sink": "quillo", "name": "INTERSTITIAL_COMPLETE", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "highscore", "string_value": null, "numeric_value": 900.0},
           {"key": "score", "string_value": null, "numeric_value": 300.0}, {"key": "playtime", "string_value": null, "numeric_value": 61.0}]},
         {"sink": "attribution", "name": "ads_interstitial", "params": null}])"},
    {"score milestone", [] { GameEvents::LogScoreMilestone(50000); },
     R"([{"sink": "attribution", "name": "score 50000", "params": null}])"},
    {"no milestone above the brackets", [] { GameEvents::LogScoreMilestone(-1); }, "[]"},
    {"level start", [] { GameEvents::LogLevelStart("Pack1", 3); },
     R"([{"sink": "quillo", "name": "LEVEL_START", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "pack", "string_value": "Pack1", "numeric_value": null},
           {"key": "level", "string_value": null, "numeric_value": 3.0}]}])"},
    {"level clear", [] { GameEvents::LogLevelClear(95, "Pack1", 3); },
     R"([{"sink": "quillo", "name": "LEVEL_CLEAR", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "playtime", "string_value": null, "numeric_value": 95.0},
           {"key": "pack", "string_value": "Pack1", "numeric_value": null}, {"key": "level", "string_value": null, "numeric_value": 3.0}]}])"},
    {"level fail", [] { GameEvents::LogLevelFail(95, "Pack1", 3, 0.1f); },
     R"([{"sink": "quillo", "name": "LEVEL_FAIL", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "playtime", "string_value": null, "numeric_value": 95.0},
           {"key": "pack", "string_value": "Pack1", "numeric_value": null}, {"key": "level", "string_value": null, "numeric_value": 3.0},
           {"key": "remain", "string_value": null, "numeric_value": 0.1}]}])"},
    {"pack complete", [] { GameEvents::LogPackComplete("Pack1"); },
     R"([{"sink": "quillo", "name": "PACK_COMPLETE", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "pack", "string_value": "Pack1", "numeric_value": null}]}])"},
    {"adventure revive click", [] { GameEvents::LogAdventureRewardClick("Pack1", 5, 0.4f, 0); },
     R"([{"sink": "quillo", "name": "REWARD_CLICK_ADVENTURE", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "pack", "string_value": "Pack1", "numeric_value": null},
           {"key": "level", "string_value": null, "numeric_value": 5.0}, {"key": "remain", "string_value": null, "numeric_value": 0.4},
           {"key": "sequence", "string_value": null, "numeric_value": 1.0}]}])"},
    {"adventure reward call", [] { GameEvents::LogAdventureRewardCall(); },
     R"([{"sink": "quillo", "name": "REWARD_CALL_ADVENTURE", "params": []}])"},
    {"adventure reward complete", [] { GameEvents::LogAdventureRewardComplete(0.35f, 5, 70); },
     R"([{"sink": "quillo", "name": "REWARD_COMPLETE_ADVENTURE", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "continue", "string_value": null, "numeric_value": 0.35},
           {"key": "level", "string_value": null, "numeric_value": 5.0}, {"key": "playtime", "string_value": null, "numeric_value": 70.0}]}])"},
    {"adventure interstitial call", [] { GameEvents::LogAdventureInterstitialCall(); },
     R"([{"sink": "quillo", "name": "INTERSTITIAL_CALL_ADVENTURE", "params": []}])"},
    {"adventure interstitial complete", [] { GameEvents::LogAdventureInterstitialComplete(70); },
     R"([{"sink": "quillo", "name": "INTERSTITIAL_COMPLETE_ADVENTURE", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}, {"key": "playtime", "string_value": null, "numeric_value": 70.0}]}])"},
    {"playtime", [] { GameEvents::LogPlaytime(); },
     R"([{"sink": "quillo", "name": "playtime", "params": []}])"},
    {"tutorial start", [] { GameEvents::LogTutorialStart(1); },
     R"([{"sink": "quillo", "name": "TUTORIAL_1_START", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}]},
         {"sink": "analytics", "name": "TUTORIAL_1_START", "params": []}])"},
    {"tutorial end", [] { GameEvents::LogTutorialEnd(3); },
     R"([{"sink": "quillo", "name": "TUTORIAL_3_END", "params": [
           {"key": "connected_days", "string_value": null, "numeric_value": 4.0}]},
         {"sink": "analytics", "name": "TUTORIAL_3_END", "params": []}])"},
};

// Runs with no service or manager installed: the recorder is told of the calls even when there is
// nowhere to deliver them, so the table needs no fakes.
TEST_F(EventLogTest, EveryCatalogueEventGoesToItsSinksWithItsParametersInOrder) {
    for (const CatalogueCase& c : kCatalogue) {
        SCOPED_TRACE(c.name);
        // One recorder serves the whole loop, so without this the calls of earlier rows would pile
        // up in front of the row under test.
        recorder_->Clear();
        c.log();
        // Comparing the arrays checks the number and order of calls and parameters along with
        // their contents. EXPECT lets the later rows run after a mismatch, and the indented dump
        // shows the actual calls for setting beside the table.
        EXPECT_EQ(recorder_->ToJson(), Engine::Json::parse(c.calls)) << recorder_->ToJson().dump(2);
    }
}

TEST_F(EventLogTest, ParameterKindsFollowTheirValues) {
    // Counts and scores are numbers, pack keys and categories texts; the analytics service gets
    // the wave of the first break as text.
    auto service = InstallAnalyticsService();
    // The parameters come out as connected_days, playtime, pack, level, remain, an order the
    // indexes below rely on.
    GameEvents::LogLevelFail(12, "Pack1", 0, 0.5f);
    GameEvents::LogFirstBreak(7);
    const auto& calls = recorder_->Calls();
    // One call for the failed level, to the server, and two for the first break, to the server and
    // the analytics service.
    ASSERT_EQ(calls.size(), 3u);
    const auto& fail = calls[0].params;
    ASSERT_EQ(fail.size(), 5u);
    // Playtime 12 fills just the number, and the pack key on the next line just the text; the
    // unused kind stays empty instead of holding a default.
    EXPECT_TRUE(fail[1].NumericValue && !fail[1].StringValue);
    EXPECT_TRUE(fail[2].StringValue && !fail[2].NumericValue);
    EXPECT_EQ(fail[4].NumericValue, 0.5);
    // The failed level does not go to this service, so it holds the first break and nothing else.
    ASSERT_EQ(service->Events().size(), 1u);
    // The whole list is compared, so this also shows that connected_days is not passed along with
    // the wave.
    EXPECT_EQ(service->Events()[0].Parameters,
              (std::vector<Engine::AnalyticsParameter>{{"wave", std::string("7")}}));
}

TEST_F(EventLogTest, TheServerClientReceivesTheSameParametersTheRecorderSaw) {
    // Declared before the world and registered by address, so it outlives both the routine and the
    // events logged below.
    EventLogTesting::FakeQuilloManager manager;
    RegisterManager(manager);
    Engine::World world;
    // The manager has to be registered by now for the routine to find it. No frame is run and
    // pendingLoad is left alone, so the events below must get through on what Start itself
    // executes.
    world.Routines().Start(LogEventController::InitAnalyticsManager());
    GameEvents::LogGameStart(10, 2, CommonText::VALUE_PARAM_CATEGORY_REPLAY);
    GameEvents::LogInterstitialCall();
    ASSERT_EQ(manager.logged.size(), 2u);
    EXPECT_EQ(manager.logged[0].name, "START");
    ASSERT_EQ(manager.logged[0].params.size(), 4u);
    // Index 3 is the category, after connected_days, highscore and playcount.
    EXPECT_EQ(manager.logged[0].params[3].StringValue, "replay");
    EXPECT_EQ(manager.logged[1].name, "INTERSTITIAL_CALL");
    // An event without parameters hands the client an empty array, not a null pointer; the fake
    // stores both as an empty list, so hasArray is needed to tell them apart.
    EXPECT_TRUE(manager.logged[1].hasArray);
    EXPECT_TRUE(manager.logged[1].params.empty());
}

}  // namespace
