/*
 * Draws one sample scene with two painters and compares the pixels, then drives a GameWindow
 * through SDL's own event queue. The painter test needs no window: one picture comes from the
 * off-screen screen, the other from an SDL software renderer over a surface. The window tests push
 * SDL events, let the window run frames and read the outcome from the shared Screen, the world's
 * components and the window's event system.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestKit.h"

namespace {

using Engine::Object;
using namespace Engine::UI;

// Scale follows the width alone: 540 / 1080 gives 0.5, whatever the height.
float HalfScale(float width, float) {
    return width / 1080;
}

// A bit of everything the game draws.
void BuildSample(Engine::World& world) {
    Object& root = Controls::Screen(world, "Root");
    Controls::Fill(root, "Background").AddComponent<Image>()->SetSprite("Background_Default");
    Controls::Panel(root, "Panel", {800, 500}, {0, 300}, {0.95f, 0.95f, 1, 1});
    Controls::Picture(root, "Brick", "Brick_4", {160, 160}, {-200, -200});
    // The turn brings slanted edges into the comparison, where two rasterisers seldom agree pixel
    // for pixel.
    Controls::Picture(root, "Turned", "Brick_8", {160, 160}, {200, -200})
        .GetObject()
        ->Rect()
        .rotation = 30;
    Controls::Label(root, "Title", "Settings", 90, {700, 120}, {0, 400}, {0.2f, 0.2f, 0.3f, 1});
    Controls::TextButton(root, "Play", "PLAY", {400, 140}, {0, -500}, {0.2f, 0.75f, 0.4f, 1});
}

// The window's painter and the off-screen one paint the same picture.
TEST(Painters, TheWindowAndTheOffscreenImageShowTheSamePicture) {
    UiTestKit::ScreenScope scope;
    Engine::World world;
    BuildSample(world);
    std::string error;
    auto offscreen = Engine::Sdl::OffscreenScreen::Create(540, 960, HalfScale, error);
    ASSERT_TRUE(offscreen) << error;
    offscreen->DrawNow(world);
    const Engine::Art::Bitmap soft = offscreen->Capture();

    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    Engine::Art::Bitmap sdl;
    {
        // The inner block ends the painter, the drawer and the presentation before the SDL
        // renderer they draw with is destroyed.
        Engine::Sdl::SdlPainter painter(renderer);
        Engine::Sdl::DrawListRenderer drawer(painter, Engine::Art::SpriteLibrary::Shared());
        Presentation presentation(drawer, HalfScale);
        presentation.SetScreen(540, 960);
        presentation.Draw(world);
        // SDL may hold draw commands back in a batch; without the flush the surface could be read
        // before they are carried out.
        SDL_RenderFlush(renderer);
        // The bitmap is compared after the surface has been freed, so it must hold its own pixels.
        sdl = Engine::Sdl::BitmapFromSurface(surface);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);

    // The sizes have to match before the loop, which uses one picture's coordinates to read both.
    ASSERT_EQ(sdl.width, soft.width);
    ASSERT_EQ(sdl.height, soft.height);
    double total = 0;
    int far = 0;
    for (int y = 0; y < soft.height; ++y) {
        for (int x = 0; x < soft.width; ++x) {
            // A pixel counts by its worst colour channel, with alpha left out. Differences of 10,
            // 50 and 3 give 50, which is added to the total and, being above 48, also counts as
            // far apart.
            int difference = 0;
            for (int c = 0; c < 3; ++c)
                difference = std::max(difference, std::abs(soft.At(x, y)[c] - sdl.At(x, y)[c]));
            total += difference;
            if (difference > 48)
                ++far;
        }
    }
    const double pixels = static_cast<double>(soft.width) * soft.height;
    EXPECT_LT(total / pixels, 3.0) << "the mean difference of a channel";
    // Of 540 * 960 = 518400 pixels, fewer than 5184 may be far apart. The mean alone could hide a
    // small area that is badly wrong.
    EXPECT_LT(far / pixels, 0.01) << "pixels far apart: only along a few edges";
}

// SDL's dummy video driver: a real window object with nothing on a screen.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = Engine::Sdl::GameWindow::Open({}, HalfScale, error);
        // Skipping in SetUp also keeps the test body from running, so the tests can use the window
        // without a null check.
        if (!window)
            GTEST_SKIP() << "no video driver at all: " << error;
    }
    // SDL copies the event into its queue, so the address of a parameter is enough.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }

    UiTestKit::ScreenScope scope;
    Engine::World world;
    // Declared last and so destroyed first, while the world it was attached to still exists.
    std::unique_ptr<Engine::Sdl::GameWindow> window;
};

TEST_F(GameWindowTest, ShowsTheCanvasScaledToTheWindowAndTakesClicks) {
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_FLOAT_EQ(Screen::Viewport().scaleFactor, 0.5f);
    Object& root = Controls::Screen(world, "Root");
    Button& button =
        Controls::TextButton(root, "Play", "PLAY", {400, 140}, {0, -500}, {0.2f, 0.75f, 0.4f, 1});
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    window->Attach(world);
    // The press is aimed at the button's middle in window points, taken after Attach so that the
    // layout belongs to this window.
    const Engine::Vec2 at = ScreenCenterOf(*button.GetObject());
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = static_cast<int>(at.x);
    press.button.y = static_cast<int>(at.y);
    Push(press);
    window->RunFrame(world);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    Push(release);
    window->RunFrame(world);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(window->GetPresentation().LastDrawList().Size(), 0u);
}

TEST_F(GameWindowTest, ClosingEndsTheRunAndInjectedInputArrivesLikeRealInput) {
    int frames = 0;
    // Counts into a variable of the test through a reference, so the number can be read without
    // finding the component again.
    struct Counter : Engine::Component {
        explicit Counter(int& frames) : frames(frames) {}
        void Update() override { ++frames; }
        int& frames;
    };
    world.CreateObject("Counter")->AddComponent<Counter>(frames);
    window->Events().QueueKeyDown("Return");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The close is queued before Run, which would otherwise have nothing to end its loop.
    Push(quit);
    window->Run(world);
    EXPECT_FALSE(window->IsOpen());
    // The frame that takes the close still updates the world, hence 1 and not 0.
    EXPECT_EQ(frames, 1) << "the frame that saw the close was the last";
    // A press is reported for one frame, so this also shows that no further frame followed.
    EXPECT_TRUE(window->Events().GetKeyDown("Return"));
}

TEST_F(GameWindowTest, FullScreenTogglesAndTheWindowKeepsItsCanvas) {
    window->Attach(world);
    window->SetFullscreen(true);
    // A frame after each switch lets the window handle any size events before the canvas is
    // checked.
    window->RunFrame(world);
    window->SetFullscreen(false);
    window->RunFrame(world);
    EXPECT_FALSE(window->IsFullscreen());
    EXPECT_GT(Screen::Viewport().scaleFactor, 0);
    // Holds for whatever size the driver reports: at the opening size it is 540 / 0.5 = 1080.
    EXPECT_FLOAT_EQ(Screen::Viewport().CanvasWidth(),
                    Screen::Viewport().screenWidth / Screen::Viewport().scaleFactor);
}

}  // namespace
