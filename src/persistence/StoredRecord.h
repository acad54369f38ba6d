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

}  // namespace PuzzleGame::StoredRecord
