// Start-up and resident memory of the game. Targets: the first frame presented under 300 ms
// after the process starts; under 100 MB resident after a minute of play.
//
// The first frame is timed in a child process: `viredodeza play --headless` on a fresh data
// folder, from the fork to the child's exit after one frame, so the figure includes loading the
// program and its libraries and, after the frame, its quit; a run of no frames at all shows how
// much of it the first frame itself is. The same start is then timed inside this process, step by
// step. Memory is read from /proc/self/status after a bot has played a minute of game time
// through the real in-game scene, drawn off-screen every frame as `play --headless` draws it; the
// peak of a headless child left alone for the same minute is given beside it.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "app/driver/GameView.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/BotPolicy.h"
#include "persistence/CommonText.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using PuzzleGame::Gameplay::PuzzleViredOdeza::BotFinger;
using PuzzleGame::Gameplay::PuzzleViredOdeza::GreedyPolicy;

constexpr double kMinuteOfPlay = 60;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A line such as "VmRSS:" of a /proc/<pid>/status file, in megabytes; none when absent.
std::optional<double> StatusMegabytes(const std::string& file, const std::string& field) {
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) * 1024 / kBytesPerMegabyte;
    }
    return std::nullopt;
}

double OwnMegabytes(const std::string& field) {
    return StatusMegabytes("/proc/self/status", field).value_or(0);
}

struct ChildRun {
    double milliseconds = 0;
    double peakResidentMegabytes = 0;  // when watched
    bool ok = false;
};

// `viredodeza play` with these arguments, its output thrown away, on no display. Watched, its
// peak resident size is read from its own status while it runs (the kernel's figure for a child
// would count the pages it shared with this process before it became the game).
ChildRun RunPlay(const std::vector<std::string>& arguments, bool watchMemory) {
    std::vector<std::string> command = {VIREDODEZA_BINARY, "play"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const Clock::time_point start = Clock::now();
    const pid_t pid = TestSupport::SpawnWithoutDisplay(std::move(command), "/dev/null");
    ChildRun run;
    if (pid < 0)
        return run;
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    int exit = 0;
    while (watchMemory && waitpid(pid, &exit, WNOHANG) == 0) {
        if (const auto peak = StatusMegabytes(status, "VmHWM:"))
            run.peakResidentMegabytes = *peak;
        usleep(20'000);
    }
    if (!watchMemory && waitpid(pid, &exit, 0) != pid)
        return run;
    run.milliseconds = MillisecondsSince(start);
    run.ok = WIFEXITED(exit) && WEXITSTATUS(exit) == 0;
    return run;
}

// The first start of a new player, as a fresh process: `frames` frames, then the quit.
void FirstStartInAChild(benchmark::State& state) {
    const auto frames = static_cast<int>(state.range(0));
    const std::string seconds =
        std::to_string(static_cast<double>(frames) / App::kHeadlessFramesPerSecond);
    for (auto _ : state) {
        TestSupport::TempDir data;
        const ChildRun run = RunPlay(
            {"--headless", "--seconds", seconds, "--data-dir", data.Path().string()}, false);
        if (!run.ok) {
            state.SkipWithError("viredodeza play --headless failed");
            return;
        }
        state.SetIterationTime(run.milliseconds / 1000);
    }
    state.SetLabel(frames == 0 ? "process start to exit, no frame"
                               : "process start to exit after the first frame");
}
BENCHMARK(FirstStartInAChild)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same first start inside this process, once (later starts would find fonts and art made).
void FirstStartInProcess(benchmark::State& state) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    for (auto _ : state) {
        TestSupport::TempDir data;
        Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
        Engine::Paths::SetPersistentData(data.Path());
        const Clock::time_point start = Clock::now();
        App::GameProgram program(Engine::Clock::Source::Virtual);
        std::string error;
        auto screen = App::AttachHeadlessScreen(program.World(), error);
        const double made = MillisecondsSince(start);
        if (!screen || !program.Start(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const double started = MillisecondsSince(start);
        program.World().RunFrame();  // its draw stage presents the frame off-screen
        const double presented = MillisecondsSince(start);
        state.SetIterationTime(presented / 1000);
        state.counters["program_made_ms"] = made;
        state.counters["scene_loaded_ms"] = started;
        state.counters["first_frame_ms"] = presented;
        program.Quit();
        screen->Detach();
    }
    Engine::Debug::SetEchoToStderr(echo);
    state.SetLabel("program made to first frame presented, in-process");
}
BENCHMARK(FirstStartInProcess)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A minute of game time with a bot dropping figures as fast as the figures let it, through the
// pointer path of the real scene; a lost game is replaced by a new one, as the replay does.
void ResidentAfterAMinuteOfPlay(benchmark::State& state) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    for (auto _ : state) {
        TestSupport::TempDir data;
        Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
        Engine::Paths::SetPersistentData(data.Path());
        const double before = OwnMegabytes("VmRSS:");
        App::GameProgram program(Engine::Clock::Source::Virtual);
        std::string error;
        auto screen = App::AttachHeadlessScreen(program.World(), error);
        if (!screen || !program.Start(error) || !program.RunBoot(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        Engine::World& world = program.World();
        world.RunFrames(2);
        const double started = OwnMegabytes("VmRSS:");
        GreedyPolicy policy;
        long drops = 0, refused = 0, games = 1;
        while (world.GetClock().Time() < kMinuteOfPlay) {
            App::GameView::BoardGame* game = App::GameView::CurrentBoardGame();
            const auto table =
                game ? ReadTable(*game) : PuzzleGame::Gameplay::PuzzleViredOdeza::TableView{};
            const auto move = game ? policy.Choose(table) : std::nullopt;
            if (!move) {
                // Between tutorial steps; or the game is lost, and a second later a new one.
                if (game && game->State().IsGameOver()) {  // the tutorial never ends a game
                    world.RunFrames(App::HeadlessFrames(1));
                    world.LoadScene(CommonText::NAME_SCENE_IN_GAME);
                    ++games;
                }
                world.RunFrame();
                continue;
            }
            BotFinger finger(world, *game);
            if (finger.Drop(*move, table.slots[move->slot]) == BotFinger::Result::Accepted)
                ++drops;
            else
                ++refused;
        }
        state.counters["rss_before_mb"] = before;
        state.counters["rss_started_mb"] = started;
        state.counters["rss_after_minute_mb"] = OwnMegabytes("VmRSS:");
        state.counters["peak_rss_mb"] = OwnMegabytes("VmHWM:");
        state.counters["drops"] = static_cast<double>(drops);
        state.counters["refused"] = static_cast<double>(refused);
        state.counters["games"] = static_cast<double>(games);
        program.Quit();
        screen->Detach();
    }
    Engine::Debug::SetEchoToStderr(echo);
    state.SetLabel("this process, bot play in the in-game scene");
}
BENCHMARK(ResidentAfterAMinuteOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

// The program itself, left alone for the same minute without a window: its peak resident size.
void PeakResidentOfAHeadlessMinute(benchmark::State& state) {
    for (auto _ : state) {
        TestSupport::TempDir data;
        const ChildRun run =
            RunPlay({"--headless", "--seconds", "60", "--data-dir", data.Path().string()}, true);
        if (!run.ok) {
            state.SkipWithError("viredodeza play --headless failed");
            return;
        }
        state.counters["child_peak_rss_mb"] = run.peakResidentMegabytes;
    }
    state.SetLabel("viredodeza play --headless --seconds 60, idle");
}
BENCHMARK(PeakResidentOfAHeadlessMinute)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
