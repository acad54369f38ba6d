#pragma once
#include <CLI/CLI.hpp>
#include <string>

#include "classic/simulation/BotPolicy.h"

namespace App {

// The options that choose how a bot plays, the same for every command that runs one: --policy
// and the search bot's --beam.
void AddBotOptions(CLI::App& cli, std::string& policy,
                   PuzzleGame::Gameplay::PuzzleViredOdeza::SearchOptions& search);

}  // namespace App
