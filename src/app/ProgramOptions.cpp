/*
 * Declares the command-line options that subcommands share, passes the given ones on to the
 * engine, and turns a parse into either "go on" or an exit status. AddTo binds the parser to this
 * object's own fields, so the object must outlive the parse, and Apply is of use only after it.
 */
#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>

#include "platform/Paths.h"
#include "platform/Random.h"

namespace App {

void ProgramOptions::AddTo(CLI::App& cli) {
    cli.add_option("--data-dir", dataDir,
                   "folder of the preference store and the files the game writes")
        ->type_name("DIR");
    cli.add_option("--assets", assetsDir, "the read-only asset data folder")->type_name("DIR");
    cli.add_option("--seed", seed, "seed of the engine's random generator")->type_name("N");
    cli.add_flag("--headless", headless, "run without a window");
    cli.add_flag("--cheats", cheats, "place the developer cheat panel");
}

void ProgramOptions::Apply() const {
    if (!assetsDir.empty())
        Engine::Paths::SetAssetData(assetsDir);
    if (!dataDir.empty())
        Engine::Paths::SetPersistentData(dataDir);
    // Tests whether a seed was given, not its value, so `--seed 0` still seeds the generator.
    if (seed)
        Engine::Random::SeedProcess(*seed);
}

std::optional<int> ParseSubcommandArguments(CLI::App& cli,
                                            const std::vector<std::string>& arguments) {
    std::vector<std::string> reversed(arguments.rbegin(),
                                      arguments.rend());  // CLI11 parses from the back
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well, with exit code 0; its other codes are folded into 2.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

}  // namespace App
