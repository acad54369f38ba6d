// ui-gallery: draws the interface elements and our art off-screen and saves them as one PNG.
#include <CLI/CLI.hpp>

#include <iostream>

#include "Gallery.h"
#include "framework/CanvasUtils.h"
#include "platform/World.h"
#include "platform/sdl/OffscreenScreen.h"

// Returns 0 once the picture is written, and 1 when the screen cannot be created or the file
// cannot be saved.
int main(int argc, char** argv) {
    CLI::App cli{"Draws every interface element and piece of art into one PNG"};
    std::string out = "ui-gallery.png";
    int width = 1080, height = 1920;
    int frames = 6;
    cli.add_option("-o,--out", out, "the PNG to write");
    cli.add_option("--width", width, "image width in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--height", height, "image height in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--frames", frames, "frames to run before the picture (effects move)")
        ->check(CLI::Range(1, 600));
    // On --help or a bad option this macro returns from main with CLI11's exit code, before any
    // drawing starts.
    CLI11_PARSE(cli, argc, argv);

    // Declared before the screen, so it is destroyed after the screen that gets attached to it.
    Engine::World world;
    std::string error;
    auto screen = Engine::Sdl::OffscreenScreen::Create(
        width, height, Quillo::Util::CanvasUtils::ReferenceCanvasScaler(), error);
    if (!screen) {
        std::cerr << "ui-gallery: " << error << "\n";
        return 1;
    }
    Gallery::Build(world);
    screen->Attach(world);
    // Runs after the scene is built and attached; the particle burst needs frames to pass before
    // it shows in the picture.
    world.RunFrames(frames);
    if (!screen->SavePng(out, &error)) {
        std::cerr << "ui-gallery: cannot write " << out << ": " << error << "\n";
        return 1;
    }
    std::cout << "wrote " << out << " (" << width << " x " << height << ")\n";
    return 0;
}
