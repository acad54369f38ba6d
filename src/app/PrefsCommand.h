#pragma once
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace App {

// `viredodeza prefs list|get KEY|set KEY VALUE|delete KEY|export` over the preference store of
// the data folder (--data-dir is accepted after the subcommand too). Exit codes: 0 done, 1 the key
// is absent or the store failed, 2 bad usage.
int RunPrefsCommand(const std::vector<std::string>& arguments, ProgramOptions options);

}  // namespace App
