#pragma once
#include <cstdint>
#include <string>

#include "platform/Json.h"

namespace PuzzleGame::JsonFields {

// Strict readers for stored records. Each leaves `out` alone and returns true when the key is
// absent or null; returns false, leaving `out` alone, when the value has the wrong type (a text
// where a number belongs, a fraction or an out-of-range number for an integer field, ...).
bool Read(const Engine::Json& object, const char* key, bool& out);
bool Read(const Engine::Json& object, const char* key, std::int32_t& out);
bool Read(const Engine::Json& object, const char* key, std::int64_t& out);
bool Read(const Engine::Json& object, const char* key, float& out);
bool Read(const Engine::Json& object, const char* key, std::string& out);

}  // namespace PuzzleGame::JsonFields
