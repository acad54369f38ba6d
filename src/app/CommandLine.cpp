#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "app/ProgramOptions.h"

namespace App {
namespace {

int NotAvailableYet(const std::string& name) {
    std::cerr << "viredodeza: '" << name << "' is not available yet in this build\n";
    return 3;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App cli{"ViredOdeza — a block-placement puzzle on an 8 x 8 board", "viredodeza"};
    cli.set_version_flag("--version", std::string("viredodeza ") + VIREDODEZA_VERSION);
    cli.require_subcommand(0, 1);

    ProgramOptions options;
    cli.add_option("--data-dir", options.dataDir, "folder of the preference store and the files the game writes")
        ->type_name("DIR");
    cli.add_option("--assets", options.assetsDir, "the read-only asset data folder")->type_name("DIR");
    cli.add_option("--seed", options.seed, "seed of the engine's random generator")->type_name("N");
    cli.add_flag("--headless", options.headless, "run without a window");

    // Every subcommand, in the order the help lists them; each not built yet answers plainly.
    const std::map<std::string, std::string> subcommands = {
        {"play", "the game, from the boot scene"},
        {"editor", "the level editor"},
        {"drive", "the automation driver: JSON commands on stdin, JSON replies on stdout"},
        {"simulate", "a bot plays headless games and prints statistics"},
        {"prefs", "inspect and edit the preference store"},
        {"datafile", "encrypt, decrypt and validate adventure data files"},
    };
    std::map<std::string, CLI::App*> commands;
    for (const auto& [name, description] : subcommands) {
        CLI::App* command = cli.add_subcommand(name, description);
        command->allow_extras();
        commands[name] = command;
    }

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    options.Apply();

    for (const auto& [name, command] : commands) {
        if (command->parsed()) return NotAvailableYet(name);
    }
    return NotAvailableYet("play");
}

}  // namespace App
