// What one accepted drop of the classic game costs, through the real game objects: the release
// of a held figure that fills the bottom row, so the drop places four bricks, clears the line,
// scores it, deals the next wave (it was the tray's last figure) and saves. "Save" writes the
// state to a preference store in a folder on disk, as the game does after every move; the
// argument is the number of snapshots pushed onto the state before (two per drop; it keeps
// the newest ten, so the record no longer grows through a game). "NoSave" is the same drop with the
// store write left out, as `simulate --no-save` plays. The set-up of each drop (board, tray, the
// figure held over its cells) is not timed. BM_BotMove is a whole move of the simulator's bot on a
// running game: reading the table, choosing, pressing, one frame, dragging and releasing. The
// targets of the save's cost (docs/architecture.md, "Saving and power cuts") are printed as ratios
// measured side by side: BM_SaveVsBareCommit, BM_LongGameSaves, BM_SimulateSaveVsNoSave.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classic/ClassicGameTemplate.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/BotPolicy.h"
#include "classic/simulation/ClassicSimulation.h"
#include "core/figures/SpawnFigure.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "playkit/Timer.h"
#include "support/TempDir.h"

namespace {

using namespace PuzzleGame::Gameplay;
using namespace PuzzleGame::Gameplay::PuzzleViredOdeza;
using PuzzleGame::UserProgress;

constexpr int kLineFigure = 3;  // four in a row

// A process with a classic game after the tutorial, its store in a folder on disk.
class BenchGame {
public:
    explicit BenchGame(bool persist) {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        Engine::Paths::SetPersistentData(data_.Path());
        Engine::PlayerPrefs::Open(data_.Path());
        UserProgress::Reset();
        Timer::Reset();
        Engine::Random::SeedProcess(1);
        GameStateViredOdeza finished;
        finished.SetTutorialLevel(-1);
        finished.SetGameTryCount(1);
        finished.SetIsGameOver(true);
        Engine::PlayerPrefs::SetString(UserProgress::kClassicGameId,
                                       Engine::ToJsonText(finished.ToJson()));

        world_ = std::make_unique<Engine::World>(Engine::Clock::Source::Virtual, 10);
        Engine::Object* canvas = world_->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        world_->Instantiate(ClassicGameTemplate(), canvas);
        game_ = world_->FindObjectOfType<GameControllerViredOdeza>();
        game_->persistState = persist;
        world_->RunFrame();
        finger_ = std::make_unique<BotFinger>(*world_, *game_);
    }

    ~BenchGame() {
        finger_.reset();
        world_.reset();
        Timer::Reset();
        UserProgress::Reset();
        Engine::PlayerPrefs::Close();
        Engine::Debug::SetEchoToStderr(echo_);
    }

    Engine::World& World() { return *world_; }
    GameControllerViredOdeza& Game() { return *game_; }
    BotFinger& Finger() { return *finger_; }

    // An empty board but for four bricks at the right of the bottom row, the tray holding only
    // the line in the first slot, held over the row's gap; the state with `snapshots` snapshots.
    void SetUpDrop(int snapshots) {
        SetUpNextDrop();
        GameStateViredOdeza& state = *game_->ParsedGameState();
        state.ClearSave();
        for (int i = 0; i < snapshots; ++i)
            state.SaveGameState();
        HoldTheLine();
    }

    // The same board and tray for the next drop of a game that goes on: the state keeps what
    // the drops before left in it (score, waves, snapshots).
    void SetUpNextDropOfTheGame() {
        SetUpNextDrop();
        HoldTheLine();
    }

    const std::filesystem::path& DataFolder() const { return data_.Path(); }

private:
    void SetUpNextDrop() {
        world_->RunFrame();  // what the last drop destroyed goes
        for (FigureController* figure : game_->figureControllers)
            figure->ClearAllBrick();
        for (auto& column : game_->field) {
            for (NumberedBrick*& brick : column) {
                if (brick)
                    brick->Destroy();
                brick = nullptr;
            }
        }
        for (int x = 4; x < 8; ++x)
            game_->SpawnBrick({x, 0}, 2);
        game_->SetTray({kLineFigure, -1, -1}, {0, 0, 0});
        SpawnFigure(*game_->figureControllers[0], game_->brickTemplate, kLineFigure, 0, 5);
    }

