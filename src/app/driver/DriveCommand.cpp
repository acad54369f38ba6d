#include "app/driver/DriveCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/driver/DriverProtocol.h"
#include "app/driver/DriverSession.h"

namespace App {

int RunDriveCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{"The automation driver: one JSON command per line on stdin, one JSON reply per line on stdout",
                 "viredodeza drive"};
    options.AddTo(cli);
    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments)) return *exit;
    options.headless = true;
    options.Apply();

    // Replies own standard output; the game's log goes to standard error.
    std::unique_ptr<DriverSession> session;
    try {
        session = std::make_unique<DriverSession>();
    } catch (const std::runtime_error& error) {
        std::cerr << "viredodeza drive: " << error.what() << '\n';
        return 1;
    }
    DriverProtocol protocol;
    session->Register(protocol);
    protocol.Run(std::cin, std::cout);
    session->Quit();
    return 0;
}

}  // namespace App
