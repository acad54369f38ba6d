#pragma once
#include <filesystem>
#include <optional>

#include "adventure/data/DataEncryption.h"
#include "platform/Log.h"

namespace PuzzleGame {

// The entry point for pack and level files: the editor saves, the game and the editor load.
class DataFileController {
public:
    // Throws DataFileError; the file at `filePath` is then left as it was.
    template <class Record>
    static void SaveFile(const std::filesystem::path& filePath, const Record& data) {
        Engine::Debug::Log("System: Anyway saved!");
        DataEncryption::EncryptObjectToJsonFile(data, filePath);
    }

    // None when the file does not exist; throws DataFileError when it cannot be read,
    // decrypted or parsed.
    template <class Record>
    static std::optional<Record> LoadFile(const std::filesystem::path& filePath) {
        Engine::Debug::Log("System: Anyway loaded!");
        return DataEncryption::DecryptJsonFromFile<Record>(filePath);
    }
};

}  // namespace PuzzleGame
