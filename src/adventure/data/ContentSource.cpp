/*
 * Turns the JSON source of a level pack into the pack and level records, followed by a recoloured,
 * mirrored copy for each reissue. ReadPack reads the picture first, because its tiles decide how
 * many levels the source must have, then each level, and last the reissues, which are made from
 * the finished records rather than read again. The helpers pass along a `where` text naming the
 * pack or level, so that an error can say where it arose.
 */
#include "adventure/data/ContentSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "adventure/data/MapFiles.h"
#include "persistence/CommonValue.h"

namespace PuzzleGame::ContentSource {
namespace {

// In a picture, -1 is a hole, 0 a blank tile and anything above 0 a colour index plus one.
constexpr int kHole = -1;
constexpr int kBoardSize = 8;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ContentSourceError(where + ": " + what);
}

const Engine::Json& Field(const Engine::Json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end())
        Fail(where, std::string("no \"") + key + "\"");
    return *it;
}

template <class T>
T Value(const Engine::Json& object, const char* key, const std::string& where) {
    try {
        // A missing field throws ContentSourceError from Field, which the catch below lets
        // through; only a failed conversion is reported as a wrong type.
        return Field(object, key, where).get<T>();
    } catch (const Engine::Json::exception&) {
        Fail(where, std::string("\"") + key + "\" has the wrong type");
    }
}

template <class T>
T ValueOr(const Engine::Json& object, const char* key, T fallback, const std::string& where) {
    // Only an absent field gets the fallback; one that is present with the wrong type still fails.
    return object.contains(key) ? Value<T>(object, key, where) : fallback;
}

int ColourIndex(char letter, const std::string& where) {
    const char* found = std::strchr(kColourLetters, letter);
    // strchr also finds the string's terminating NUL, so a NUL letter would otherwise pass as an
    // index one past the last colour.
    if (letter == '\0' || found == nullptr)
        Fail(where, std::string("\"") + letter + "\" is no colour letter");
    return static_cast<int>(found - kColourLetters);
}

// Rows are given top first; row 0 of mapData is the bottom row, as the board and the editor
// show it.
MapGrid GridFrom(const std::vector<std::string>& rows, bool picture, const std::string& where) {
    if (rows.empty())
        Fail(where, "no rows");
    const std::size_t width = rows.front().size();
    MapGrid grid;
    // Walking the rows backwards puts the last text row at index 0.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->size() != width)
            Fail(where, "rows of different lengths");
        std::vector<int> cells;
        // 'R', colour index 0, is stored as 1, which keeps 0 free for an empty board cell or a
        // blank tile. A '0' on a board falls through to ColourIndex and is refused, as it is no
        // colour letter.
        for (char cell : *row) {
            if (cell == '.')
                cells.push_back(picture ? kHole : 0);
            else if (cell == '0' && picture)
                cells.push_back(0);
            else
                cells.push_back(ColourIndex(cell, where) + 1);
        }
        grid.push_back(std::move(cells));
    }
    return grid;
}

QuestData QuestFrom(const Engine::Json& quest, const std::string& where) {
    // A "score" field decides the kind of quest; "collect" and "count" are then not read.
    if (quest.contains("score"))
        return {CommonValue::INDEX_QUEST_SCORE, Value<int>(quest, "score", where)};
    const std::string colour = Value<std::string>(quest, "collect", where);
    if (colour.size() != 1)
        Fail(where, "\"collect\" takes one colour letter");
    return {ColourIndex(colour.front(), where), Value<int>(quest, "count", where)};
}

LevelData LevelFrom(const Engine::Json& source, const std::string& key, int index) {
    const std::string where = MapFiles::LevelName(key, index);
    LevelData level;
    level.name = key;
    level.level = index;
    level.mapData = GridFrom(Value<std::vector<std::string>>(source, "board", where), false, where);
    level.height = static_cast<int>(level.mapData.size());
    // front() has a row to return because GridFrom refuses an empty list.
    level.width = static_cast<int>(level.mapData.front().size());
    if (level.width != kBoardSize || level.height != kBoardSize)
        Fail(where, "a board has 8 rows of 8 cells");
    for (const Engine::Json& quest : Field(source, "quests", where))
        level.questData.push_back(QuestFrom(quest, where));
    level.difficulty = Value<float>(source, "difficulty", where);
    level.maxHiddenCount = Value<int>(source, "maxHiddenCount", where);
    level.isHardMode = ValueOr<bool>(source, "isHardMode", false, where);
    return level;
}

