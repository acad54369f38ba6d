/*
 * Converts the optional list of per-figure brick indexes to JSON and back for the adventure state
 * and its snapshots, keeping a missing list (null) apart from an empty one.
 */
#include "adventure/state/AdventureStateJson.h"

#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureStateJson {

// Two figures with the indexes 1, 2 and 3 become [{"indexes": [1, 2]}, {"indexes": [3]}].
Engine::Json FromIndexData(const std::optional<std::vector<IndexData>>& values) {
    if (!values)
        return nullptr;
    Engine::Json list = Engine::Json::array();
    for (const IndexData& data : *values)
        list.push_back(Engine::Json{{"indexes", data.indexes}});
    return list;
}

bool ReadIndexData(const Engine::Json& object, const char* key,
                   std::optional<std::vector<IndexData>>& out, std::string& error) {
    return StateJson::ReadNullable(object, key, out, error, [&](const Engine::Json& value) {
        if (!value.is_array())
            return false;
        // Entries collect in a local list that replaces out only once all have passed, so a bad
        // entry does not leave half a list behind.
        std::vector<IndexData> values;
        for (const Engine::Json& entry : value) {
            std::optional<std::vector<int>> indexes = std::vector<int>{};
            if (!entry.is_object() || !StateJson::ReadArray(entry, "indexes", indexes, error))
                return false;
            // A list that was read as missing is stored as an empty one.
            values.push_back({indexes.value_or(std::vector<int>{})});
        }
        out = std::move(values);
        return true;
    });
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureStateJson
