// One frame of a busy in-game screen drawn off-screen with the software renderer: the board of
// 8 x 8 cells with bricks, the drop preview, the tray with a figure being dragged, the top bar
// and the combo texts. Target: under 4 ms at 540 x 960.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/CanvasUtils.h"
#include "platform/World.h"
#include "platform/art/DefaultArt.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

namespace Controls = Engine::UI::Controls;
using Engine::Color;
using Engine::Object;
using Engine::Vec2;

// Edge of a board cell in canvas units. Eight of them make 928, which fits the 1080 width of the
// top bar and tray.
constexpr float kCell = 116;

// The screen as a game would lay it out; returns the dragged figure.
Object& BuildBusyScreen(Engine::World& world) {
    Object& root = Controls::Screen(world, "In Game");
    Controls::Fill(root, "Background")
        .AddComponent<Engine::UI::Image>()
        ->SetSprite("Background_Default");

    Object& top = Controls::Rectangle(root, "Top Bar", {1080, 220}, {0, 800});
    Controls::Picture(top, "Crown", "Icon_Crown", {64, 64}, {-420, 30},
                      Color::FromRgba(0xFFD34EFF));
    Controls::Label(top, "Best", "12480", 52, {260, 70}, {-260, 30});
    Controls::Label(top, "Score", "3215", 110, {400, 130}, {0, -10});
    Controls::IconButton(top, "Settings", "Icon_Settings", 120, {430, 20},
                         Color::FromRgba(0x4F8DF5FF));

    Object& board = Controls::Rectangle(root, "Board", {kCell * 8, kCell * 8}, {0, 120});
    // The frame is 958 units wide around a 928 board, so 15 show on each side.
    Controls::Panel(root, "Frame", {kCell * 8 + 30, kCell * 8 + 30}, {0, 120},
                    Color::FromRgba(0x1C2350FF));
    // The frame was added after the board and would be drawn over it; moving the board to the end
    // of root's children puts it back on top.
    board.SetAsLastSibling();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Centre of the cell relative to the board's centre: x = 0 gives -406 and x = 7 gives
            // 406, so the outer edges fall at 464 either way, half the board's width.
            const Vec2 at{(x - 3.5f) * kCell, (y - 3.5f) * kCell};
            Controls::Picture(board, "Cell", "Cell_Empty", {kCell - 4, kCell - 4}, at,
                              Color::FromRgba(0x2B3468FF));
            // A fixed pattern instead of a random one, so each run draws the same load: 39 of the
            // 64 cells get a brick. In row 2 the free cells x = 1, 4 and 6 get the preview; for x
            // = 1 the sum is 13, and 13 % 5 = 3 is not below 3.
            if ((x * 7 + y * 3) % 5 < 3) {
                Controls::Picture(board, "Brick", Engine::Art::BrickSpriteName((x + y * 2) % 13),
                                  {kCell, kCell}, at);
            } else if (y == 2) {
                Controls::Picture(board, "Preview", "Cell_Highlight", {kCell, kCell}, at,
                                  {1, 0.8f, 0.3f, 0.8f});
            }
        }
    }

    Object& tray = Controls::Rectangle(root, "Tray", {1080, 300}, {0, -720});
    for (int slot = 0; slot < 3; ++slot) {
        Object& figure =
            Controls::Rectangle(tray, "Figure", {kCell * 4, kCell * 4}, {(slot - 1) * 340.0f, 0});
        // Half scale shrinks the figure's 464 units to 232, so neighbours 340 apart do not
        // overlap.
        figure.Rect().scale = {0.5f, 0.5f};
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and the integer division i / 2 the row, which makes a 2 x 2
            // square: i = 0 lies at (-58, -58), i = 3 at (58, 58).
            Controls::Picture(figure, "Brick", Engine::Art::BrickSpriteName(slot * 4),
                              {kCell, kCell}, {(i % 2 - 0.5f) * kCell, (i / 2 - 0.5f) * kCell});
        }
    }

    Engine::UI::Text& combo =
        Controls::Label(root, "Combo", "Combo <sprite=3>", 70, {500, 100}, {0, 300});
    combo.SetOutline(6, Color::FromRgba(0x3B1A66FF));
    Engine::UI::Text& praise = Controls::Label(root, "Praise", "Excellent!", 96, {700, 120},
                                               {0, 200}, Color::FromRgba(0xFFD34EFF));
    praise.SetOutline(8, Color::FromRgba(0x3B1A66FF));
    Controls::Label(root, "Toast", "+48", 72, {300, 90}, {0, 100});
    // Figures were added in slot order, so child 1 is the middle one. The object belongs to the
    // world, and the reference must not outlive it.
    return *tray.Child(1);
}

void DrawBusyFrame(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    // The multiplication has to come first: 540 * 16 / 9 is 960, while 16 / 9 alone would truncate
    // to 1 and give a square screen.
    const int height = width * 16 / 9;
    Engine::World world;
    std::string error;
    // Declared after the world, so the screen is destroyed before the world it gets attached to.
    auto screen = Engine::Sdl::OffscreenScreen::Create(
        width, height, Quillo::Util::CanvasUtils::ReferenceCanvasScaler(), error);
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    Object& held = BuildBusyScreen(world);
    // The dragged figure is drawn at full size, unlike the two left in the tray.
    held.Rect().scale = {1, 1};
    screen->Attach(world);
    world.RunFrames(3);  // sprites, textures and glyphs are made in the first frames
    float t = 0;
    for (auto _ : state) {
        // The held figure follows a moving pointer, as during a drag.
        t += 0.05f;
        // The position is relative to the tray at y = -720, so a height of 500 to 900 here is -220
        // to 180 on the screen, which keeps the figure over the board. One round trip takes about
        // 126 frames.
        held.Rect().anchoredPosition = {std::sin(t) * 300, 700 + std::cos(t) * 200};
        world.RunFrame();
    }
    // Read after the loop, so it counts the draw commands of the last frame only.
    state.counters["commands"] =
        static_cast<double>(screen->GetPresentation().LastDrawList().Size());
    state.SetLabel(std::to_string(width) + " x " + std::to_string(height));
}
// 540 gives the size the target is set for; 1080 has four times the pixels.
BENCHMARK(DrawBusyFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The first frame of the same screen: every sprite drawn by our code, glyphs rendered, textures
// uploaded.
void FirstBusyFrame(benchmark::State& state) {
    // Everything in the body is timed, including the creation of the screen, the layout and the
    // destruction of it all at the end of each round.
    for (auto _ : state) {
        // A new library each round keeps sprites made in an earlier round from being reused. It is
        // declared first so that it outlives the screen it is passed to.
        Engine::Art::SpriteLibrary sprites;
        Engine::Art::RegisterDefaultArt(sprites);
        Engine::World world;
        std::string error;
        auto screen = Engine::Sdl::OffscreenScreen::Create(
            540, 960, Quillo::Util::CanvasUtils::ReferenceCanvasScaler(), error, sprites);
        if (!screen) {
            state.SkipWithError(error.c_str());
            return;
        }
        BuildBusyScreen(world);
        screen->Attach(world);
        world.RunFrame();
    }
}
BENCHMARK(FirstBusyFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
