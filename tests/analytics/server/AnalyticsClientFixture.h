#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackCollector.h"
#include "analytics/server/QuilloAnalyticsLocalBackUp.h"
#include "analytics/server/QuilloAnalyticsManager.h"
#include "framework/CoroutineManager.h"
#include "framework/ResourcesAssetManager.h"
#include "framework/identity/UserInformation.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/FakeDeviceInfo.h"
#include "support/TempDir.h"

namespace AnalyticsClientTesting {

// One run of the game's analytics client: its own data folder and preference store, a fake
// device, an engine world with a routine service, and the client built as the boot builds it.
class AnalyticsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousData_ = Engine::Paths::PersistentData();
        previousAssets_ = Engine::Paths::AssetData();
        Engine::Paths::SetPersistentData(data_.Path());
        Engine::Paths::SetAssetData(data_ / "assets");
        ASSERT_TRUE(Engine::PlayerPrefs::Open(data_.Path()));
        Engine::DeviceInfo::SetCurrent(device_);
        echo_ = Engine::Debug::SetEchoToStderr(false);
        world_ = std::make_unique<Engine::World>();
        Engine::Object* carrier = world_->CreateObject("Persistent Controller");
        world_->DontDestroyOnLoad(carrier);
        coroutines_ = carrier->AddComponent<Quillo::Util::CoroutineManager>();
        MakeClient();
    }

    void TearDown() override {
        for (const std::string& line : log_.Texts()) {
            EXPECT_EQ(line.find(kApiKey), std::string::npos)
                << "the API key reached the log: " << line;
        }
        client_.reset();
        world_.reset();
        Engine::Debug::SetEchoToStderr(echo_);
        Engine::DeviceInfo::SetCurrent(nullptr);
        Engine::PlayerPrefs::Close();
        Engine::Paths::SetPersistentData(previousData_);
        Engine::Paths::SetAssetData(previousAssets_);
    }

    // A new client over the same data folder: the next start of the program.
    void MakeClient() {
        client_.reset();
        backUp_ = std::make_shared<Quillo::Analytics::QuilloAnalyticsLocalBackUp>();
        client_ = std::make_unique<Quillo::Analytics::QuilloAnalyticsManager>(
            std::make_shared<Quillo::Util::ResourcesAssetManager>(coroutines_), backUp_,
            coroutines_,
            std::make_shared<Quillo::UserId::UserInformation>("TestUser",
                                                              device_->deviceUniqueIdentifier));
    }

    static Engine::Json Settings(const std::string& url, const std::string& key,
                                 double retryDuration = 2, bool sendRegistered = false) {
        Engine::Json json = Engine::Json::object();
        json["_liveURL"] = url;
        json["_liveAndroidAPIKey"] = key;
        json["_sendSessionStartEvent"] = true;
        json["_ignoreUserIdForSessionStartEvent"] = false;
        json["_sendRegisteredEvent"] = sendRegistered;
        json["_retryDuration"] = retryDuration;
        return json;
    }

    void Configure(const std::string& url, const std::string& key = kApiKey,
                   double retryDuration = 2, bool sendRegistered = false) {
        client_->SetUpConfig(Quillo::Analytics::QuilloAnalyticsConfig::FromJson(
            Settings(url, key, retryDuration, sendRegistered)));
    }

    // Writes the configuration resource the client loads by name.
    void WriteConfigResource(const Engine::Json& settings) {
        std::filesystem::create_directories(data_ / "assets" / "Resources");
        ASSERT_TRUE(Engine::WriteFileAtomic(
            Engine::Resources::PathOf(Quillo::Analytics::QuilloAnalyticsConfig::kResourceName),
            Engine::ToJsonText(settings)));
    }

    void Log(const std::string& name, const Quillo::Analytics::EventParams& params = {}) {
        client_->LogEvent(name, &params);
    }

    double Now() const { return world_->GetClock().Time(); }

    // Runs frames until `done` holds; false if `gameSeconds` of game time pass first. While a
    // request is in flight the game clock stands still and the thread gives the loopback a moment,
    // so game-time waits measure the client's own pauses and not the network.
    bool RunUntil(const std::function<bool()>& done, double gameSeconds = 60) {
        const double end = Now() + gameSeconds;
        const auto realDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        NoteAttempt();
        while (!done()) {
            if (Now() >= end || std::chrono::steady_clock::now() > realDeadline)
                return false;
            const bool sending = client_ && client_->IsSending();
            world_->GetClock().SetTimeScale(sending ? 0.0f : 1.0f);
            if (sending)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            world_->RunFrame();
            NoteAttempt();
        }
        world_->GetClock().SetTimeScale(1);
        return true;
    }

    // Runs frames with the game clock standing still until work handed to a worker thread (a
    // resource read) is back; false after ten seconds of real time.
    bool RunUntilHandedOver(const std::function<bool()>& done) {
        const auto realDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        world_->GetClock().SetTimeScale(0);
        while (!done() && std::chrono::steady_clock::now() < realDeadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            world_->RunFrame();
        }
        world_->GetClock().SetTimeScale(1);
        return done();
    }

    // Records the game time of every request that started since the last look.
    void NoteAttempt() {
        const bool sending = client_ && client_->IsSending();
        if (sending && !sawSending_)
            attemptTimes_.push_back(Now());
        sawSending_ = sending;
    }

    bool RunUntilDelivered(std::size_t count, const LoopbackCollector& collector) {
        return RunUntil([&] {
            return collector.Stored().size() >= count && client_->SendDataList().empty() &&
                   !client_->IsSending();
        });
    }

    // Game seconds pass with no request to wait for.
    void RunFor(double gameSeconds) {
        const double end = Now() + gameSeconds;
        RunUntil([&] { return Now() + 1e-9 >= end; }, gameSeconds + 1);
    }

    std::optional<Quillo::Analytics::AppEventBacklog> Backlog() const {
        return Quillo::Analytics::QuilloAnalyticsLocalBackUp().LoadRestoreData();
    }
    std::optional<Quillo::Analytics::AppEventQueue> QueueFile() const {
        auto backlog = Backlog();
        return backlog ? std::optional(std::move(backlog->Events)) : std::nullopt;
    }

    TestSupport::TempDir data_;
    std::shared_ptr<Engine::FakeDeviceInfo> device_ = std::make_shared<Engine::FakeDeviceInfo>();
    Engine::LogCapture log_;
    std::unique_ptr<Engine::World> world_;
    Quillo::Util::CoroutineManager* coroutines_ = nullptr;
    std::shared_ptr<Quillo::Analytics::QuilloAnalyticsLocalBackUp> backUp_;
    std::unique_ptr<Quillo::Analytics::QuilloAnalyticsManager> client_;
    std::vector<double> attemptTimes_;  // game times at which a request started

private:
    std::filesystem::path previousData_;
    std::filesystem::path previousAssets_;
    bool echo_ = true;
    bool sawSending_ = false;
};

}  // namespace AnalyticsClientTesting