    void HoldTheLine() {
        const TableView table = ReadTable(*game_);
        finger_->Hold({0, {0, 0}}, table.slots[0]);
    }

    TestSupport::TempDir data_;
    std::unique_ptr<Engine::World> world_;
    GameControllerViredOdeza* game_ = nullptr;
    std::unique_ptr<BotFinger> finger_;
    bool echo_ = true;
};

void AcceptedDrop(benchmark::State& state, bool persist) {
    BenchGame bench(persist);
    const int snapshots = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bench.SetUpDrop(snapshots);
        state.ResumeTiming();
        if (bench.Finger().Release() != BotFinger::Result::Accepted)
            state.SkipWithError("the drop was refused");
    }
    const std::string stored = Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId);
    state.counters["record_bytes"] = static_cast<double>(stored.size());
}

void BM_AcceptedDrop_Save(benchmark::State& state) {
    AcceptedDrop(state, true);
}
BENCHMARK(BM_AcceptedDrop_Save)->Arg(0)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_AcceptedDrop_NoSave(benchmark::State& state) {
    AcceptedDrop(state, false);
}
BENCHMARK(BM_AcceptedDrop_NoSave)->Arg(0)->Unit(benchmark::kMicrosecond);

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The game's save right after a drop (the record built, serialised and committed) against a
// bare commit of a text of the same size into a store of its own with the same settings, in the
// same folder, taken in turns so both see the same disk. Target: save_vs_bare <= 1.5.
void BM_SaveVsBareCommit(benchmark::State& state) {
    BenchGame bench(true);
    bench.SetUpDrop(0);
    if (bench.Finger().Release() != BotFinger::Result::Accepted)
        state.SkipWithError("the drop was refused");
    for (int i = 0; i < static_cast<int>(GameState::kMaxSnapshots); ++i)
        bench.Game()
            .ParsedGameState()
            ->SaveGameState();  // a full stack, as any game past five drops
    bench.Game().SaveGame();
    std::string bare = Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId);
    Engine::PrefsStore store(bench.DataFolder() / "bare.sqlite");
    double saving = 0;
    double committing = 0;
    std::size_t round = 0;
    for (auto _ : state) {
        GameStateViredOdeza& game = *bench.Game().ParsedGameState();
        game.SetPlayTime(game.PlayTime() + 1);  // a record that changed, as after every move
        saving += SecondsOf([&] { bench.Game().SaveGame(); });
        bare[round++ % bare.size()] ^= 1;  // a new value each time, as the game's changes
        committing += SecondsOf([&] { store.Set(UserProgress::kClassicGameId, bare); });
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["record_bytes"] = static_cast<double>(bare.size());
    state.counters["save_us"] = saving / rounds * 1e6;
    state.counters["bare_commit_us"] = committing / rounds * 1e6;
    state.counters["save_vs_bare"] = saving / committing;
}
BENCHMARK(BM_SaveVsBareCommit)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// One game of 5,000 accepted drops with its saves, each drop clearing a line; the mean cost of a
// drop over its first 250 drops against the slowest 250 drops in a row anywhere in the game.
// Target: slowest_vs_first <= 2 (a save costs the same at the end of a long game).
void BM_LongGameSaves(benchmark::State& state) {
    constexpr int kDrops = 5000;
    constexpr int kWindow = 250;
    for (auto _ : state) {
        BenchGame bench(true);
        bench.SetUpDrop(0);
        std::vector<double> windows;
        double window = 0;
        std::size_t firstBytes = 0;
        for (int drop = 1; drop <= kDrops; ++drop) {
            window += SecondsOf([&] {
                if (bench.Finger().Release() != BotFinger::Result::Accepted)
                    state.SkipWithError("refused");
            });
            if (drop == 1)
                firstBytes = Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId).size();
            if (drop % kWindow == 0) {
                windows.push_back(window / kWindow);
                window = 0;
            }
            bench.SetUpNextDropOfTheGame();
        }
        const double slowest = *std::max_element(windows.begin(), windows.end());
        state.counters["first_250_us"] = windows.front() * 1e6;
        state.counters["slowest_250_us"] = slowest * 1e6;
        state.counters["slowest_vs_first"] = slowest / windows.front();
        state.counters["first_record_bytes"] = static_cast<double>(firstBytes);
        state.counters["last_record_bytes"] = static_cast<double>(
            Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId).size());
    }
}
BENCHMARK(BM_LongGameSaves)->Unit(benchmark::kMillisecond)->Iterations(1);

