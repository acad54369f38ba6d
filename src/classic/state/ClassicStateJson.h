#pragma once
#include <string>
#include <vector>

#include "platform/Json.h"

// The JSON forms of the classic records' tray arrays. A missing key or null leaves `out`
// alone; anything but an array of the element type is the wrong type, named in `error`.
namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicStateJson {

Engine::Json FromFloats(const std::vector<float>& values);

bool ReadInts(const Engine::Json& object, const char* key, std::vector<int>& out,
              std::string& error);
bool ReadFloats(const Engine::Json& object, const char* key, std::vector<float>& out,
                std::string& error);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicStateJson
