/*
 * Checks how pack, level and index records are written to JSON and read back, and which grid cells
 * count as a pack's tiles. Writing is compared character by character, so key order and number
 * format are part of what is fixed. Reading tolerates unknown and missing keys but refuses a value
 * of the wrong shape with an error naming the key. A level's quest type is worked out from its
 * quests, written for other readers of the JSON and ignored on input.
 */
#include "adventure/data/RecordJson.h"

#include <gtest/gtest.h>

#include "persistence/CommonValue.h"

#include <string>
#include <vector>

namespace PuzzleGame {
namespace {

using Engine::Json;

TEST(LevelQuestType, FollowsTheQuestList) {
    struct Case {
        std::vector<QuestData> quests;
        QuestType expected;
    };
    // A Score type needs a Score quest that stands alone. Beside any other quest the level is of
    // type Collect, whichever of the two comes first.
    const Case cases[] = {
        {{}, QuestType::None},
        {{{CommonValue::INDEX_QUEST_SCORE, 1500}}, QuestType::Score},
        {{{3, 10}}, QuestType::Collect},
        {{{CommonValue::INDEX_QUEST_SCORE, 900}, {3, 8}}, QuestType::Collect},
        {{{2, 5}, {CommonValue::INDEX_QUEST_SCORE, 900}}, QuestType::Collect},
    };
    for (const Case& c : cases) {
        LevelData level;
        level.questData = c.quests;
        EXPECT_EQ(level.LevelQuestType(), c.expected) << "with " << c.quests.size() << " quests";
    }
}

// The text has no spaces and keeps a fixed key order, with the derived LevelQuestType last. It is
// 1 here because the single quest is a Score quest, whose target index is written as 999.
TEST(RecordJson, LevelIsWrittenCompactWithItsFieldNamesAndDerivedQuestType) {
    LevelData level;
    level.name = "P";
    level.width = 2;
    level.height = 1;
    level.mapData = {{1, 0}, {0, 0}};
    level.maxHiddenCount = 2;
    level.questData = {{CommonValue::INDEX_QUEST_SCORE, 500}};
    level.level = 3;
    level.isHardMode = true;
    level.difficulty = 0.3f;
    EXPECT_EQ(Engine::ToJsonText(ToJson(level)),
              R"({"name":"P","width":2,"height":1,"mapData":[[1,0],[0,0]],"maxHiddenCount":2,)"
              R"("questData":[{"targetIndex":999,"requireCount":500}],"level":3,"isHardMode":true,)"
              R"("difficulty":0.3,"LevelQuestType":1})");
}

// Empty lists are written as [] and numbers as 0, so a reader finds the same keys whatever the
// record holds.
TEST(RecordJson, DefaultRecordsStillWriteEveryKey) {
    EXPECT_EQ(Engine::ToJsonText(ToJson(PackData{})),
              R"({"name":"","width":0,"height":0,"mapData":[],"maxHiddenCount":0,"questData":[],)"
              R"("levelCount":0})");
    EXPECT_EQ(Engine::ToJsonText(ToJson(IndexData{{4, 0, 7}})), R"({"indexes":[4,0,7]})");
}

TEST(RecordJson, FloatsKeepTheirShortestFormWithADecimalPoint) {
    // Widening 0.3f to double and printing that would give 0.30000001192092896. The writer has to
    // give the shortest text that reads back as the same float, and whole values keep a ".0".
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.0"}, {1.0f, "1.0"}, {0.3f, "0.3"}, {0.01f, "0.01"}, {0.45f, "0.45"}};
    for (const auto& [value, text] : cases) {
        LevelData level;
        level.difficulty = value;
        EXPECT_EQ(Engine::ToJsonText(ToJson(level)["difficulty"]), text);
        LevelData back;
        FromJson(ToJson(level), back);
        // Exact comparison is right here, since the shortest form must restore the identical
        // float.
        EXPECT_EQ(back.difficulty, value);
    }
}

TEST(RecordJson, ReaderSkipsUnknownKeysAndKeepsDefaultsForMissingOnes) {
    // A null questData is treated like a missing key and leaves the list empty. The stored quest
    // type 2 must not survive, because an empty list gives None.
    const Json json = Json::parse(
        R"({"LevelQuestType":2,"level":4,"editorNote":"x","questData":null,"mapData":[[3]],)"
        R"("extra":{"deep":[1,2]}})");
    LevelData level;
    FromJson(json, level);
    LevelData expected;
    expected.level = 4;
    expected.mapData = {{3}};
    EXPECT_EQ(level, expected);
    EXPECT_EQ(level.LevelQuestType(), QuestType::None);  // derived, never read
}

TEST(RecordJson, WholeNumbersWithADecimalPointReadAsIntegers) {
    PackData pack;
    // 12.0 has no fractional part and is accepted, whereas 2.5 is refused in the cases below. The
    // negative width passes too, so the reader checks shape and not meaning.
    FromJson(Json::parse(R"({"levelCount":12.0,"width":-1})"), pack);
    EXPECT_EQ(pack.levelCount, 12);
    EXPECT_EQ(pack.width, -1);
}

TEST(RecordJson, ValuesOfTheWrongShapeAreRefusedNamingTheKey) {
    // Nothing is converted: "8" isn't a number and 1 isn't a boolean. Numbers must fit their
    // field, so 3000000000 is too large for an int and 1e300 for a float. Grid rows must be
    // equally long, and an error inside a list gives its position, as in "mapData"[1] for the
    // short second row.
    const std::pair<const char*, const char*> cases[] = {
        {R"([1,2])", "the record"},
        {R"({"name":5})", "\"name\""},
        {R"({"width":"8"})", "\"width\""},
        {R"({"width":2.5})", "\"width\""},
        {R"({"height":3000000000})", "\"height\""},
        {R"({"height":-3000000000})", "\"height\""},
        {R"({"height":1e300})", "\"height\""},
        {R"({"mapData":{"0":[1]}})", "\"mapData\""},
        {R"({"mapData":[[1,2],3]})", "\"mapData\"[1]"},
        {R"({"mapData":[[1,2],[3]]})", "\"mapData\"[1]"},
        {R"({"mapData":[[1,"a"]]})", "\"mapData\"[0][1]"},
        {R"({"questData":[{"targetIndex":1},7]})", "\"questData\"[1]"},
        {R"({"questData":[{"requireCount":true}]})", "\"requireCount\""},
        {R"({"isHardMode":1})", "\"isHardMode\""},
        {R"({"difficulty":"0.5"})", "\"difficulty\""},
        {R"({"difficulty":1e300})", "\"difficulty\""},
    };
    for (const auto& [text, named] : cases) {
        LevelData level;
        try {
            FromJson(Json::parse(text), level);
            ADD_FAILURE() << text << " was accepted";
        } catch (const RecordFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos)
                << text << " gave: " << error.what();
        }
    }
}

TEST(RecordJson, IndexDataRefusesAnythingButIntegers) {
    IndexData indexes;
    EXPECT_THROW(FromJson(Json::parse(R"({"indexes":[1,"2"]})"), indexes), RecordFormatError);
    EXPECT_THROW(FromJson(Json::parse(R"({"indexes":3})"), indexes), RecordFormatError);
    // The object used for the two refused reads is used again, and it must hold just the new
    // values afterwards.
    FromJson(Json::parse(R"({"indexes":[1,2]})"), indexes);
    EXPECT_EQ(indexes.indexes, (std::vector<int>{1, 2}));
}

TEST(PackTiles, AreTheNonHoleCellsOfTheUsedBlockInRowMajorOrder) {
    PackData pack;
    pack.width = 3;
    pack.height = 2;
    // Only the first 3 columns and 2 rows are used. Row 0 reads 1, -1, 0 and gives tiles at x 0
    // and 2; row 1 reads 2, 2, -1 and gives x 0 and 1. A 0 is therefore a tile and -1 a hole.
    pack.mapData = {{1, -1, 0, 5}, {2, 2, -1, 5}, {4, 4, 4, 4}};  // wider and taller than used
    EXPECT_EQ(GetPackTiles(pack), (std::vector<TilePosition>{{0, 0}, {2, 0}, {0, 1}, {1, 1}}));
}

TEST(PackTiles, CellsTheGridLacksAreNoTiles) {
    PackData pack;
    pack.width = 4;
    pack.height = 3;
    // The declared size of 4 x 3 reaches past this 2 x 2 grid. The cells outside it are passed
    // over without an error, and the -1 is a hole, which leaves three tiles.
    pack.mapData = {{0, 0}, {0, -1}};
    EXPECT_EQ(GetPackTiles(pack), (std::vector<TilePosition>{{0, 0}, {1, 0}, {0, 1}}));
}

}  // namespace
}  // namespace PuzzleGame
