#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace AdventureTests {

// The small set of adventure content the tests read: the pack "Meadow" as JSON records, and
// one level encrypted with the built-in key.
inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(VIREDODEZA_ADVENTURE_FIXTURES) / name;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace AdventureTests
