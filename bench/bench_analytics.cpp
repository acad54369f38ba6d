// The analytics server client's costs: events delivered per second to the reference collector on
// loopback (one PUT per event, the queue file rewritten on every change), and what one rewrite of
// the queue file costs as the queue grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "analytics/server/LoopbackCollector.h"
#include "analytics/server/QuilloAnalyticsLocalBackUp.h"
#include "analytics/server/QuilloAnalyticsManager.h"
#include "framework/CoroutineManager.h"
#include "framework/ResourcesAssetManager.h"
#include "framework/identity/UserInformation.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/FakeDeviceInfo.h"
#include "support/TempDir.h"

namespace {

using Quillo::Analytics::EventParam;
using Quillo::Analytics::EventParams;

const EventParams kResultParams{EventParam("score", 1250),
                                EventParam("mode", std::string("classic")),
                                EventParam("duration", 93.5f)};

// A data folder, a preference store and a fake device for the length of one benchmark.
class BenchEnvironment {
public:
    BenchEnvironment() {
        Engine::Paths::SetPersistentData(data_.Path());
        Engine::PlayerPrefs::Open(data_.Path());
        Engine::DeviceInfo::SetCurrent(std::make_shared<Engine::FakeDeviceInfo>());
        echo_ = Engine::Debug::SetEchoToStderr(false);
    }
    ~BenchEnvironment() {
        Engine::Debug::SetEchoToStderr(echo_);
        Engine::DeviceInfo::SetCurrent(nullptr);
        Engine::PlayerPrefs::Close();
    }
    BenchEnvironment(const BenchEnvironment&) = delete;
    BenchEnvironment& operator=(const BenchEnvironment&) = delete;

private:
    TestSupport::TempDir data_;
    bool echo_ = true;
};

// Each iteration logs `range(0)` events at once and runs frames, as fast as they go, until the
// collector has every one: a burst queues behind the first request and is sent one by one.
void AnalyticsDeliveryToLoopbackCollector(benchmark::State& state) {
    BenchEnvironment environment;
    AnalyticsClientTesting::LoopbackCollector collector;
    Engine::World world;
    Engine::Object* carrier = world.CreateObject("Persistent Controller");
    auto* coroutines = carrier->AddComponent<Quillo::Util::CoroutineManager>();
    Quillo::Analytics::QuilloAnalyticsManager client(
        std::make_shared<Quillo::Util::ResourcesAssetManager>(coroutines),
        std::make_shared<Quillo::Analytics::QuilloAnalyticsLocalBackUp>(), coroutines,
        std::make_shared<Quillo::UserId::UserInformation>("TestUser", "device-0001"));
    Engine::Json settings = Engine::Json::object();
    settings["_liveURL"] = collector.Url();
    settings["_liveAndroidAPIKey"] = AnalyticsClientTesting::kApiKey;
    settings["_sendRegisteredEvent"] = false;
    client.SetUpConfig(Quillo::Analytics::QuilloAnalyticsConfig::FromJson(settings));

    const auto burst = static_cast<int>(state.range(0));
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i)
            client.LogEvent("RESULT", &kResultParams);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!client.SendDataList().empty() || client.IsSending()) {
            if (std::chrono::steady_clock::now() > deadline) {
                state.SkipWithError("the collector stopped answering");
                return;
            }
            world.RunFrame();
            ++frames;
        }
    }
    const auto events = static_cast<double>(state.iterations()) * burst;
    state.counters["events_per_second"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
    state.counters["frames_per_event"] = static_cast<double>(frames) / events;
    state.counters["refused"] = collector.Server().RejectedCount();
}
BENCHMARK(AnalyticsDeliveryToLoopbackCollector)
    ->Arg(1)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One rewrite of "AppEventRestore.json" holding `range(0)` queued events: the price every
// enqueue and every finished request pays while the queue is that long.
void QueueFileRewrite(benchmark::State& state) {
    BenchEnvironment environment;
    Quillo::Analytics::QuilloAnalyticsLocalBackUp backUp;
    const Quillo::Analytics::AppEventDevice device{"1.2.3", "Linux", "Test OS 1.0", std::nullopt};
    Quillo::Analytics::AppEventQueue queue;
    for (int i = 1; i <= state.range(0); ++i)
        queue.emplace_back(i, "TestUser", "device-0001", "RESULT", &kResultParams, device);
    for (auto _ : state) {
        if (!backUp.SaveRestoreFile({queue, 1}))
            state.SkipWithError("the queue file cannot be written");
    }
    const auto bytes = std::filesystem::file_size(backUp.RestoreFilePath());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(QueueFileRewrite)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
