#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Where a command takes a secret (an SDK or API key) from. On the command line it shows in
// `ps` to every user of the machine, so the environment variable or a file readable by its owner
// alone is the better place; the command line stays for trying things by hand.
struct SecretSource {
    std::string commandLine;          // the option's value, empty when not given
    std::filesystem::path file;       // a file holding it, empty when not given
    const char* environmentVariable;  // read when neither is given
};

// The secret: the command line's, else the file's first line (without its line end), else the
// environment variable's. Nullopt when none gives one, or (with `error` saying why) when both the
// command line and a file are given, the file cannot be read or holds an empty first line.
std::optional<std::string> ResolveSecret(const SecretSource& source, std::string* error);

}  // namespace Engine
