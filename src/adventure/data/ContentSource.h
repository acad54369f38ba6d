#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "platform/Json.h"

namespace PuzzleGame {

// A pack source that cannot be turned into records; the message names the pack and the field.
class ContentSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One pack and its levels, as the game reads them.
struct PackContent {
    PackData pack;
    std::vector<LevelData> levels;
};

// The readable form of a pack that content/packs/ holds (docs/content.md): the picture and each
// level's board as text rows, top row first, one letter per cell ("ROYLGTSBIVPNA" are the
// theme's brick colours 0 to 12; "." a hole in a picture and an empty board cell; "0" a
// picture tile that stays blank); quests as {"score": N} or {"collect": "R", "count": N}.
// A source may also list reissues: the same picture under a new key with new levels, each
// board mirrored and its colours turned along the dealt colours.
namespace ContentSource {

// The colour letters, index = the theme's brick colour index.
inline constexpr const char* kColourLetters = "ROYLGTSBIVPNA";

// The pack and every reissue of it, in source order. Throws ContentSourceError.
std::vector<PackContent> ReadPack(const Engine::Json& source);

}  // namespace ContentSource
}  // namespace PuzzleGame
