#pragma once
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace App {

// `viredodeza simulate --games N --seed S [--policy random|greedy|search] [--beam B] [--json]
// [--no-save]`: a bot plays classic games headless through the real game and the statistics are
// printed. Without
// --data-dir the games are kept in a fresh folder that is removed afterwards, so a player's
// own saved game is never touched. Exit codes: 0 done, 1 a problem, 2 bad usage.
int RunSimulateCommand(const std::vector<std::string>& arguments, ProgramOptions options);

}  // namespace App