// A dealt colour (0 to 7) moves `shift` places along the dealt colours; the others stay, since
// only the start board brings them.
int TurnColour(int colourIndex, int shift) {
    const int dealt = static_cast<int>(CommonValue::INDEXES_NORMAL_BLOCK.size());
    // With a shift of 3, index 2 becomes 5 and index 6 wraps round to 1, while index 10 stays 10.
    return colourIndex < dealt ? (colourIndex + shift) % dealt : colourIndex;
}

// Mirrors each row left to right and turns board and quest colours by the same shift, so the
// quests still ask for the colours that replaced theirs. Level number, difficulty and the other
// settings carry over.
LevelData Reissued(const LevelData& original, const std::string& key, int shift) {
    LevelData level = original;
    level.name = key;
    for (std::vector<int>& row : level.mapData) {
        std::reverse(row.begin(), row.end());
        // Cells hold index plus one, so the one is taken off for the turn and put back: with shift
        // 3, cell 7 becomes 2. Empty cells stay 0.
        for (int& cell : row)
            cell = cell > 0 ? TurnColour(cell - 1, shift) + 1 : cell;
    }
    for (QuestData& quest : level.questData) {
        if (quest.targetIndex != CommonValue::INDEX_QUEST_SCORE)
            quest.targetIndex = TurnColour(quest.targetIndex, shift);
    }
    return level;
}

}  // namespace

std::vector<PackContent> ReadPack(const Engine::Json& source) {
    const std::string key = Value<std::string>(source, "key", "a pack");
    try {
        // The key check reports a bad key as invalid_argument; it is rethrown so that callers get
        // ContentSourceError for it.
        MapFiles::RequireValidPackKey(key);
    } catch (const std::invalid_argument& error) {
        Fail(key, error.what());
    }
    PackContent content;
    content.pack.name = key;
    content.pack.mapData =
        GridFrom(Value<std::vector<std::string>>(source, "picture", key), true, key);
    content.pack.height = static_cast<int>(content.pack.mapData.size());
    content.pack.width = static_cast<int>(content.pack.mapData.front().size());
    // The level count comes from the picture's tiles, not from a field in the source.
    content.pack.levelCount = static_cast<int>(GetPackTiles(content.pack).size());
    const Engine::Json& levels = Field(source, "levels", key);
    // The loop below indexes `levels` up to levelCount, so both the type and the exact size are
    // settled first.
    if (!levels.is_array() || static_cast<int>(levels.size()) != content.pack.levelCount) {
        Fail(key, "the picture has " + std::to_string(content.pack.levelCount) +
                      " tiles, so it needs as many levels");
    }
    for (int index = 0; index < content.pack.levelCount; ++index)
        content.levels.push_back(LevelFrom(levels[index], key, index));

    std::vector<PackContent> packs{content};
    for (const Engine::Json& reissue : source.value("reissues", Engine::Json::array())) {
        // Each reissue starts from the original content, so shifts do not add up from one reissue
        // to the next.
        PackContent copy = content;
        // The new key is not known yet, so an error about it names the original pack instead.
        copy.pack.name = Value<std::string>(reissue, "key", key + " reissue");
        try {
            MapFiles::RequireValidPackKey(copy.pack.name);
        } catch (const std::invalid_argument& error) {
            Fail(copy.pack.name, error.what());
        }
        const int shift = Value<int>(reissue, "colourShift", copy.pack.name);
        for (LevelData& level : copy.levels)
            level = Reissued(level, copy.pack.name, shift);
        packs.push_back(std::move(copy));
    }
    return packs;
}

}  // namespace PuzzleGame::ContentSource
