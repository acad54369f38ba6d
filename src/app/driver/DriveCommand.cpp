#include "app/driver/DriveCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/CheatPanel.h"
#include "app/driver/DriverProtocol.h"
#include "app/driver/DriverSession.h"
#include "platform/sdl/GameWindow.h"

namespace App {

int RunDriveCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{
        "The automation driver: one JSON command per line on stdin, one JSON reply per line on "
        "stdout",
        "viredodeza drive"};
    options.AddTo(cli);
    options.AddNowTo(cli);
    Engine::Sdl::WindowOptions picture;  // the screen the game is laid out on, in points
    cli.add_option("--width", picture.width, "picture width in points")->check(AtLeast(1));
    cli.add_option("--height", picture.height, "picture height in points")->check(AtLeast(1));
    bool cheatPanel = false;
    if (CheatPanelOffered())
        cli.add_flag("--cheats", cheatPanel, "place the developer cheat panel");
    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;
    options.Apply();
    if (std::string error; !options.FindAssets(error)) {
        std::cerr << "viredodeza drive: " << error << '\n';
        return 1;
    }

    // Replies own standard output; the game's log goes to standard error.
    DriverProtocol protocol;
    // Only when asked: the panel's buttons would change the replies QA scripts rely on.
    std::unique_ptr<DriverSession> session;
    try {
        session = std::make_unique<DriverSession>(picture.width, picture.height, cheatPanel);
    } catch (const std::runtime_error& error) {
        std::cerr << "viredodeza drive: " << error.what() << '\n';
        return 1;
    }
    session->Register(protocol);
    protocol.Run(std::cin, std::cout);
    session->Quit();
    return 0;
}

}  // namespace App
