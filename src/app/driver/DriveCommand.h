#pragma once
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace App {

// `viredodeza drive`: the automation driver on standard input and output. Exit 0 at the end of
// input or after "quit"; 1 when it cannot present the game; 2 for bad usage.
int RunDriveCommand(const std::vector<std::string>& arguments, ProgramOptions options);

}  // namespace App
