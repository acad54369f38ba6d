#pragma once
#include <optional>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "platform/Json.h"

// The JSON form of the adventure records' brick colours per figure, which may be missing (null).
// A missing key leaves `out` alone; null makes it missing; anything but an array of objects with
// an "indexes" array is the wrong type, named in `error`.
namespace PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureStateJson {

Engine::Json FromIndexData(const std::optional<std::vector<IndexData>>& values);

bool ReadIndexData(const Engine::Json& object, const char* key,
                   std::optional<std::vector<IndexData>>& out, std::string& error);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureStateJson
