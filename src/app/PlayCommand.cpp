#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "app/CanvasScale.h"
#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "editor/MapToolScene.h"
#include "persistence/GameMode.h"
#include "platform/audio/Audio.h"
#include "platform/sdl/GameWindow.h"

namespace App {
namespace {

// The screen a command opens on: the game's first scene, or a scene of its own.
struct FirstScreen {
    std::string command;  // for messages: "viredodeza play"
    std::optional<std::string> scene;
    GameMode mode = GameMode::None;
};

bool StartOn(GameProgram& program, const FirstScreen& first, std::string& error) {
    return first.scene ? program.StartScene(*first.scene, first.mode, error) : program.Start(error);
}

// What a run without a window does: this long on the virtual clock, then maybe a picture.
struct HeadlessRun {
    std::optional<double> seconds;
    std::string screenshot;
};

int RunInWindow(const FirstScreen& first, const Engine::Sdl::WindowOptions& window) {
    // Made before the window, so the window, which draws the program's world, goes first.
    GameProgram program(Engine::Clock::Source::Wall);
    std::string error;
    auto gameWindow = Engine::Sdl::GameWindow::Open(window, GameCanvasScaler(), error);
    if (!gameWindow) {
        std::cerr << first.command << ": cannot open the window: " << error << '\n';
        return 1;
    }
    Engine::Audio::SetCurrent(Engine::Audio::OpenAudioPlayer());

    gameWindow->Attach(program.World());
    if (!StartOn(program, first, error)) {
        std::cerr << first.command << ": " << error << '\n';
        return 1;
    }
    while (gameWindow->IsOpen())
        gameWindow->RunFrame(program.World());
    program.Quit();
    return 0;
}

// Nobody listens to a run without a window: the game plays into the silent default player.
int RunHeadless(const FirstScreen& first, const HeadlessRun& run,
                const Engine::Sdl::WindowOptions& window) {
    GameProgram program(Engine::Clock::Source::Virtual);
    std::string error;
    auto screen = AttachHeadlessScreen(program.World(), window.width, window.height, error);
    if (!screen || !StartOn(program, first, error)) {
        std::cerr << first.command << ": " << error << '\n';
        return 1;
    }
    program.World().RunFrames(HeadlessFrames(*run.seconds));
    if (!run.screenshot.empty() &&
        !SaveScreenshot(*screen, program.World(), run.screenshot, error)) {
        std::cerr << first.command << ": " << error << '\n';
        return 1;
    }
    program.Quit();
    return 0;
}

// The options that only make sense with or only without a window; empty when they agree.
std::string Mismatch(bool headless, const HeadlessRun& run,
                     const Engine::Sdl::WindowOptions& window) {
    if (headless && !run.seconds)
        return "--headless needs --seconds T: how long to run";
    if (headless && window.fullscreen)
        return "--fullscreen needs a window; leave out --headless";
    if (!headless && run.seconds)
        return "--seconds is for runs without a window; add --headless";
    if (!headless && !run.screenshot.empty())
        return "--screenshot is for runs without a window; add --headless";
    return {};
}

int RunGameCommand(const FirstScreen& first, const std::string& description,
                   const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{description, first.command};
    options.AddTo(cli);
    Engine::Sdl::WindowOptions window;
    cli.add_flag("--fullscreen", window.fullscreen, "start in full screen (F11 toggles)");
    cli.add_option("--width", window.width, "window (or, headless, picture) width in points")
        ->check(CLI::PositiveNumber);
    cli.add_option("--height", window.height, "window (or, headless, picture) height in points")
        ->check(CLI::PositiveNumber);
    HeadlessRun run;
    cli.add_option("--seconds", run.seconds,
                   "headless: seconds of game time to run, 60 frames each")
        ->type_name("T")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", run.screenshot, "headless: write the last frame as PNG here")
        ->type_name("PNG");
    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;
    if (const std::string mismatch = Mismatch(options.headless, run, window); !mismatch.empty()) {
        std::cerr << first.command << ": " << mismatch << '\n';
        return 2;
    }
    options.Apply();
    return options.headless ? RunHeadless(first, run, window) : RunInWindow(first, window);
}

}  // namespace

int RunPlayCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    return RunGameCommand({"viredodeza play", std::nullopt, GameMode::None},
                          "The game in its window, or without one for a while on the virtual clock",
                          arguments, std::move(options));
}

int RunEditorCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    return RunGameCommand(
        {"viredodeza editor", PuzzleGame::MapTool::kMapToolSceneName, GameMode::Adventure},
        "The level editor in its window, or without one for a while on the virtual clock",
        arguments, std::move(options));
}

}  // namespace App
