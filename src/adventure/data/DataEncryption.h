#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/data/DataFileError.h"
#include "adventure/data/RecordJson.h"
#include "platform/Json.h"

namespace PuzzleGame {

// The encrypted data files: one record as compact UTF-8 JSON, encrypted with AES-256 in ECB
// mode with PKCS7 padding. No header, no version: a file is exactly the ciphertext.
class DataEncryption {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The 32-byte key, resolved once per process (see DataKey::ResolveKey); throws
    // std::runtime_error when a key setting is unusable.
    static const std::string& KeyBytes();
    // The built-in key text.
    static std::string GenerateKey();

    // Writes to a temporary file beside `filePath` and renames it over the target, so a failed
    // write leaves the old file as it was. Throws DataFileError.
    template <class Record>
    static void EncryptObjectToJsonFile(const Record& data, const std::filesystem::path& filePath) {
        WriteJsonFile(ToJson(data), filePath, KeyBytesFor(filePath));
    }

    // None when no file exists at `filePath`; throws DataFileError for a file that cannot be
    // read, decrypted or parsed as a `Record`.
    template <class Record>
    static std::optional<Record> DecryptJsonFromFile(const std::filesystem::path& filePath) {
        std::optional<Engine::Json> json = ReadJsonFile(filePath, KeyBytesFor(filePath));
        if (!json)
            return std::nullopt;
        Record record;
        try {
            FromJson(*json, record);
        } catch (const RecordFormatError& error) {
            throw DataFileError(filePath, std::string("not a valid record: ") + error.what());
        }
        return record;
    }

    // The JSON document a data file's bytes hold; throws std::runtime_error with the reason.
    static Engine::Json DecryptDocument(std::string_view ciphertext, std::string_view key);

    // The document layer under the two file routines above, with an explicit key.
    static void WriteJsonFile(const Engine::Json& document, const std::filesystem::path& filePath,
                              std::string_view key);
    static std::optional<Engine::Json> ReadJsonFile(const std::filesystem::path& filePath,
                                                    std::string_view key);

    // Base64 of the encrypted UTF-8 bytes of `text`.
    static std::string EncryptString(std::string_view text);
    // Empty text for empty input; none, with a log line, for input that is not the Base64 of
    // something this key encrypted.
    static std::optional<std::string> DecryptString(std::string_view text);
    static Bytes EncryptBytes(const Bytes& bytes);
    static std::optional<Bytes> DecryptBytes(const Bytes& bytes);

private:
    // KeyBytes(), with a key setting's fault reported against the file being handled.
    static const std::string& KeyBytesFor(const std::filesystem::path& filePath);
};

}  // namespace PuzzleGame
