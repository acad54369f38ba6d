// Resident memory of the real game on a phone-sized screen (540 x 960 and 1080 x 1920, drawn
// off-screen) while a bot plays classic games for ten minutes of game time, answering each game
// over with "play again" as a player would. Prints the resident size idle on the board and after
// every minute. Target at 540 x 960: at most 40 MB idle, at most 50 MB after ten minutes, and flat.
// VIREDODEZA_BENCH_MINUTES sets another length of play.
#include <benchmark/benchmark.h>
#include <gperftools/malloc_extension_c.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "app/driver/DriverFinger.h"
#include "app/driver/GameView.h"
#include "classic/BlockPuzzleController.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/BotPolicy.h"
#include "classic/simulation/TableView.h"
#include "core/figures/FigureController.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "screens/popups/GameOverPopup.h"
#include "support/TempDir.h"

namespace {

namespace Bot = PuzzleGame::Gameplay::PuzzleViredOdeza;
constexpr int kFramesPerMinute = 60 * 60;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// What the program's objects hold, and what the allocator keeps of what they gave back: the
// resident size beyond both is code, libraries and stacks.
std::string HeapFigures() {
    const auto megabytes = [](const char* property) {
        std::size_t bytes = 0;
        MallocExtension_GetNumericProperty(property, &bytes);
        return static_cast<double>(bytes) / 1e6;
    };
    const double pages = megabytes("tcmalloc.pageheap_free_bytes");
    const double free = pages + megabytes("tcmalloc.current_total_thread_cache_bytes") +
                        megabytes("tcmalloc.central_cache_free_bytes") +
                        megabytes("tcmalloc.transfer_cache_free_bytes");
    char line[128];
    std::snprintf(line, sizeof line,
                  "heap %.1f MB in use, %.1f MB free in the allocator, %.1f MB of it whole pages",
                  megabytes("generic.current_allocated_bytes"), free, pages);
    return line;
}

int Minutes() {
    const char* setting = std::getenv("VIREDODEZA_BENCH_MINUTES");
    return setting ? std::max(1, std::atoi(setting)) : 10;
}

void BotPlayMemory(benchmark::State& state) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir data;
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(data.Path());
    App::GameProgram program(Engine::Clock::Source::Virtual);
    std::string error;
    const int width = static_cast<int>(state.range(0));
    auto screen = App::AttachHeadlessScreen(program.World(), width, width * 16 / 9, error);
    if (!screen || !program.Start(error) || !program.RunBoot(error)) {
        state.SkipWithError(error.c_str());
        Engine::Debug::SetEchoToStderr(echo);
        return;
    }
    Engine::World& world = program.World();
    world.RunFrames(120);  // the board springs up and stands still
    const double idle = ResidentMegabytes();
    std::printf("%d wide, idle on the board: %.1f MB (%s)\n", width, idle, HeapFigures().c_str());
    auto policy = Bot::MakePolicy("random", 1);
    App::DriverFinger hand(world, *Engine::UI::EventSystem::Current());
    double last = idle;
    long drops = 0;
    int games = 1;
    for (auto _ : state) {
        for (int minute = 1; minute <= Minutes(); ++minute) {
            const std::int64_t end = world.GetClock().FrameCount() + kFramesPerMinute;
            while (world.GetClock().FrameCount() < end) {
                App::GameView::BoardGame* game = App::GameView::CurrentBoardGame();
                const auto* popup = world.FindObjectOfType<::GameOverPopup>();
                if (popup && popup->replayButton &&
                    popup->replayButton->GetObject()->ActiveInHierarchy()) {
                    hand.Click(*popup->replayButton->GetObject());
                    ++games;
                    world.RunFor(2.0);  // the next game's board springs up
                    continue;
                }
                const auto move = game && !game->State().IsGameOver()
                                      ? policy->Choose(Bot::ReadTable(*game))
                                      : std::nullopt;
                if (!move) {
                    // The end of the game plays out; an ad shown at its end is closed with the
                    // key that closes it, as a player at a desk does once it has run a while.
                    world.RunFor(1.0);
                    if (!world.FindObjectOfType<::GameOverPopup>())
                        hand.Key("Escape");
                    continue;
                }
                Bot::BotFinger finger(world, *game);
                if (finger.Drop(*move, Bot::ReadTable(*game).slots[move->slot]) ==
                    Bot::BotFinger::Result::Accepted)
                    ++drops;
            }
            last = ResidentMegabytes();
            std::printf("after minute %d: %.1f MB (%ld drops, %d games; %s)\n", minute, last, drops,
                        games, HeapFigures().c_str());
            std::fflush(stdout);
        }
    }
    state.counters["idle_MB"] = idle;
    state.counters["end_MB"] = last;
    state.counters["drops"] = static_cast<double>(drops);
    program.Quit();
    screen->Detach();
    Engine::Debug::SetEchoToStderr(echo);
}
BENCHMARK(BotPlayMemory)->Arg(540)->Arg(1080)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
