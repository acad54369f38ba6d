/*
 * Reads stored JSON records and sets aside the text of those that cannot be used. Read gets a
 * reason from ReadOrExplain, where an empty string means success; any other reason goes to
 * KeepRefused, which picks a key through BackupKeyFor and writes the copy.
 */
#include "persistence/StoredRecord.h"

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace PuzzleGame::StoredRecord {
namespace {

// Why the text cannot be read; empty when it was read.
std::string ReadOrExplain(
    const std::string& text,
    const std::function<bool(const Engine::Json&, std::string& error)>& read) {
    std::string parseError;
    const std::optional<Engine::Json> json = Engine::ParseJson(text, &parseError);
    if (!json)
        return "not valid JSON: " + parseError;
    if (!json->is_object())
        return "not a JSON object";
    std::string fieldError;
    // A refusal without a message still needs a non-empty reason, or Read would take it for
    // success.
    if (!read(*json, fieldError))
        return fieldError.empty() ? "a field has the wrong type" : fieldError;
    return {};
}

// The first backup key that is free or already holds this very text.
std::string BackupKeyFor(const std::string& key, const std::string& text) {
    const std::string base = key + kCorruptSuffix;
    std::string candidate = base;
    // Tries ".corrupt", then ".corrupt.2", ".corrupt.3" and so on. Reusing a key that holds the
    // same text keeps a record refused at every start from piling up copies.
    for (int n = 2;; ++n) {
        if (!Engine::PlayerPrefs::HasKey(candidate) ||
            Engine::PlayerPrefs::GetString(candidate) == text) {
            return candidate;
        }
        candidate = base + "." + std::to_string(n);
    }
}

}  // namespace

bool KeepRefused(const std::string& key, const std::string& text, const std::string& reason) {
    const std::string backup = BackupKeyFor(key, text);
    if (!Engine::PlayerPrefs::SetString(backup, text)) {
        Engine::Debug::LogError("System: The stored '" + key + "' cannot be read (" + reason +
                                ") and could not be kept as '" + backup +
                                "'; it is left in place and a fresh one is used for now.");
        return false;
    }
    Engine::Debug::LogError("System: The stored '" + key + "' cannot be read (" + reason +
                            "); it is kept as '" + backup + "' and a fresh one is used.");
    return true;
}

bool Read(const std::string& key, const std::string& text,
          const std::function<bool(const Engine::Json&, std::string& error)>& read) {
    const std::string reason = ReadOrExplain(text, read);
    if (reason.empty())
        return true;
    // The key is deleted only once the copy has been stored; the other order could lose the text
    // if the write failed.
    if (KeepRefused(key, text, reason))
        Engine::PlayerPrefs::DeleteKey(key);
    return false;
}

}  // namespace PuzzleGame::StoredRecord
