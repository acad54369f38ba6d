/*
 * Converts a state's numbers, strings, lists and quests to JSON and back. The writers turn a
 * missing list into null, so the readers can tell it from an empty one. Integer and flag fields go
 * through ReadScalar, where null changes nothing; strings and lists go through ReadNullable, where
 * null empties the target. Either way the value is checked before the target is assigned, so a
 * reader that fails leaves its target as it was.
 */
#include "core/state/StateJson.h"

#include <cstdint>

namespace PuzzleGame::Gameplay::StateJson {
namespace {

bool IsInt32(const Engine::Json& value) {
    if (!value.is_number_integer())
        return false;
    const std::int64_t number = value.get<std::int64_t>();
    // Unsigned values are compared as unsigned: 18446744073709551615 would turn into -1 as a
    // signed 64-bit number and pass the signed range test.
    return value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT32_MAX
                                      : number >= INT32_MIN && number <= INT32_MAX;
}

// An absent or null key leaves `out` as it is; a value of another type is an error.
template <class T, class Accepts>
bool ReadScalar(const Engine::Json& object, const char* key, T& out, std::string& error,
                Accepts accepts) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    // The check has to come before get, which would quietly turn 2.5 into 2 for an int.
    if (!accepts(*it))
        return WrongType(key, error);
    out = it->get<T>();
    return true;
}

// A list of numbers, each of which `accepts`; absent and null as ReadNullable.
template <class T, class Accepts>
bool ReadNumbers(const Engine::Json& object, const char* key, std::optional<std::vector<T>>& out,
                 std::string& error, Accepts accepts) {
    return ReadNullable(object, key, out, error, [&out, &accepts](const Engine::Json& value) {
        if (!value.is_array())
            return false;
        // Elements gather in a local list, so a bad one halfway, as in [1, "x"], leaves `out`
        // untouched. An empty array gives a present but empty list.
        std::vector<T> values;
        values.reserve(value.size());
        for (const Engine::Json& element : value) {
            if (!accepts(element))
                return false;
            values.push_back(element.get<T>());
        }
        out = std::move(values);
        return true;
    });
}

}  // namespace

bool WrongType(const char* key, std::string& error) {
    error = std::string("\"") + key + "\" has the wrong type";
    return false;
}

bool Read(const Engine::Json& object, const char* key, int& out, std::string& error) {
    return ReadScalar(object, key, out, error, IsInt32);
}

bool Read(const Engine::Json& object, const char* key, std::int64_t& out, std::string& error) {
    return ReadScalar(object, key, out, error, [](const Engine::Json& value) {
        // Signed values fit by their type; only an unsigned one can be too large, from
        // 9223372036854775808 on.
        return value.is_number_integer() &&
               !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX);
    });
}

bool Read(const Engine::Json& object, const char* key, bool& out, std::string& error) {
    return ReadScalar(object, key, out, error,
                      [](const Engine::Json& value) { return value.is_boolean(); });
}

bool Read(const Engine::Json& object, const char* key, std::optional<std::string>& out,
          std::string& error) {
    return ReadNullable(object, key, out, error, [&out](const Engine::Json& value) {
        if (!value.is_string())
            return false;
        out = value.get<std::string>();
        return true;
    });
}

Engine::Json FromArray(const std::optional<std::vector<int>>& array) {
    return array ? Engine::Json(*array) : Engine::Json(nullptr);
}

Engine::Json FromFloats(const std::vector<float>& values) {
    Engine::Json array = Engine::Json::array();
    // Every finite float fits a double exactly, so ReadFloats can narrow it back to the same
    // value.
    for (float value : values)
        array.push_back(static_cast<double>(value));
    return array;
}

Engine::Json FromFloats(const std::optional<std::vector<float>>& values) {
    return values ? FromFloats(*values) : Engine::Json(nullptr);
}

Engine::Json FromQuests(const QuestList& quests) {
    if (!quests)
        return nullptr;
    // Starting from an explicit array makes an empty quest list come out as [] and not as null.
    Engine::Json list = Engine::Json::array();
    for (const QuestData& quest : *quests) {
        list.push_back({{"targetIndex", quest.targetIndex}, {"requireCount", quest.requireCount}});
    }
    return list;
}

bool ReadArray(const Engine::Json& object, const char* key, std::optional<std::vector<int>>& out,
               std::string& error) {
    return ReadNumbers(object, key, out, error, IsInt32);
}

bool ReadFloats(const Engine::Json& object, const char* key, std::optional<std::vector<float>>& out,
                std::string& error) {
    return ReadNumbers(object, key, out, error,
                       [](const Engine::Json& value) { return value.is_number(); });
}

bool ReadQuests(const Engine::Json& object, const char* key, QuestList& out, std::string& error) {
    return ReadNullable(object, key, out, error, [&out, &error](const Engine::Json& value) {
        if (!value.is_array())
            return false;
        // A new vector replaces the old one, so snapshots that share the former list keep their
        // quests.
        auto quests = std::make_shared<std::vector<QuestData>>();
        for (const Engine::Json& entry : value) {
            QuestData quest;
            // A key missing from an entry leaves that field 0. When a nested Read fails, the key
            // it put in `error` is overwritten by ReadNullable with the list's own key.
            if (!entry.is_object() || !Read(entry, "targetIndex", quest.targetIndex, error) ||
                !Read(entry, "requireCount", quest.requireCount, error)) {
                return false;
            }
            quests->push_back(quest);
        }
        out = std::move(quests);
        return true;
    });
}

}  // namespace PuzzleGame::Gameplay::StateJson
