#pragma once
#include <optional>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "platform/Json.h"

// The JSON forms of the adventure records' tray lists, which may be missing (null). A missing
// key leaves `out` alone; null makes it missing; anything but an array of the element type is
// the wrong type, named in `error`.
namespace PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureStateJson {

Engine::Json FromFloats(const std::optional<std::vector<float>>& values);
Engine::Json FromIndexData(const std::optional<std::vector<IndexData>>& values);

bool ReadFloats(const Engine::Json& object, const char* key, std::optional<std::vector<float>>& out,
                std::string& error);
bool ReadIndexData(const Engine::Json& object, const char* key,
                   std::optional<std::vector<IndexData>>& out, std::string& error);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureStateJson
