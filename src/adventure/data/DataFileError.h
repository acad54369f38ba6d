#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace PuzzleGame {

// A data file that could not be read or written: what() is "<file>: <reason>", and the two
// parts stay available so the game, the editor and the command line can word it their way.
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::filesystem::path file, std::string reason)
        : std::runtime_error(file.string() + ": " + reason),
          file_(std::move(file)),
          reason_(std::move(reason)) {}

    const std::filesystem::path& File() const { return file_; }
    const std::string& Reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

}  // namespace PuzzleGame
