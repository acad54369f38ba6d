#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CanvasScale.h"
#include "app/GameProgram.h"
#include "platform/audio/Audio.h"
#include "platform/sdl/GameWindow.h"

namespace App {

int RunPlayCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{"The game in its window", "viredodeza play"};
    options.AddTo(cli);
    Engine::Sdl::WindowOptions window;
    cli.add_flag("--fullscreen", window.fullscreen, "start in full screen (F11 toggles)");
    cli.add_option("--width", window.width, "window width in points")->check(CLI::PositiveNumber);
    cli.add_option("--height", window.height, "window height in points")->check(CLI::PositiveNumber);
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // CLI11 parses from the back
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error) == 0 ? 0 : 2;
    }
    options.Apply();

    std::string error;
    auto gameWindow = Engine::Sdl::GameWindow::Open(window, GameCanvasScaler(), error);
    if (!gameWindow) {
        std::cerr << "viredodeza play: cannot open the window: " << error << '\n';
        return 1;
    }
    Engine::Audio::SetCurrent(Engine::Audio::OpenAudioPlayer());

    GameProgram program(Engine::Clock::Source::Wall);
    gameWindow->Attach(program.World());
    if (!program.Start(error)) {
        std::cerr << "viredodeza play: " << error << '\n';
        return 1;
    }
    while (gameWindow->IsOpen()) gameWindow->RunFrame(program.World());
    program.Quit();
    return 0;
}

}  // namespace App
