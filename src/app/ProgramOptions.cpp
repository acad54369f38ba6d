/*
 * Declares, checks and applies the settings that the subcommands have in common. A command calls
 * AddTo and perhaps AddNowTo on its parser, runs ParseSubcommandArguments, and only then Apply,
 * which passes the values on to process-wide engine state; FindAssets reads that state back and so
 * comes last. AtLeast and WholeNumber build CLI11 validators, which accept a value by returning an
 * empty string and refuse it by returning the message to show.
 */
#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>

#include "persistence/LocalTime.h"
#include "platform/LocalClock.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace App {

// The parser keeps references to these fields, so this object must stay alive and in place until
// parsing is over. An option that is not given leaves its field alone, so a value read earlier by
// another parser survives.
void ProgramOptions::AddTo(CLI::App& cli) {
    cli.add_option("--data-dir", dataDir,
                   "folder of the preference store and the files the game writes")
        ->type_name("DIR");
    cli.add_option("--assets", assetsDir, "the read-only asset data folder (the shipped assets/)")
        ->type_name("DIR");
    cli.add_option("--seed", seed, "seed of the engine's random generator")
        ->type_name("N")
        ->check(WholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
}

void ProgramOptions::AddNowTo(CLI::App& cli) {
    cli.add_option_function<std::string>(
           "--now", [this](const std::string& text) { now = PuzzleGame::LocalTime::Parse(text); },
           "the local date and time to start at; the game's clock runs on from there")
        ->type_name("\"YYYY-MM-DD HH:MM:SS\"")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                return PuzzleGame::LocalTime::Parse(text)
                           ? std::string()
                           : "\"" + text + "\" is no date and time of the form YYYY-MM-DD HH:MM:SS";
            },
            ""));
}

// Settings that were not given leave the engine's defaults alone. For the seed it is presence that
// counts, so --seed 0 does seed the generator.
void ProgramOptions::Apply() const {
    if (now)
        Engine::LocalClock::Set(*now);
    if (!assetsDir.empty())
        Engine::Paths::SetAssetData(assetsDir);
    if (!dataDir.empty())
        Engine::Paths::SetPersistentData(dataDir);
    if (seed)
        Engine::Random::SeedProcess(*seed);
}

bool ProgramOptions::FindAssets(std::string& error) const {
    const std::filesystem::path& folder = Engine::Paths::AssetData();
    std::error_code ignored;
    // The overload with an error code turns a missing or unreadable folder into false instead of
    // an exception, and so into the message below.
    if (std::filesystem::is_directory(folder / "Resources", ignored))
        return true;
    error = assetsDir.empty()
                ? "cannot find the game's assets: looked in " + folder.string() +
                      " (they are searched in ../share/games/viredodeza beside the program, next to"
                      " the program, one folder up, then in the current folder); give --assets DIR"
                      " with the assets/ folder of the source tree"
                : "--assets " + assetsDir +
                      " holds no game assets (no Resources/ folder in it); give --assets DIR with"
                      " the assets/ folder of the source tree";
    return false;
}

std::optional<int> ParseSubcommandArguments(CLI::App& cli,
                                            const std::vector<std::string>& arguments) {
    // For example, --seconds 5 is passed as "5", "--seconds".
    std::vector<std::string> reversed(arguments.rbegin(),
                                      arguments.rend());  // CLI11 parses from the back
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return UsageExit(cli, error);
    }
    return std::nullopt;
}

int UsageExit(CLI::App& cli, const CLI::ParseError& error) {
    constexpr int kUsage = 2;
    // CLI11 has a separate code for each kind of error, such as 105 for a failed validation; all
    // except 0 become 2. The call to exit also prints the message, so it must run just once.
    return cli.exit(error) == 0 ? 0 : kUsage;
}

CLI::Validator AtLeast(double minimum) {
    std::ostringstream limit;
    // A stream writes 1 as "1", where std::to_string would give "1.000000".
    limit << minimum;
    return CLI::Validator(
        [minimum, limit = limit.str()](std::string& text) -> std::string {
            double value = 0;
            if (!CLI::detail::lexical_cast(text, value))
                return "\"" + text + "\" is not a number";
            // Written as a negation so that NaN, which fails every comparison, is refused as well.
            if (!(value >= minimum))
                return "must be at least " + limit + ", not " + text;
            return {};
        },
        ">= " + limit.str());
}

CLI::Validator WholeNumber(std::uint64_t minimum, std::uint64_t maximum) {
    const std::string range = std::to_string(minimum) + " to " + std::to_string(maximum);
    return CLI::Validator(
        [minimum, maximum, range](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // Reading into an unsigned type takes no sign or leading space, and a number too long
            // for 64 bits comes back as an error. Comparing stop with end catches leftovers, as in
            // "12x" or "1.5", where reading ends early without an error.
            if (text.empty() || error != std::errc() || stop != end || value < minimum ||
                value > maximum)
                return "must be a whole number from " + range + ", not \"" + text + "\"";
            return {};
        },
        range);
}

}  // namespace App
