#include "core/state/StateJson.h"

#include <cstdint>

namespace PuzzleGame::Gameplay::StateJson {
namespace {

bool WrongType(const char* key, std::string& error) {
    error = std::string("\"") + key + "\" has the wrong type";
    return false;
}

bool IsInt32(const Engine::Json& value) {
    if (!value.is_number_integer())
        return false;
    const std::int64_t number = value.get<std::int64_t>();
    return value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT32_MAX
                                      : number >= INT32_MIN && number <= INT32_MAX;
}

}  // namespace

bool Read(const Engine::Json& object, const char* key, int& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!IsInt32(*it))
        return WrongType(key, error);
    out = it->get<int>();
    return true;
}

bool Read(const Engine::Json& object, const char* key, std::int64_t& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_number_integer() ||
        (it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX)) {
        return WrongType(key, error);
    }
    out = it->get<std::int64_t>();
    return true;
}

bool Read(const Engine::Json& object, const char* key, bool& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_boolean())
        return WrongType(key, error);
    out = it->get<bool>();
    return true;
}

bool Read(const Engine::Json& object, const char* key, std::optional<std::string>& out,
          std::string& error) {
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_string())
        return WrongType(key, error);
    out = it->get<std::string>();
    return true;
}

Engine::Json FromArray(const std::optional<std::vector<int>>& array) {
    return array ? Engine::Json(*array) : Engine::Json(nullptr);
}

Engine::Json FromQuests(const QuestList& quests) {
    if (!quests)
        return nullptr;
    Engine::Json list = Engine::Json::array();
    for (const QuestData& quest : *quests) {
        list.push_back({{"targetIndex", quest.targetIndex}, {"requireCount", quest.requireCount}});
    }
    return list;
}

bool ReadArray(const Engine::Json& object, const char* key, std::optional<std::vector<int>>& out,
               std::string& error) {
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_array())
        return WrongType(key, error);
    std::vector<int> values;
    for (const Engine::Json& value : *it) {
        if (!IsInt32(value))
            return WrongType(key, error);
        values.push_back(value.get<int>());
    }
    out = std::move(values);
    return true;
}

bool ReadQuests(const Engine::Json& object, const char* key, QuestList& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_array())
        return WrongType(key, error);
    auto quests = std::make_shared<std::vector<QuestData>>();
    for (const Engine::Json& entry : *it) {
        QuestData quest;
        if (!entry.is_object() || !Read(entry, "targetIndex", quest.targetIndex, error) ||
            !Read(entry, "requireCount", quest.requireCount, error)) {
            return WrongType(key, error);
        }
        quests->push_back(quest);
    }
    out = std::move(quests);
    return true;
}

}  // namespace PuzzleGame::Gameplay::StateJson
