// The level editor on a 100 x 100 pack picture, the largest it makes: opening the screen (every
// file read, 10 000 cells laid out and drawn once), one frame of it drawn off-screen, and
// closing it. Targets: open under 0.2 s, a frame under 2 ms at 540 x 960.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "app/Scenes.h"
#include "editor/MapGridView.h"
#include "editor/MapToolController.h"
#include "editor/MapToolScene.h"
#include "framework/CanvasUtils.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/ui/EventSystem.h"
#include "support/TempDir.h"

namespace {

constexpr int kSide = 100;

// An asset folder whose first pack key has a 100 x 100 picture, every cell a tile.
class BigPackFolder {
public:
    BigPackFolder() {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Paths::SetAssetData(assets_.Path());
        Engine::PlayerPrefs::Open(data_.Path());
        PuzzleGame::UserProgress::Reset();
        const auto& periods = GameConfig::Current().PackPeriods();
        PuzzleGame::PackData pack;
        pack.name = periods.empty() ? "Big" : periods.front().key;
        pack.width = pack.height = kSide;
        pack.mapData.assign(kSide, std::vector<int>(kSide, 3));
        pack.levelCount = kSide * kSide;
        std::filesystem::create_directories(PuzzleGame::MapFiles::PackFolder(assets_.Path()));
        PuzzleGame::DataFileController::SaveFile(
            PuzzleGame::MapFiles::PackFilePath(assets_.Path(), pack.name), pack);
    }
    ~BigPackFolder() { Engine::PlayerPrefs::Close(); }

private:
    TestSupport::TempDir assets_;
    TestSupport::TempDir data_;
};

// The editor's screen built over the folder; with `firstFrame` also drawn once, its
// components started.
struct OpenEditor {
    explicit OpenEditor(bool firstFrame = true) {
        std::string error;
        screen = Engine::Sdl::OffscreenScreen::Create(
            540, 960, Quillo::Util::CanvasUtils::ReferenceCanvasScaler(), error);
        screen->Attach(*world);
        // As the program registers it: with the bricks' art, which the grid's cells show.
        App::RegisterScenes(*world);
        world->LoadSceneImmediate(PuzzleGame::MapTool::kMapToolSceneName);
        if (firstFrame)
            world->RunFrame();
    }
    ~OpenEditor() {
        screen->Detach();
        world.reset();
    }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    std::unique_ptr<Engine::Sdl::OffscreenScreen> screen;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Open (scene built, files read, grid laid out, with the argument 1 the first frame drawn) and
// close, timed apart. Closed before its first frame, every cell's components still wait to
// start.
void OpenAndCloseABigPack(benchmark::State& state) {
    BigPackFolder folder;
    double open = 0;
    double close = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto editor = std::make_unique<OpenEditor>(state.range(0) == 1);
        open += SecondsSince(start);
        const auto closing = std::chrono::steady_clock::now();
        editor.reset();
        close += SecondsSince(closing);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["open_ms"] = open / runs * 1000;
    state.counters["close_ms"] = close / runs * 1000;
}
BENCHMARK(OpenAndCloseABigPack)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void DrawABigPackFrame(benchmark::State& state) {
    BigPackFolder folder;
    OpenEditor editor;
    editor.world->RunFrames(60);  // past the opening message's clip
    for (auto _ : state)
        editor.world->RunFrame();
    // The grid's cells are one group of commands; counted here as painted.
    std::size_t commands = 0;
    for (const auto& command : editor.screen->GetPresentation().LastDrawList().Commands())
        commands += command.group ? command.group->Size() : 1;
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(DrawABigPackFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A frame of a stroke across the picture: the held button comes onto the next cell, which
// takes the brush, and the grid is drawn again. No target; it shows what painting costs.
void PaintABigPackStroke(benchmark::State& state) {
    BigPackFolder folder;
    OpenEditor editor;
    editor.world->RunFrames(60);
    auto* controller = PuzzleGame::MapTool::MapToolController::Instance();
    const PuzzleGame::MapTool::MapGridView& grid = *controller->gridView;
    Engine::UI::EventSystem& input = editor.screen->Events();
    controller->SetCurrentBrush(5);
    int cell = 0;
    const auto next = [&] {
        const int at = cell++ % (kSide * kSide);
        return *grid.CellScreenCenter(at % kSide, at / kSide);
    };
    input.QueuePointerDown(Engine::UI::EventSystem::kMousePointer, next());
    editor.world->RunFrame();
    for (auto _ : state) {
        input.QueuePointerMove(Engine::UI::EventSystem::kMousePointer, next());
        editor.world->RunFrame();
    }
    input.QueuePointerUp(Engine::UI::EventSystem::kMousePointer, next());
    editor.world->RunFrame();
    state.counters["undo_steps"] = static_cast<double>(controller->UndoCount());
}
BENCHMARK(PaintABigPackStroke)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
