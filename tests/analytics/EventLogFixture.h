/*
 * Gives the event tests a clean logging setup and fakes that catch what is sent. The fixture opens
 * the preferences in a temporary folder, resets the shared state of the log controller, the
 * manager locator and the user progress, and starts a recorder. A test can then add destinations
 * through the helpers, log events, and compare what the recorder and the fakes hold. TearDown
 * resets the same state, so that one test's destinations do not reach the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/EventLogRecorder.h"
#include "analytics/IQuilloAnalyticsManager.h"
#include "analytics/LogEventController.h"
#include "framework/Manager.h"
#include "persistence/LocalTime.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/FakeAnalyticsService.h"
#include "platform/services/FakeAttributionService.h"
#include "support/TempDir.h"

namespace EventLogTesting {

// Stands for the maker's server client: records what reaches it and holds the configuration
// load until the test completes it.
class FakeQuilloManager : public Quillo::Analytics::IQuilloAnalyticsManager {
public:
    struct Logged {
        std::string name;
        // Tells a null parameter pointer from an empty array, as params is empty in both cases.
        bool hasArray;
        Quillo::Analytics::EventParams params;
    };

    void Initialize() override { calls.push_back("Initialize"); }
    void LoadConfigImmediately(const std::string& name, std::function<void()> loaded) override {
        calls.push_back("LoadConfigImmediately " + name);
        // Completes before returning, unlike LoadConfig, whose callback waits in pendingLoad.
        loaded();
    }
    void LoadConfig(const std::string& name, std::function<void()> loaded) override {
        calls.push_back("LoadConfig " + name);
        // A second load before the first is completed replaces the earlier callback.
        pendingLoad = std::move(loaded);
    }
    void LogEvent(const std::string& name, const Quillo::Analytics::EventParams* params) override {
        logged.push_back(
            {name, params != nullptr, params ? *params : Quillo::Analytics::EventParams{}});
    }

    std::vector<std::string> calls;
    std::function<void()> pendingLoad;
    std::vector<Logged> logged;
};

// A new process for the event log: an empty data folder whose player first started
// kConnectedDays days ago, no destinations installed, and a recorder of every logging call.
class EventLogTest : public ::testing::Test {
protected:
    static constexpr int kConnectedDays = 4;

    void SetUp() override {
        Engine::Debug::SetEchoToStderr(false);
        ASSERT_TRUE(Engine::PlayerPrefs::Open(data_.Path()));
        PuzzleGame::UserProgress::Reset();
        // Moves the first start back by 4 days of ticks, which makes connected_days 4 in the
        // expected events.
        PuzzleGame::UserProgress::SetInitDateTicks(PuzzleGame::LocalTime::TodayTicks() -
                                                   kConnectedDays *
                                                       PuzzleGame::LocalTime::TicksPerDay);
        LogEventController::Reset();
        Quillo::Manager::ResetInstance();
        recorder_ = std::make_unique<EventLogRecorder>();
    }
    void TearDown() override {
        // The recorder was made last and goes first; the preferences are closed below, before
        // data_ is destroyed with the fixture.
        recorder_.reset();
        LogEventController::Reset();
        Quillo::Manager::ResetInstance();
        PuzzleGame::UserProgress::Reset();
        Engine::PlayerPrefs::Close();
        Engine::Debug::SetEchoToStderr(true);
    }

    // Registers `manager` with the locator, as the persistent system component does at boot.
    static void RegisterManager(FakeQuilloManager& manager) {
        // The locator is given the address of the caller's object, which must therefore outlive
        // the logging calls that go through it.
        Quillo::Manager::CreateInstance();
        Quillo::Manager::Instance()->AddInstance(
            typeid(Quillo::Analytics::IQuilloAnalyticsManager),
            Quillo::ManagerEntry::For<Quillo::Analytics::IQuilloAnalyticsManager>(&manager,
                                                                                  nullptr));
    }

    // Returns the service it installs, so the test can read the events that reached it.
    std::shared_ptr<Engine::FakeAnalyticsService> InstallAnalyticsService() {
        auto service = std::make_shared<Engine::FakeAnalyticsService>();
        LogEventController::SetAnalyticsService(service);
        return service;
    }
    std::shared_ptr<Engine::FakeAttributionService> InstallAttributionService() {
        auto service = std::make_shared<Engine::FakeAttributionService>();
        LogEventController::SetAttributionService(service);
        return service;
    }

    TestSupport::TempDir data_;
    std::unique_ptr<EventLogRecorder> recorder_;
};

}  // namespace EventLogTesting
