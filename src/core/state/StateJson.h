#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/QuestData.h"
#include "platform/Json.h"

// The JSON forms shared by game states and their snapshots: arrays that may be null, and the
// quest list. Readers return false and name the key when a value has the wrong type.
namespace PuzzleGame::Gameplay::StateJson {

Engine::Json FromArray(const std::optional<std::vector<int>>& array);
// Written as doubles, the way the stored records have always held them.
Engine::Json FromFloats(const std::vector<float>& values);
Engine::Json FromFloats(const std::optional<std::vector<float>>& values);
Engine::Json FromQuests(const QuestList& quests);

// Names the key of a value of the wrong type in `error`; false.
bool WrongType(const char* key, std::string& error);

// An absent key leaves `out` as it is, a null one empties it; `parse` reads any other value into
// `out` and says whether it was of the right type, else the key is named in `error`.
template <class Nullable, class Parse>
bool ReadNullable(const Engine::Json& object, const char* key, Nullable& out, std::string& error,
                  Parse parse) {
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    return parse(*it) || WrongType(key, error);
}

// A missing key leaves `out` alone; null makes it null.
bool ReadArray(const Engine::Json& object, const char* key, std::optional<std::vector<int>>& out,
               std::string& error);
bool ReadFloats(const Engine::Json& object, const char* key, std::optional<std::vector<float>>& out,
                std::string& error);
bool ReadQuests(const Engine::Json& object, const char* key, QuestList& out, std::string& error);

// Typed fields: a missing key or null leaves `out` alone; a number where a flag belongs, a
// fraction where a count belongs or a count beyond 32 bits is the wrong type.
bool Read(const Engine::Json& object, const char* key, int& out, std::string& error);
bool Read(const Engine::Json& object, const char* key, std::int64_t& out, std::string& error);
bool Read(const Engine::Json& object, const char* key, bool& out, std::string& error);
// A string field may also be null, which makes it none.
bool Read(const Engine::Json& object, const char* key, std::optional<std::string>& out,
          std::string& error);

}  // namespace PuzzleGame::Gameplay::StateJson
