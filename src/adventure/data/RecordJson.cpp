/*
 * Converts quest, level, pack and index records to JSON and back. Levels and packs share
 * SaveDataToJson and SaveDataFromJson for their common fields and then add their own. The Read
 * helpers leave their target untouched when the key is absent or null, and throw through Fail when
 * the value does not fit. Fields are assigned one after another, so a record is partly filled when
 * a later field throws.
 */
#include "adventure/data/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace PuzzleGame {
namespace {

using Engine::Json;

// Never returns, so callers can go on to use a value right after a failed check. `expected`
// completes the sentence "... is not ...".
[[noreturn]] void Fail(const std::string& where, const std::string& expected) {
    throw RecordFormatError(where + " is not " + expected);
}

// Treats null like an absent key, so a null written by FloatToJson reads back as the default.
const Json* Field(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

void RequireObject(const Json& json, const std::string& where) {
    if (!json.is_object())
        Fail(where, "an object");
}

// None when the value is not a 32-bit integer.
std::optional<int> IntValue(const Json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // is_number_integer is also true for unsigned values, so those are sent to the next branch.
    // There a number above the int64 range is compared as unsigned and cannot wrap into the
    // accepted range.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax)
            return static_cast<int>(number);
    } else if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax))
            return static_cast<int>(number);
    } else if (value.is_number_float()) {
        // A whole number written with a decimal point still names an integer.
        const double number = value.get<double>();
        // 3.0 gives 3, 3.5 gives none. The range is tested before the cast because converting an
        // out-of-range double to int is undefined; NaN fails the first comparison.
        if (std::trunc(number) == number && number >= kMin && number <= kMax) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

constexpr const char* kIntegerExpected = "a 32-bit integer";

void ReadInt(const Json& object, const char* key, int& out) {
    const Json* value = Field(object, key);
    if (!value)
        return;
    const std::optional<int> number = IntValue(*value);
    if (!number)
        Fail(std::string("\"") + key + "\"", kIntegerExpected);
    out = *number;
}

void ReadFloat(const Json& object, const char* key, float& out) {
    const Json* value = Field(object, key);
    if (!value)
        return;
    const std::string where = std::string("\"") + key + "\"";
    if (!value->is_number())
        Fail(where, "a number");
    const double number = value->get<double>();
    // Written as a negated <= so that NaN, which compares false, fails too. 1e39 is a valid double
    // but above the float maximum, so it is refused.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
        Fail(where, "a finite float");
    out = static_cast<float>(number);
}

void ReadBool(const Json& object, const char* key, bool& out) {
    const Json* value = Field(object, key);
    if (!value)
        return;
    if (!value->is_boolean())
        Fail(std::string("\"") + key + "\"", "true or false");
    out = value->get<bool>();
}

void ReadString(const Json& object, const char* key, std::string& out) {
    const Json* value = Field(object, key);
    if (!value)
        return;
    if (!value->is_string())
        Fail(std::string("\"") + key + "\"", "a string");
    out = value->get<std::string>();
}

// Null means the key is absent and the caller keeps its default; an empty array is returned and
// does replace it.
const Json* ArrayField(const Json& object, const char* key) {
    const Json* value = Field(object, key);
    if (value && !value->is_array())
        Fail(std::string("\"") + key + "\"", "an array");
    return value;
}

// `where` names the array in the error: for row 2 of a grid, a bad sixth cell reads
// "mapData"[2][5].
std::vector<int> IntsFrom(const Json& array, const std::string& where) {
    std::vector<int> numbers;
    numbers.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        const std::optional<int> number = IntValue(array[i]);
        if (!number)
            Fail(where + "[" + std::to_string(i) + "]", kIntegerExpected);
        numbers.push_back(*number);
    }
    return numbers;
}

