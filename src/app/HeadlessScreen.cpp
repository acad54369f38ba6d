/*
 * Gives a run without a window an in-memory screen to present on, and turns what the world shows
 * into a PNG on request.
 */
#include "app/HeadlessScreen.h"

#include <cmath>

#include "framework/CanvasUtils.h"
#include "platform/sdl/GameWindow.h"

namespace App {

int HeadlessFrames(double seconds) {
    // Rounds instead of cutting off: 0.33 s is 19.8 frames and gives 20, where a plain cast would
    // give 19.
    return static_cast<int>(std::llround(seconds * kHeadlessFramesPerSecond));
}

std::unique_ptr<Engine::Sdl::OffscreenScreen> AttachHeadlessScreen(Engine::World& world,
                                                                   std::string& error) {
    const Engine::Sdl::WindowOptions window;
    return AttachHeadlessScreen(world, window.width, window.height, error);
}

std::unique_ptr<Engine::Sdl::OffscreenScreen> AttachHeadlessScreen(Engine::World& world, int width,
                                                                   int height, std::string& error) {
    auto screen = Engine::Sdl::OffscreenScreen::Create(
        width, height, Quillo::Util::CanvasUtils::ReferenceCanvasScaler(), error);
    if (screen)
        screen->Attach(world);
    return screen;
}

bool SaveScreenshot(Engine::Sdl::OffscreenScreen& screen, Engine::World& world,
                    const std::filesystem::path& path, std::string& error) {
    // Drawn afresh, so the picture shows the world as it stands now and not an earlier frame.
    screen.DrawNow(world);
    std::string why;
    if (screen.SavePng(path, &why))
        return true;
    error = "cannot write " + path.string() + ": " + why;
    return false;
}

}  // namespace App
