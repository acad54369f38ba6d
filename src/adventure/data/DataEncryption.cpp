/*
 * Carries JSON documents, strings and byte vectors to AES ciphertext and back, under one key that
 * the whole process shares. A document is serialised, encrypted in memory and then written
 * atomically; reading runs the same path backwards through DecryptDocument. The file routines
 * throw, adding the path to whatever reason a lower layer gives, while DecryptString and
 * DecryptBytes log a warning and return none.
 */
#include "adventure/data/DataEncryption.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "adventure/data/AesEcbCipher.h"
#include "adventure/data/DataKey.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace PuzzleGame {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// An unset variable comes back from getenv as a null pointer, which a string_view cannot be built
// from, so it is turned into an empty optional first.
std::string KeyFromSettings() {
    const char* environment = std::getenv(DataKey::ENVIRONMENT_VARIABLE);
    const std::optional<std::string> asset =
        Engine::Resources::LoadText(DataKey::CONFIG_ASSET_NAME);
    return DataKey::ResolveKey(
        environment ? std::optional<std::string_view>(environment) : std::nullopt, asset);
}

// ToText and ToBytes keep all 256 byte values: 0xEF becomes a char of -17 where char is signed,
// and turns back into 0xEF.
std::string ToText(const DataEncryption::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

DataEncryption::Bytes ToBytes(std::string_view text) {
    return DataEncryption::Bytes(text.begin(), text.end());
}

}  // namespace

// The static is filled on the first call and later changes to the settings have no effect. If
// KeyFromSettings throws, the static stays uninitialised and the next call tries again.
const std::string& DataEncryption::KeyBytes() {
    static const std::string key = KeyFromSettings();
    return key;
}

std::string DataEncryption::GenerateKey() {
    return DataKey::GenerateKey();
}

const std::string& DataEncryption::KeyBytesFor(const std::filesystem::path& filePath) {
    try {
        return KeyBytes();
    } catch (const std::runtime_error& error) {
        throw DataFileError(filePath, std::string("no usable data key: ") + error.what());
    }
}

void DataEncryption::WriteJsonFile(const Engine::Json& document,
                                   const std::filesystem::path& filePath, std::string_view key) {
    // The whole ciphertext is built before the file is touched, so a cipher failure leaves the
    // target as it was.
    std::string ciphertext;
    try {
        ciphertext = AesEcbCipher::Encrypt(key, Engine::ToJsonText(document));
    } catch (const CipherError& error) {
        throw DataFileError(filePath, std::string("cannot be encrypted: ") + error.what());
    }
    std::string error;
    if (!Engine::WriteFileAtomic(filePath, ciphertext, &error))
        throw DataFileError(filePath, error);
}

// Its errors carry no path, because the bytes need not come from a file; ReadJsonFile adds the
// path.
Engine::Json DataEncryption::DecryptDocument(std::string_view ciphertext, std::string_view key) {
    std::string text;
    try {
        text = AesEcbCipher::Decrypt(key, ciphertext);
    } catch (const CipherError& error) {
        throw std::runtime_error(std::string("cannot be decrypted: ") + error.what());
    }
    // Our writer never adds a byte-order mark, but other tools may.
    std::string_view json = text;
    // The view points into text, so skipping the three mark bytes copies nothing, but text must
    // outlive the parse.
    if (json.starts_with(kUtf8ByteOrderMark))
        json.remove_prefix(kUtf8ByteOrderMark.size());
    std::string error;
    std::optional<Engine::Json> document = Engine::ParseJson(json, &error);
    if (!document)
        throw std::runtime_error("not valid JSON (" + error + ")");
    return std::move(*document);
}

std::optional<Engine::Json> DataEncryption::ReadJsonFile(const std::filesystem::path& filePath,
                                                         std::string_view key) {
    std::error_code ignored;
    if (!std::filesystem::exists(filePath, ignored))
        return std::nullopt;
    std::string error;
    const std::optional<std::string> ciphertext = Engine::ReadFileText(filePath, &error);
    if (!ciphertext)
        throw DataFileError(filePath, error);
    try {
        return DecryptDocument(*ciphertext, key);
    } catch (const std::runtime_error& reason) {
        throw DataFileError(filePath, reason.what());
    }
}

std::string DataEncryption::EncryptString(std::string_view text) {
    return Base64::Encode(AesEcbCipher::Encrypt(KeyBytes(), text));
}

std::optional<std::string> DataEncryption::DecryptString(std::string_view text) {
    // Padding makes even empty text encrypt to one 16-byte block, or 24 Base64 characters, so
    // empty input never came from EncryptString and is answered without the key.
    if (text.empty())
        return std::string();
    if (text.size() % 4 != 0) {
        Engine::Debug::Log("Convert.FromBase64String length not match");
        return std::nullopt;
    }
    try {
        // KeyBytes is called inside the try, so an unusable key setting also ends as a warning and
        // none.
        return AesEcbCipher::Decrypt(KeyBytes(), Base64::Decode(text));
    } catch (const std::runtime_error& error) {
        Engine::Debug::LogWarning(std::string("decrypt failed : ") + error.what());
        return std::nullopt;
    }
}

DataEncryption::Bytes DataEncryption::EncryptBytes(const Bytes& bytes) {
    return ToBytes(AesEcbCipher::Encrypt(KeyBytes(), ToText(bytes)));
}

// Empty input has no special case here, unlike in DecryptString; it goes to the cipher like other
// bytes.
std::optional<DataEncryption::Bytes> DataEncryption::DecryptBytes(const Bytes& bytes) {
    try {
        return ToBytes(AesEcbCipher::Decrypt(KeyBytes(), ToText(bytes)));
    } catch (const std::runtime_error& error) {
        Engine::Debug::LogWarning(std::string("decrypt failed : ") + error.what());
        return std::nullopt;
    }
}

}  // namespace PuzzleGame
