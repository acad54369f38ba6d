#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class ParseError;
class Validator;
}  // namespace CLI

namespace App {

// The options every subcommand shares.
struct ProgramOptions {
    std::string dataDir;    // empty: the default persistent data folder
    std::string assetsDir;  // empty: the shipped assets
    std::optional<std::uint64_t> seed;
    // The local date and time the game starts at ("YYYY-MM-DD HH:MM:SS"); none: the system's.
    std::optional<std::chrono::system_clock::time_point> now;

    // Declares the shared options on a parser, so they are accepted before and after a subcommand.
    void AddTo(CLI::App& cli);
    // Declares --now, for the commands whose rules depend on the date.
    void AddNowTo(CLI::App& cli);
    // Points the engine's folders and random generator at these settings.
    void Apply() const;
    // After Apply: true when the asset folder holds the game's resources; otherwise `error` says
    // where it looked and how to point elsewhere.
    bool FindAssets(std::string& error) const;
};

// Parses a subcommand's arguments. Empty when the subcommand goes on to run; otherwise its exit
// status, CLI11's message printed: 0 after --help, 2 for a usage error.
std::optional<int> ParseSubcommandArguments(CLI::App& cli,
                                            const std::vector<std::string>& arguments);
// The exit status of a failed parse, its message printed: 0 after --help, 2 for a usage error.
int UsageExit(CLI::App& cli, const CLI::ParseError& error);

// A number of at least `minimum`, refused with a message a person can read ("must be at least 1,
// not -5"); CLI11's own checks spell out the limits of a double to the last digit.
CLI::Validator AtLeast(double minimum);

// A whole number from `minimum` to `maximum` in plain decimal digits (no sign, space or
// fraction), refused with the accepted range otherwise: CLI11's own reading lets "-5" wrap round
// to a huge number, clamps one too long for 64 bits and takes an empty text as no value.
CLI::Validator WholeNumber(std::uint64_t minimum, std::uint64_t maximum);

}  // namespace App