void ReadGrid(const Json& object, const char* key, MapGrid& out) {
    const Json* rows = ArrayField(object, key);
    if (!rows)
        return;
    const std::string where = std::string("\"") + key + "\"";
    // Filled aside and moved into `out` at the end, so a bad row leaves the old grid in place.
    MapGrid grid;
    grid.reserve(rows->size());
    for (std::size_t y = 0; y < rows->size(); ++y) {
        const auto rowWhere = [&] { return where + "[" + std::to_string(y) + "]"; };
        if (!(*rows)[y].is_array())
            Fail(rowWhere(), "an array");
        grid.push_back(IntsFrom((*rows)[y], rowWhere()));
        // Row 0 sets the length and is compared with itself. This keeps the grid rectangular, as
        // MapGrid promises.
        if (grid.back().size() != grid.front().size()) {
            Fail(rowWhere(),
                 "a row of " + std::to_string(grid.front().size()) + " cells like row 0");
        }
    }
    out = std::move(grid);
}

void ReadQuests(const Json& object, std::vector<QuestData>& out) {
    const Json* quests = ArrayField(object, "questData");
    if (!quests)
        return;
    std::vector<QuestData> list(quests->size());
    for (std::size_t i = 0; i < quests->size(); ++i) {
        try {
            FromJson((*quests)[i], list[i]);
        } catch (const RecordFormatError& error) {
            // Puts the quest's position before the inner message, as in "questData"[1]:
            // "targetIndex" is not a 32-bit integer.
            throw RecordFormatError("\"questData\"[" + std::to_string(i) + "]: " + error.what());
        }
    }
    out = std::move(list);
}

// The shortest text that reads back as the same float, so 0.3f is stored as 0.3 and not as
// the longer double it widens to.
Json FloatToJson(float value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value))
        return Json(nullptr);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // 0.3f widened directly would be about 0.30000001192. Parsing the short text "0.3" as a double
    // gives the double that prints as 0.3.
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return Json(shortest);
}

Json SaveDataToJson(const SaveData& data) {
    Json quests = Json::array();
    for (const QuestData& quest : data.questData)
        quests.push_back(ToJson(quest));
    return Json{{"name", data.name},
                {"width", data.width},
                {"height", data.height},
                {"mapData", data.mapData},
                {"maxHiddenCount", data.maxHiddenCount},
                {"questData", std::move(quests)}};
}

void SaveDataFromJson(const Json& json, SaveData& data) {
    RequireObject(json, "the record");
    ReadString(json, "name", data.name);
    ReadInt(json, "width", data.width);
    ReadInt(json, "height", data.height);
    ReadGrid(json, "mapData", data.mapData);
    ReadInt(json, "maxHiddenCount", data.maxHiddenCount);
    ReadQuests(json, data.questData);
}

}  // namespace

Json ToJson(const QuestData& quest) {
    return Json{{"targetIndex", quest.targetIndex}, {"requireCount", quest.requireCount}};
}

Json ToJson(const LevelData& level) {
    Json json = SaveDataToJson(level);
    json["level"] = level.level;
    json["isHardMode"] = level.isHardMode;
    json["difficulty"] = FloatToJson(level.difficulty);
    // FromJson does not read this key; LevelQuestType() works the value out again from questData.
    json["LevelQuestType"] = static_cast<int>(level.LevelQuestType());
    return json;
}

Json ToJson(const PackData& pack) {
    Json json = SaveDataToJson(pack);
    json["levelCount"] = pack.levelCount;
    return json;
}

Json ToJson(const IndexData& indexes) {
    return Json{{"indexes", indexes.indexes}};
}

void FromJson(const Json& json, QuestData& quest) {
    RequireObject(json, "a quest");
    ReadInt(json, "targetIndex", quest.targetIndex);
    ReadInt(json, "requireCount", quest.requireCount);
}

void FromJson(const Json& json, LevelData& level) {
    // Runs first because it also checks that `json` is an object before the fields below are
    // looked up.
    SaveDataFromJson(json, level);
    ReadInt(json, "level", level.level);
    ReadBool(json, "isHardMode", level.isHardMode);
    ReadFloat(json, "difficulty", level.difficulty);
}

void FromJson(const Json& json, PackData& pack) {
    SaveDataFromJson(json, pack);
    ReadInt(json, "levelCount", pack.levelCount);
}

void FromJson(const Json& json, IndexData& indexes) {
    RequireObject(json, "the record");
    if (const Json* list = ArrayField(json, "indexes"))
        indexes.indexes = IntsFrom(*list, "\"indexes\"");
}

}  // namespace PuzzleGame
