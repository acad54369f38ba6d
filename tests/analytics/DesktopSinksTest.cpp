/*
 * Tests the desktop services that write analytics and attribution events to local files, one JSON
 * object per line. Events enter either through GameEvents and LogEventController, which pass them
 * to the installed service, or straight through a service built on a file in the fixture's
 * temporary folder. The tests then read the file back and check its records, their order and their
 * fields. Failing paths are made by putting a regular file where a folder is needed, and are
 * checked through the captured log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "EventLogFixture.h"
#include "analytics/GameEvents.h"
#include "platform/Paths.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAttributionService.h"

namespace {

using EventLogTesting::EventLogTest;

// A line that does not parse fails the test but is left out of the result, so the caller goes on
// with the good lines; a missing file gives an empty list.
std::vector<Engine::Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto json = Engine::ParseJson(line);
        EXPECT_TRUE(json) << line;
        if (json)
            lines.push_back(*json);
    }
    return lines;
}

// The dependency check ends on a worker thread; the boot polls for the handle.
bool WaitForAnalyticsApp() {
    // Gives up after 2000 sleeps of at least 1 ms, so after two seconds or more; the handle is
    // read once more below because it may arrive during the last sleep.
    for (int i = 0; i < 2000 && !LogEventController::AnalyticsServiceApp(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return LogEventController::AnalyticsServiceApp() != nullptr;
}

TEST_F(EventLogTest, TheDesktopAnalyticsServiceAppendsOneJsonLinePerEventInTheDataFolder) {
    const auto previous = Engine::Paths::PersistentData();
    // Must come before DefaultFile, which takes its folder from this setting.
    Engine::Paths::SetPersistentData(data_.Path());
    const auto file = Engine::DesktopAnalyticsService::DefaultFile();
    EXPECT_EQ(file, data_ / "analytics_events.jsonl");
    LogEventController::SetAnalyticsService(
        std::make_shared<Engine::DesktopAnalyticsService>(file));
    LogEventController::InitAnalyticsService();
    ASSERT_TRUE(WaitForAnalyticsApp());

    GameEvents::LogTutorialStart(1);
    GameEvents::LogFirstBreak(3);
    LogEventController::LogEventToAnalyticsService(
        "ad_impression",
        {{"value", 0.0125}, {"precision", std::int64_t{2}}, {"unit", std::string("banner")}});
    GameEvents::LogGameStart(1, 1, "first");  // the server's alone: no line

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "TUTORIAL_1_START");
    // connected_days is not passed to this service, so the parameters are an empty object.
    EXPECT_EQ(lines[0]["params"], Engine::Json::object());
    EXPECT_EQ(lines[1]["event"], "FIRST_BREAK");
    EXPECT_EQ(lines[1]["params"], Engine::Json::parse(R"({"wave": "3"})"));
    EXPECT_EQ(lines[2]["params"],
              Engine::Json::parse(R"({"value": 0.0125, "precision": 2, "unit": "banner"})"));
    for (const auto& line : lines) {
        // Sorted keys would put event first, so this also shows that the written order is kept.
        EXPECT_EQ(line.begin().key(), "time");
        EXPECT_EQ(line["time"].get<std::string>().size(),
                  std::string("2026-01-01T00:00:00.000").size());
    }

    // Earlier lines stay when a later process appends.
    LogEventController::Reset();
    LogEventController::SetAnalyticsService(
        std::make_shared<Engine::DesktopAnalyticsService>(file));
    GameEvents::LogTutorialEnd(1);
    EXPECT_EQ(ReadLines(file).size(), 4u);
    Engine::Paths::SetPersistentData(previous);
}

TEST_F(EventLogTest, AnUnwritableEventsFileMakesTheServiceUnavailableAndDropsEventsWithAnError) {
    std::ofstream(data_ / "not-a-folder") << "x";
    const auto file = data_ / "not-a-folder" / "analytics_events.jsonl";
    Engine::LogCapture log;
    Engine::DesktopAnalyticsService service(file);
    std::promise<Engine::AnalyticsDependencyStatus> status;
    service.CheckAndFixDependenciesAsync(
        [&status](Engine::AnalyticsDependencyStatus outcome) { status.set_value(outcome); });
    // Waits for the callback, so status is still alive when the callback refers to it.
    EXPECT_EQ(status.get_future().get(), Engine::AnalyticsDependencyStatus::Unavailable);
    EXPECT_TRUE(log.Contains(file.string()));

    log.Clear();
    service.LogEvent("TUTORIAL_1_START", {});
    EXPECT_TRUE(log.Contains("event 'TUTORIAL_1_START' dropped"));
}

TEST_F(EventLogTest, TheDesktopAnalyticsServiceWritesNothingWhileCollectionIsOff) {
    const auto file = data_ / "events.jsonl";
    Engine::DesktopAnalyticsService service(file);
    service.SetAnalyticsCollectionEnabled(false);
    service.LogEvent("TUTORIAL_1_START", {});
    service.SetAnalyticsCollectionEnabled(true);
    service.LogEvent("TUTORIAL_1_END", {});
    // The event logged while collection was off is dropped, not held back for later.
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "TUTORIAL_1_END");
}

// A crash mid-append leaves half a line; the next record starts on its own line and readers
// skip the torn one.
TEST_F(EventLogTest, ATornLastLineNeitherSpoilsTheNextRecordNorTheReader) {
    const auto file = data_ / "analytics_events.jsonl";
    {
        std::ofstream torn(file, std::ios::binary);
        // A is complete with its newline; B is cut off inside a key and has none, so a plain
        // append would be glued to it and lost as well.
        torn << "{\"event\":\"A\"}\n{\"event\":\"B\",\"par";
    }
    Engine::DesktopAnalyticsService service(file);
    service.LogEvent("C", {});
    const Engine::JsonLinesFile::Contents contents = Engine::JsonLinesFile::Read(file);
    ASSERT_EQ(contents.records.size(), 2u);
    EXPECT_EQ(contents.records[0]["event"], "A");
    EXPECT_EQ(contents.records[1]["event"], "C");
    EXPECT_EQ(contents.tornLines, 1);
    service.LogEvent("D", {});
    EXPECT_EQ(Engine::JsonLinesFile::Read(file).records.size(), 3u);
}

TEST_F(EventLogTest, TheDesktopAttributionServiceAppendsTrackedTokens) {
    const auto file = data_ / "attribution_events.jsonl";
    Engine::DesktopAttributionService service(file);
    service.TrackEvent({"abc123"});
    service.TrackEvent({"def456"});
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["token"], "abc123");
    EXPECT_EQ(lines[1]["token"], "def456");
    EXPECT_TRUE(lines[1].contains("time"));

    Engine::LogCapture log;
    // The parent of this path is the file written above, so the folder cannot be made.
    Engine::DesktopAttributionService broken(data_ / "attribution_events.jsonl" / "inside");
    broken.TrackEvent({"ghi789"});
    EXPECT_TRUE(log.Contains("'ghi789' dropped"));
}

}  // namespace