// `simulate` with and without saving, in turns in one run: drops a second of each and their
// ratio. Target: save_vs_no_save >= 0.10. The argument says where the store lies: 0 a folder on
// disk, 1 the memory folder simulate uses for its scratch store where the system has one.
void BM_SimulateSaveVsNoSave(benchmark::State& state) {
    const bool inMemory = state.range(0) == 1;
    if (inMemory && !std::filesystem::is_directory("/dev/shm"))
        state.SkipWithError("no memory folder here");
    const auto run = [](bool persist, double& seconds, long& drops) {
        Engine::World world(Engine::Clock::Source::Virtual, 10);
        ClassicSimulation simulator(world);
        SimulationOptions options;
        options.games = 20;
        options.policy = "greedy";
        options.persist = persist;
        SimulationResult result;
        std::string error;
        if (!simulator.Run(options, result, error))
            return false;
        seconds += result.seconds;
        drops += result.drops;
        return true;
    };
    double savingSeconds = 0, plainSeconds = 0;
    long savingDrops = 0, plainDrops = 0;
    for (auto _ : state) {
        for (const bool persist : {true, false}) {
            TestSupport::TempDir disk;
            const std::filesystem::path folder =
                inMemory ? std::filesystem::path("/dev/shm") / disk.Path().filename() : disk.Path();
            std::filesystem::create_directories(folder);
            const bool echo = Engine::Debug::SetEchoToStderr(false);
            Engine::Paths::SetPersistentData(folder);
            Engine::PlayerPrefs::Open(folder);
            UserProgress::Reset();
            Timer::Reset();
            Engine::Random::SeedProcess(1);
            const bool ran = persist ? run(true, savingSeconds, savingDrops)
                                     : run(false, plainSeconds, plainDrops);
            Engine::PlayerPrefs::Close();
            UserProgress::Reset();
            Timer::Reset();
            Engine::Debug::SetEchoToStderr(echo);
            if (inMemory)
                std::filesystem::remove_all(folder);
            if (!ran)
                state.SkipWithError("the simulation failed");
        }
    }
    const double saving = savingDrops / savingSeconds;
    const double plain = plainDrops / plainSeconds;
    state.counters["save_drops_per_s"] = saving;
    state.counters["no_save_drops_per_s"] = plain;
    state.counters["save_vs_no_save"] = saving / plain;
}
BENCHMARK(BM_SimulateSaveVsNoSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The simulator's move on a game in progress; a lost game starts over (not timed).
void BM_BotMove(benchmark::State& state) {
    auto bench = std::make_unique<BenchGame>(false);
    GreedyPolicy policy;
    for (auto _ : state) {
        const TableView table = ReadTable(bench->Game());
        const std::optional<Placement> move = policy.Choose(table);
        if (!move || bench->Game().ParsedGameState()->IsGameOver()) {
            state.PauseTiming();
            bench.reset();
            bench = std::make_unique<BenchGame>(false);
            state.ResumeTiming();
            continue;
        }
        bench->Finger().Drop(*move, table.slots[move->slot]);
    }
}
BENCHMARK(BM_BotMove)->Unit(benchmark::kMicrosecond);

}  // namespace
