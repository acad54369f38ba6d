#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace App {

// The options every subcommand shares.
struct ProgramOptions {
    std::string dataDir;    // empty: the default persistent data folder
    std::string assetsDir;  // empty: the shipped assets
    std::optional<std::uint64_t> seed;
    bool headless = false;

    // Points the engine's folders and random generator at these settings.
    void Apply() const;
};

}  // namespace App
