#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// A random 128-bit number in hex, made once per install and kept in `file`, so it survives
// restarts but not a fresh data folder. A file that does not hold such a number is replaced
// (with a warning naming `what`); when the file cannot be written the number lasts for this run
// and `stored`, when given, is set to false.
std::string ReadOrMakeInstallId(const std::filesystem::path& file, const std::string& what,
                                bool* stored = nullptr);

}  // namespace Engine
