#pragma once
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace App {

// `viredodeza levels report ASSETS [--games N] [--policy greedy|random|search] [--beam B] [--json]
// [--plot F.svg] [--pack KEY]... [--tries-to-clear T] [--jobs J] [--check]`: a bot plays every
// level of the configured packs N times through the real adventure controller, headless, and prints
// per level the clear rate, the mean drops to clear and the mean remaining quest rate at failure.
// The plot draws the search bot's clear rate beside the policy's, played on the same seeds. With
// --check the exit code is 1 when a level was never cleared or a pack does not get harder. Exit
// codes: 0 done, 1 a problem, 2 bad usage.
int RunLevelsCommand(const std::vector<std::string>& arguments, ProgramOptions options);

}  // namespace App
