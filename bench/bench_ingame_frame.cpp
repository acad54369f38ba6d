// One frame, update and draw, of the real in-game scene while a figure is dragged over the
// board: the tutorial's board with its drop preview and demonstration, the HUD, the tray, all
// drawn off-screen by the software painter as `play --headless` draws it. Target: under 4 ms at
// 540 x 960. VIREDODEZA_BENCH_SCREENSHOT=out.png writes the last frame, to see what was drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "app/driver/GameView.h"
#include "classic/GameControllerViredOdeza.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "support/TempDir.h"

namespace {

void InGameDragFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir data;
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(data.Path());
    App::GameProgram program(Engine::Clock::Source::Virtual);
    std::string error;
    auto screen = App::AttachHeadlessScreen(program.World(), width, height, error);
    if (!screen || !program.Start(error) || !program.RunBoot(error)) {
        state.SkipWithError(error.c_str());
        Engine::Debug::SetEchoToStderr(echo);
        return;
    }
    Engine::World& world = program.World();
    world.RunFrames(3);  // sprites, textures and glyphs are made in the first frames
    App::GameView::BoardGame* game = App::GameView::CurrentBoardGame();
    Engine::UI::EventSystem* input = Engine::UI::EventSystem::Current();
    if (!game || !input) {
        state.SkipWithError("the in-game scene did not start");
        Engine::Debug::SetEchoToStderr(echo);
        return;
    }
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
    if (const char* shot = std::getenv("VIREDODEZA_BENCH_SCREENSHOT"))
        App::SaveScreenshot(*screen, world, shot, error);
    state.SetLabel(std::to_string(width) + " x " + std::to_string(height));
    program.Quit();
    screen->Detach();
    Engine::Debug::SetEchoToStderr(echo);
}
BENCHMARK(InGameDragFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
