#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace App {

// The options every subcommand shares.
struct ProgramOptions {
    std::string dataDir;    // empty: the default persistent data folder
    std::string assetsDir;  // empty: the shipped assets
    std::optional<std::uint64_t> seed;
    bool headless = false;
    bool cheats = false;  // the developer panel, whatever the build

    // Declares the shared options on a parser, so they are accepted before and after a subcommand.
    void AddTo(CLI::App& cli);
    // Points the engine's folders and random generator at these settings.
    void Apply() const;
};

// Parses a subcommand's arguments. Empty when the subcommand goes on to run; otherwise its exit
// status, CLI11's message printed: 0 after --help, 2 for a usage error.
std::optional<int> ParseSubcommandArguments(CLI::App& cli,
                                            const std::vector<std::string>& arguments);

}  // namespace App
