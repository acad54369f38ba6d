#pragma once
#include <string>
#include <vector>

namespace App {

// `viredodeza datafile encrypt|decrypt|validate …`: parses the arguments that follow "datafile"
// and runs the command. Exit codes: 0 all good, 1 a problem found, 2 bad usage.
int RunDatafileCommand(const std::vector<std::string>& arguments);

}  // namespace App
