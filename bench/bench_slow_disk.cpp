// A game of drops on a disk whose every sync takes 50 ms, as a slow phone's flash may: the
// program runs itself again with the syncs slowed (tests/support/slowsync), plays the tutorial
// and then drops figures where the simulator's greedy bot puts them, and prints its longest frame
// and the median wall time of a drop. Target: no frame over 16.7 ms, whatever the disk does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "app/driver/DriverFinger.h"
#include "app/driver/GameView.h"
#include "classic/BlockPuzzleController.h"
#include "classic/simulation/BotPolicy.h"
#include "classic/simulation/TableView.h"
#include "core/figures/FigureController.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kSlowSyncSetting = "VIREDODEZA_SLOW_SYNC_MS";
constexpr int kDrops = 30;
constexpr int kFramesAfterADrop = 60;  // a second: the next tutorial step has appeared
// The tutorial's figure waits in the middle slot; each step's first brick goes to these cells.
constexpr int kTutorialSlot = 1;
constexpr int kTutorialCells[][2] = {{3, 3}, {2, 3}, {3, 3}};

// Before main: the program starts again with the slow syncs loaded, the same arguments given.
const bool kSlowed = [] {
    if (std::getenv(kSlowSyncSetting))
        return true;
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = line.find('\0', start);
        arguments.push_back(line.substr(start, end - start));
        start = end == std::string::npos ? line.size() : end + 1;
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    setenv(kSlowSyncSetting, "50", 1);
    setenv("LD_PRELOAD", VIREDODEZA_SLOW_SYNC, 1);
    execv("/proc/self/exe", argv.data());
    return false;  // could not run again: measured on the disk as it is, and said so
}();

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Times each call of `run` as one frame.
template <class Run>
auto Timed(std::vector<double>& frames, Run&& run) {
    const auto started = Clock::now();
    auto result = run();
    frames.push_back(Milliseconds(Clock::now() - started));
    return result;
}

void SlowDiskDrops(benchmark::State& state) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir data(std::filesystem::current_path());  // on a disk, not in memory
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(data.Path());
    App::GameProgram program(Engine::Clock::Source::Virtual);
    std::string error;
    auto screen = App::AttachHeadlessScreen(program.World(), 540, 960, error);
    if (!screen || !program.Start(error) || !program.RunBoot(error)) {
        state.SkipWithError(error.c_str());
        Engine::Debug::SetEchoToStderr(echo);
        return;
    }
    Engine::World& world = program.World();
    world.RunFrames(3);
    App::GameView::BoardGame* game = App::GameView::CurrentBoardGame();
    if (!game) {
        state.SkipWithError("the in-game scene did not start");
        Engine::Debug::SetEchoToStderr(echo);
        return;
    }
    App::DriverFinger finger(world, *Engine::UI::EventSystem::Current());
    std::vector<double> frames, drops;
    // Pressed, moved over the cells and let go, a frame each, as DriverFinger::Drag aims.
    const auto tryDrop = [&](int slot, int x, int y) {
        App::GameView::FigureController& figure = *game->figureControllers[slot];
        Timed(frames, [&] {
            finger.Down(Engine::UI::ScreenCenterOf(*figure.GetObject()));
            return 0;
        });
        const App::GameView::Vector2Int cell = figure.ShapeCells().front();
        const Engine::Vec2 target = figure.ScreenPointPlacing(
            *figure.bricks.front(), game->GetWorldBrickPosition({x + cell.x, y + cell.y}));
        Timed(frames, [&] {
            finger.Move(target);
            return 0;
        });
        const App::Landing landing = Timed(frames, [&] { return finger.Release(game); });
        if (landing.accepted)
            drops.push_back(frames.back());
        for (int frame = 0; frame < kFramesAfterADrop; ++frame)
            Timed(frames, [&] {
                world.RunFrame();
                return 0;
            });
        return landing.accepted;
    };
    // The simulator's greedy bot chooses, so the game lasts; the driver's finger moves.
    const auto policy = PuzzleGame::Gameplay::PuzzleViredOdeza::MakePolicy("greedy", 1);
    const auto dropWhereItFits = [&] {
        const auto move = policy->Choose(PuzzleGame::Gameplay::PuzzleViredOdeza::ReadTable(*game));
        return move && tryDrop(move->slot, move->origin.x, move->origin.y);
    };
    for (auto _ : state) {
        for (const auto& cell : kTutorialCells)
            tryDrop(kTutorialSlot, cell[0], cell[1]);
        while (static_cast<int>(drops.size()) < kDrops && dropWhereItFits()) {
        }
    }
    std::sort(drops.begin(), drops.end());
    state.counters["drops"] = static_cast<double>(drops.size());
    state.counters["longest_frame_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["frames_over_16.7ms"] = static_cast<double>(
        std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 1000.0 / 60; }));
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_drop_ms"] = drops.empty() ? 0 : drops[drops.size() / 2];
    state.counters["syncs"] = static_cast<double>(Engine::PlayerPrefs::Store()->Syncs());
    state.SetLabel(kSlowed ? "every sync 50 ms slower" : "syncs NOT slowed: could not run again");
    program.Quit();
    screen->Detach();
    Engine::Debug::SetEchoToStderr(echo);
}
BENCHMARK(SlowDiskDrops)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
