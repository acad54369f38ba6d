#pragma once
#include <functional>
#include <string>

#include "platform/Json.h"

namespace PuzzleGame::StoredRecord {

constexpr const char* kCorruptSuffix = ".corrupt";

// Reads the JSON text stored under the preference key `key` with `read`, which gets the parsed
// object and returns false, naming the field in its `error`, when a field has the wrong type.
// When the text is not a JSON object
// or `read` refuses it, the text is never lost: it is kept under key + ".corrupt" (".corrupt.2",
// ... when an earlier different text already sits there), the key itself is removed, an error
// naming both keys is logged, and false is returned so the caller starts fresh. If the text
// cannot be kept, the key stays as it is.
bool Read(const std::string& key, const std::string& text,
          const std::function<bool(const Engine::Json&, std::string& error)>& read);

// For a record that parsed but that the game cannot use (a board of the wrong size, a tray that
// does not fit): keeps `text`, the record stored under `key`, as Read does, and logs `reason`.
// The key itself is left for the caller's fresh record to replace. False when it cannot be kept.
bool KeepRefused(const std::string& key, const std::string& text, const std::string& reason);

}  // namespace PuzzleGame::StoredRecord
