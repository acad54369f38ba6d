/*
 * Copies single fields of a JSON object into typed variables, checking kind and range before it
 * writes. Find turns a missing key and a null into the same null pointer, which the readers take
 * as success, so the caller's default stays. Both integer overloads share ReadInteger.
 */
#include "persistence/JsonFields.h"

#include <limits>

namespace PuzzleGame::JsonFields {
namespace {

// The pointer refers into `object`, so it is good only while that object lives unchanged.
const Engine::Json* Find(const Engine::Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

template <class Int>
bool ReadInteger(const Engine::Json& object, const char* key, Int& out) {
    const Engine::Json* value = Find(object, key);
    if (!value)
        return true;
    // Unsigned is tested first because is_number_integer is true for it as well, and a value above
    // the int64 maximum would turn negative in the second branch. For an int32 field, 3000000000
    // exceeds 2147483647 and is refused here.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            return false;
        out = static_cast<Int>(number);
        return true;
    }
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) {
            return false;
        }
        out = static_cast<Int>(number);
        return true;
    }
    // A number written as 3.0 ends here too, since it is held as floating point.
    return false;
}

}  // namespace

bool Read(const Engine::Json& object, const char* key, bool& out) {
    const Engine::Json* value = Find(object, key);
    if (!value)
        return true;
    if (!value->is_boolean())
        return false;
    out = value->get<bool>();
    return true;
}

bool Read(const Engine::Json& object, const char* key, std::int32_t& out) {
    return ReadInteger(object, key, out);
}

bool Read(const Engine::Json& object, const char* key, std::int64_t& out) {
    return ReadInteger(object, key, out);
}

bool Read(const Engine::Json& object, const char* key, float& out) {
    const Engine::Json* value = Find(object, key);
    if (!value)
        return true;
    if (!value->is_number())
        return false;
    const double number = value->get<double>();
    if (number < -std::numeric_limits<float>::max() || number > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool Read(const Engine::Json& object, const char* key, std::string& out) {
    const Engine::Json* value = Find(object, key);
    if (!value)
        return true;
    if (!value->is_string())
        return false;
    out = value->get<std::string>();
    return true;
}

}  // namespace PuzzleGame::JsonFields
