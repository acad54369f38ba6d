// The engine stand-in's basic costs: a preference write and a frame of many components.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "support/TempDir.h"

namespace {

void PreferenceWrite4KB(benchmark::State& state) {
    TestSupport::TempDir dir;
    Engine::PrefsStore store(dir / "prefs.sqlite");
    std::string value(4096, 'x');
    std::size_t round = 0;
    for (auto _ : state) {
        value[round++ % value.size()] ^= 1;  // a new value each time
        if (!store.Set("ViredOdeza", value))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 4096);
}
BENCHMARK(PreferenceWrite4KB)->Unit(benchmark::kMicrosecond);

// An updating component that does nothing, so the figure is the frame loop's own cost.
struct Idle : Engine::Component {
    int frames = 0;
    void Update() override { benchmark::DoNotOptimize(++frames); }
};

void EmptySceneFrame(benchmark::State& state) {
    Engine::World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        world.CreateObject("object")->AddComponent<Idle>();
    world.RunFrame();
    for (auto _ : state)
        world.RunFrame();
    state.counters["components"] = count;
}
BENCHMARK(EmptySceneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
