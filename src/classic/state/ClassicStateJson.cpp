#include "classic/state/ClassicStateJson.h"

#include <optional>

#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicStateJson {

Engine::Json FromFloats(const std::vector<float>& values) {
    Engine::Json array = Engine::Json::array();
    for (float value : values)
        array.push_back(static_cast<double>(value));
    return array;
}

bool ReadInts(const Engine::Json& object, const char* key, std::vector<int>& out,
              std::string& error) {
    std::optional<std::vector<int>> values = out;
    if (!StateJson::ReadArray(object, key, values, error))
        return false;
    if (values)
        out = std::move(*values);
    return true;
}

bool ReadFloats(const Engine::Json& object, const char* key, std::vector<float>& out,
                std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    auto wrongType = [&] {
        error = std::string("\"") + key + "\" has the wrong type";
        return false;
    };
    if (!it->is_array())
        return wrongType();
    std::vector<float> values;
    values.reserve(it->size());
    for (const Engine::Json& value : *it) {
        if (!value.is_number())
            return wrongType();
        values.push_back(value.get<float>());
    }
    out = std::move(values);
    return true;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicStateJson
