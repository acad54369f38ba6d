#pragma once
#include <stdexcept>

#include "adventure/data/MapRecords.h"
#include "platform/Json.h"

namespace PuzzleGame {

// A JSON document that does not have the shape of the record read from it.
class RecordFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keys are the field names; a level also carries its derived "LevelQuestType" as an integer.
Engine::Json ToJson(const QuestData& quest);
Engine::Json ToJson(const LevelData& level);
Engine::Json ToJson(const PackData& pack);
Engine::Json ToJson(const IndexData& indexes);

// Fields are matched by key: unknown keys are skipped, missing or null keys keep the record's
// defaults, and a value of the wrong type throws RecordFormatError naming the key.
void FromJson(const Engine::Json& json, QuestData& quest);
void FromJson(const Engine::Json& json, LevelData& level);
void FromJson(const Engine::Json& json, PackData& pack);
void FromJson(const Engine::Json& json, IndexData& indexes);

}  // namespace PuzzleGame
