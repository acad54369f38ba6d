#include "app/driver/DriveCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/driver/DriverProtocol.h"
#include "app/driver/DriverSession.h"

namespace App {

int RunDriveCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{
        "The automation driver: one JSON command per line on stdin, one JSON reply per line on "
        "stdout",
        "viredodeza drive"};
    options.AddTo(cli);
    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;
    options.headless = true;
    options.Apply();

    // Replies own standard output; the game's log goes to standard error.
    DriverProtocol protocol;
    // Only when asked: the panel's buttons would change the replies QA scripts rely on.
    DriverSession session(options.cheats);
    session.Register(protocol);
    protocol.Run(std::cin, std::cout);
    session.Quit();
    return 0;
}

}  // namespace App
