#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace App {

// `viredodeza crosspromo session|request|download|event --url URL --key K --user U …`: sends one
// request of the house-ad protocol and prints the parsed reply, or the protocol's error text.
// Exit codes: 0 answered, 1 the request failed, 2 bad usage.
int RunCrossPromoCommand(const std::vector<std::string>& arguments, ProgramOptions options);
// The same, writing to the given streams.
int RunCrossPromoCommand(const std::vector<std::string>& arguments, std::ostream& out,
                         std::ostream& err);

}  // namespace App
