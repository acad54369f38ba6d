// What one accepted drop of the classic game costs, through the real game objects: the release
// of a held figure that fills the bottom row, so the drop places four bricks, clears the line,
// scores it, deals the next wave (it was the tray's last figure) and saves. "Save" writes the
// state to a preference store in a folder on disk, as the game does after every move; the
// argument is the number of snapshots the state already holds (two more per drop: the stored
// record grows through a game). "NoSave" is the same drop with the store write left out, as
// `simulate --no-save` plays. The set-up of each drop (board, tray, the figure held over its
// cells) is not timed. BM_BotMove is a whole move of the simulator's bot on a running game:
// reading the table, choosing, pressing, one frame, dragging and releasing.
#include <benchmark/benchmark.h>

#include <memory>

#include "classic/ClassicGameTemplate.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/BotPolicy.h"
#include "core/figures/SpawnFigure.h"
#include "playkit/Timer.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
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
        Engine::PlayerPrefs::SetString(UserProgress::kClassicGameId, Engine::ToJsonText(finished.ToJson()));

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
        world_->RunFrame();  // what the last drop destroyed goes
        for (FigureController* figure : game_->figureControllers) figure->ClearAllBrick();
        for (auto& column : game_->field) {
            for (NumberedBrick*& brick : column) {
                if (brick) brick->Destroy();
                brick = nullptr;
            }
        }
        for (int x = 4; x < 8; ++x) game_->SpawnBrick({x, 0}, 2);
        game_->SetTray({kLineFigure, -1, -1}, {0, 0, 0});
        SpawnFigure(*game_->figureControllers[0], game_->brickTemplate, kLineFigure, 0, 5);
        GameStateViredOdeza& state = *game_->ParsedGameState();
        state.ClearSave();
        for (int i = 0; i < snapshots; ++i) state.SaveGameState();
        const TableView table = ReadTable(*game_);
        finger_->Hold({0, {0, 0}}, table.slots[0]);
    }

private:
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
        if (bench.Finger().Release() != BotFinger::Result::Accepted) state.SkipWithError("the drop was refused");
    }
    const std::string stored = Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId);
    state.counters["record_bytes"] = static_cast<double>(stored.size());
}

void BM_AcceptedDrop_Save(benchmark::State& state) { AcceptedDrop(state, true); }
BENCHMARK(BM_AcceptedDrop_Save)->Arg(0)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_AcceptedDrop_NoSave(benchmark::State& state) { AcceptedDrop(state, false); }
BENCHMARK(BM_AcceptedDrop_NoSave)->Arg(0)->Unit(benchmark::kMicrosecond);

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
