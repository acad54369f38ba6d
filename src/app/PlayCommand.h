#pragma once
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace App {

// `viredodeza play`: the game in its window until the window is closed. Exit 0 when closed,
// 1 when the window or the game cannot start, 2 for bad usage.
int RunPlayCommand(const std::vector<std::string>& arguments, ProgramOptions options);

}  // namespace App
