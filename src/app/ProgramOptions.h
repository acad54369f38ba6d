#pragma once
#include <cstdint>
#include <optional>
#include <string>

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

    // Declares the shared options on a parser, so they are accepted before and after a subcommand.
    void AddTo(CLI::App& cli);
    // Points the engine's folders and random generator at these settings.
    void Apply() const;
};

}  // namespace App
