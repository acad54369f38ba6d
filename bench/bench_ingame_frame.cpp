// One frame, update and draw, of the real in-game scene while a figure is dragged over the
// board: the tutorial's board with its drop preview and demonstration, the HUD, the tray, all
// drawn off-screen by the software painter as `play --headless` draws it. Target: at most 0.3 ms
// at 540 x 960 and 1 ms at 1080 x 1920. VIREDODEZA_BENCH_SCREENSHOT=out.png writes the last
// frame, to see what was drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "app/driver/GameView.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/state/GameStateViredOdeza.h"
#include "persistence/CommonText.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "support/TempDir.h"

namespace {

// The real program on a headless screen of the benchmark's width, in the in-game scene; null,
// with the benchmark skipped, when it does not start. `afterTheTutorial` resumes a classic game
// past the tutorial, whose demonstration keeps moving, instead of a first player's tutorial.
struct InGame {
    TestSupport::TempDir data;
    std::unique_ptr<App::GameProgram> program;
    std::unique_ptr<Engine::Sdl::OffscreenScreen> screen;
    App::GameView::BoardGame* game = nullptr;
    int width = 0;
};

std::unique_ptr<InGame> StartInGame(benchmark::State& state, bool afterTheTutorial) {
    auto run = std::make_unique<InGame>();
    run->width = static_cast<int>(state.range(0));
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(run->data.Path());
    if (afterTheTutorial && Engine::PlayerPrefs::Open(run->data.Path())) {
        Engine::Json saved = PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza().ToJson();
        saved["field"] = std::vector<int>(64, 0);
        saved["figures"] = {6, 1, 0};
        saved["figureRotations"] = {0, 0, 0};
        saved["figureIndexes"] = {2, 3, 4};
        saved["tutorialLevel"] = -1;
        saved["isGameOver"] = false;
        Engine::PlayerPrefs::SetString(PuzzleGame::UserProgress::kClassicGameId,
                                       Engine::ToJsonText(saved));
        Engine::PlayerPrefs::Close();
    }
    run->program = std::make_unique<App::GameProgram>(Engine::Clock::Source::Virtual);
    std::string error;
    run->screen =
        App::AttachHeadlessScreen(run->program->World(), run->width, run->width * 16 / 9, error);
    const bool started =
        run->screen &&
        (afterTheTutorial
             ? run->program->StartScene(CommonText::NAME_SCENE_IN_GAME, GameMode::Classic, error)
             : run->program->Start(error) && run->program->RunBoot(error));
    if (!started) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    // Sprites, textures and glyphs are made in the first frames, and the board springs up to
    // its size in the first second: what is measured comes after both.
    run->program->World().RunFor(1.0);
    run->game = App::GameView::CurrentBoardGame();
    if (!run->game || !Engine::UI::EventSystem::Current()) {
        state.SkipWithError("the in-game scene did not start");
        return nullptr;
    }
    return run;
}

void Finish(benchmark::State& state, InGame& run) {
    state.counters["copies_MB"] =
        static_cast<double>(run.screen->Painter().SizedCopyBytes()) / (1024.0 * 1024.0);
    state.SetLabel(std::to_string(run.width) + " x " + std::to_string(run.width * 16 / 9));
    run.program->Quit();
    run.screen->Detach();
}

void InGameDragFrame(benchmark::State& state) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    const std::unique_ptr<InGame> run = StartInGame(state, false);
    if (!run) {
        Engine::Debug::SetEchoToStderr(echo);
        return;
    }
    const int width = run->width;
    Engine::World& world = run->program->World();
    App::GameView::BoardGame* game = run->game;
    Engine::UI::EventSystem* input = Engine::UI::EventSystem::Current();
    // The tutorial deals its one figure into the middle slot.
    const Engine::Vec2 grip = Engine::UI::ScreenCenterOf(*game->figureControllers[1]->GetObject());
    input->QueuePointerDown(Engine::UI::EventSystem::kMousePointer, grip);
    world.RunFrames(2);
    // The finger sweeps over the board, so the preview changes as the figure crosses cells.
    const Engine::Vec2 board = Engine::UI::ScreenCenterOf(*game->fieldTransform);
    const float reach = static_cast<float>(width) * 0.35f;
    long frame = 0;
    for (auto _ : state) {
        const float phase = static_cast<float>(frame++) * 0.05f;
        input->QueuePointerMove(
            Engine::UI::EventSystem::kMousePointer,
            board + Engine::Vec2{std::sin(phase) * reach, std::cos(phase * 0.7f) * reach});
        world.RunFrame();
    }
    // Still held at the end: every frame measured was a frame of the drag.
    state.counters["held"] = game->figureControllers[1]->IsHold() ? 1 : 0;
    std::string error;
    if (const char* shot = std::getenv("VIREDODEZA_BENCH_SCREENSHOT"))
        App::SaveScreenshot(*run->screen, world, shot, error);
    Finish(state, *run);
    Engine::Debug::SetEchoToStderr(echo);
}
BENCHMARK(InGameDragFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A classic board past the tutorial on which nothing moves: the player thinks. Target: at most
// 0.5 ms at 540 x 960 and 1 ms at 1080 x 1920.
void InGameIdleFrame(benchmark::State& state) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    const std::unique_ptr<InGame> run = StartInGame(state, true);
    if (!run) {
        Engine::Debug::SetEchoToStderr(echo);
        return;
    }
    for (auto _ : state)
        run->program->World().RunFrame();
    Finish(state, *run);
    Engine::Debug::SetEchoToStderr(echo);
}
BENCHMARK(InGameIdleFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
