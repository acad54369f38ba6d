/*
 * Binds the bot's policy name and beam width to command-line options, so the later parse writes
 * straight into the caller's variables.
 */
#include "app/BotOptions.h"

#include <limits>

#include "app/ProgramOptions.h"

namespace App {

// Both arguments must already hold their defaults, since the help text captures them here.
void AddBotOptions(CLI::App& cli, std::string& policy,
                   PuzzleGame::Gameplay::PuzzleViredOdeza::SearchOptions& search) {
    namespace Bot = PuzzleGame::Gameplay::PuzzleViredOdeza;
    cli.add_option("--policy", policy, "how the bot chooses its moves")
        ->capture_default_str()
        ->check(CLI::IsMember(Bot::PolicyNames()));
    cli.add_option("--beam", search.beam,
                   "positions the search policy keeps after each figure of the tray (0: all)")
        ->capture_default_str()
        ->check(WholeNumber(0, std::numeric_limits<int>::max()));
}

}  // namespace App
