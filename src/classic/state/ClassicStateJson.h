#pragma once
#include <string>
#include <vector>

#include "platform/Json.h"

// The classic records' tray arrays, which are never missing: a missing key or null leaves `out`
// alone; anything but an array of the element type is the wrong type, named in `error`.
namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicStateJson {

bool ReadInts(const Engine::Json& object, const char* key, std::vector<int>& out,
              std::string& error);
bool ReadFloats(const Engine::Json& object, const char* key, std::vector<float>& out,
                std::string& error);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicStateJson
