#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace PuzzleGame {

// The designers' window into the binary content: what `viredodeza datafile` runs. Each
// command writes its results to `out`, its errors to `err`, and returns the exit code.
namespace DataFileTool {

inline constexpr int EXIT_GOOD = 0;
inline constexpr int EXIT_PROBLEM = 1;
inline constexpr int EXIT_USAGE = 2;

enum class RecordKind { Level, Pack };

// "level" or "pack".
std::optional<RecordKind> RecordKindFrom(std::string_view name);

// Reads a JSON record of `kind` and writes it as a data file (in the form the editor writes:
// unknown keys dropped, a level's LevelQuestType added).
int Encrypt(const std::filesystem::path& input, const std::filesystem::path& output,
            RecordKind kind, std::ostream& out, std::ostream& err);
// Prints the decrypted JSON as stored, or, with a kind, as that record reads it.
int Decrypt(const std::filesystem::path& input, std::optional<RecordKind> kind, std::ostream& out,
            std::ostream& err);
// Turns every pack source (*.json) of `sourceFolder` into the pack and level files of
// `assetFolder` (docs/content.md); a source with a fault writes nothing.
int Generate(const std::filesystem::path& sourceFolder, const std::filesystem::path& assetFolder,
             std::ostream& out, std::ostream& err);
// Checks the asset folder's pack periods and every pack and level file in it, and prints one
// line per file.
int Validate(const std::filesystem::path& assetFolder, std::ostream& out, std::ostream& err);

}  // namespace DataFileTool
}  // namespace PuzzleGame
