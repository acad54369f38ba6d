#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

#include "app/CrossPromoCommand.h"
#include "app/DatafileCommand.h"
#include "app/LevelsCommand.h"
#include "app/PlayCommand.h"
#include "app/PrefsCommand.h"
#include "app/ProgramOptions.h"
#include "app/SimulateCommand.h"
#include "app/driver/DriveCommand.h"

namespace App {
namespace {

// A subcommand parses its own arguments (given the shared options as parsed so far) and returns
// the exit code.
using Runner =
    std::function<int(const std::vector<std::string>& arguments, ProgramOptions options)>;

struct Subcommand {
    std::string name;
    std::string description;
    Runner run;
};

std::vector<Subcommand> Subcommands() {
    return {
        {"play", "the game in its window", RunPlayCommand},
        {"editor", "the level editor, writing into the asset folder", RunEditorCommand},
        {"drive", "the automation driver: JSON commands on stdin, JSON replies on stdout",
         RunDriveCommand},
        {"simulate", "a bot plays headless games and prints statistics", RunSimulateCommand},
        {"levels", "bots play the adventure levels and report how hard each is", RunLevelsCommand},
        {"prefs", "inspect and edit the preference store", RunPrefsCommand},
        {"datafile", "encrypt, decrypt and validate adventure data files",
         [](const std::vector<std::string>& arguments, const ProgramOptions&) {
             return RunDatafileCommand(arguments);
         }},
        {"crosspromo", "send one request of the house-ad protocol and print the reply",
         [](const std::vector<std::string>& arguments, const ProgramOptions& options) {
             return RunCrossPromoCommand(arguments, options);
         }},
    };
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App cli{"ViredOdeza — a block-placement puzzle on an 8 x 8 board", "viredodeza"};
    cli.set_version_flag("--version", std::string("viredodeza ") + VIREDODEZA_VERSION);
    cli.require_subcommand(0, 1);

    ProgramOptions options;
    options.AddTo(cli);

    const std::vector<Subcommand> subcommands = Subcommands();
    std::vector<CLI::App*> parsers;
    for (const Subcommand& subcommand : subcommands) {
        CLI::App* parser = cli.add_subcommand(subcommand.name, subcommand.description);
        // The subcommand reads everything after its name itself, the shared options included.
        parser->prefix_command()->set_help_flag();
        parsers.push_back(parser);
    }

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return UsageExit(cli, error);  // an unknown subcommand too
    }
    // Each subcommand applies the shared options itself, after its own parse: a read-only one
    // must not create the data folder they name.
    for (std::size_t i = 0; i < subcommands.size(); ++i) {
        if (!parsers[i]->parsed())
            continue;
        return subcommands[i].run(parsers[i]->remaining(), options);
    }
    return RunPlayCommand({}, options);  // no subcommand: play
}

}  // namespace App
