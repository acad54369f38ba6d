#include "adventure/state/AdventureStateJson.h"

#include "classic/state/ClassicStateJson.h"
#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureStateJson {

Engine::Json FromFloats(const std::optional<std::vector<float>>& values) {
    return values ? ClassicStateJson::FromFloats(*values) : Engine::Json(nullptr);
}

Engine::Json FromIndexData(const std::optional<std::vector<IndexData>>& values) {
    if (!values)
        return nullptr;
    Engine::Json list = Engine::Json::array();
    for (const IndexData& data : *values)
        list.push_back(Engine::Json{{"indexes", data.indexes}});
    return list;
}

bool ReadFloats(const Engine::Json& object, const char* key, std::optional<std::vector<float>>& out,
                std::string& error) {
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    std::vector<float> values;
    if (!ClassicStateJson::ReadFloats(object, key, values, error))
        return false;
    out = std::move(values);
    return true;
}

bool ReadIndexData(const Engine::Json& object, const char* key,
                   std::optional<std::vector<IndexData>>& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    auto wrongType = [&] {
        error = std::string("\"") + key + "\" has the wrong type";
        return false;
    };
    if (!it->is_array())
        return wrongType();
    std::vector<IndexData> values;
    for (const Engine::Json& entry : *it) {
        if (!entry.is_object())
            return wrongType();
        std::optional<std::vector<int>> indexes = std::vector<int>{};
        if (!StateJson::ReadArray(entry, "indexes", indexes, error))
            return wrongType();
        values.push_back({indexes.value_or(std::vector<int>{})});
    }
    out = std::move(values);
    return true;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureStateJson
