/*
 * Tests how a hand-written pack source in JSON becomes packs with their levels. Source() builds a
 * small valid pack with one reissue, and ReadPack returns the original first and the reissue after
 * it. The first two tests compare the numbers of both, and the last damages a fresh copy of the
 * source once per case and looks for the matching message.
 */
#include "adventure/data/ContentSource.h"

#include <gtest/gtest.h>

namespace PuzzleGame {
namespace {

using Engine::Json;

// Builds the rows from top to bottom, so the given row sits at index 7 in the source but at index
// 0 once it is read.
Json Board(const std::string& bottomRow) {
    Json rows = Json::array();
    for (int row = 0; row < 7; ++row)
        rows.push_back("........");
    rows.push_back(bottomRow);
    return rows;
}

Json Level(const std::string& bottomRow, Json quests) {
    return {{"board", Board(bottomRow)},
            {"quests", std::move(quests)},
            {"difficulty", 0.25},
            {"maxHiddenCount", 2}};
}

// Three tiles: a red one top left over a blank one and a yellow one; the top right is a hole.
Json Source() {
    // The three levels match the three tiles of the picture; taking one away is an error case
    // below.
    return {{"key", "Kite"},
            {"picture", {"R.", "0Y"}},
            {"levels",
             {Level("RR.....I", {{{"score", 400}}}),
              Level("........", {{{"collect", "O"}, {"count", 9}}}),
              Level("Y.......", {{{"collect", "A"}, {"count", 3}}})}},
            {"reissues", {{{"key", "Kite2"}, {"colourShift", 3}}}}};
}

TEST(ContentSource, ReadsThePictureAndBoardsBottomRowFirst) {
    const std::vector<PackContent> packs = ContentSource::ReadPack(Source());
    ASSERT_EQ(packs.size(), 2u);
    const PackContent& kite = packs[0];
    EXPECT_EQ(kite.pack.name, "Kite");
    // The bottom row "0Y" comes first as 0 and 3, then "R." as 1 and -1. A dot is a hole (-1) in
    // the picture but an empty cell (0) on a board.
    EXPECT_EQ(kite.pack.mapData, (MapGrid{{0, 3}, {1, -1}}));
    EXPECT_EQ(kite.pack.width, 2);
    EXPECT_EQ(kite.pack.height, 2);
    EXPECT_EQ(kite.pack.levelCount, 3);
    ASSERT_EQ(kite.levels.size(), 3u);
    const LevelData& first = kite.levels[0];
    EXPECT_EQ(first.name, "Kite");
    EXPECT_EQ(first.level, 0);
    EXPECT_EQ(first.mapData[0], (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(first.mapData[7], std::vector<int>(8, 0));
    EXPECT_EQ(first.questData, (std::vector<QuestData>{{999, 400}}));
    EXPECT_FLOAT_EQ(first.difficulty, 0.25f);
    EXPECT_EQ(first.maxHiddenCount, 2);
    EXPECT_FALSE(first.isHardMode);
    // Quests hold the plain colour number, while tiles and board cells hold that number plus one.
    EXPECT_EQ(kite.levels[2].questData, (std::vector<QuestData>{{12, 3}}));
}

// A reissue mirrors each board and turns the dealt colours (0 to 7) by its shift, quests
// alike; the start-board-only colours and Score quests stay.
TEST(ContentSource, AReissueMirrorsTheBoardsAndTurnsTheDealtColours) {
    const PackContent kite2 = ContentSource::ReadPack(Source())[1];
    EXPECT_EQ(kite2.pack.name, "Kite2");
    // The picture keeps its layout and colours; just the levels change.
    EXPECT_EQ(kite2.pack.mapData, (MapGrid{{0, 3}, {1, -1}}));
    EXPECT_EQ(kite2.levels[0].name, "Kite2");
    EXPECT_EQ(kite2.levels[0].mapData[0], (std::vector<int>{9, 0, 0, 0, 0, 0, 4, 4}));
    EXPECT_EQ(kite2.levels[0].questData, (std::vector<QuestData>{{999, 400}}));
    // The O quest moves from colour 1 to 4, in step with the boards, so the level still asks for a
    // colour that is dealt.
    EXPECT_EQ(kite2.levels[1].questData, (std::vector<QuestData>{{4, 9}}));
    EXPECT_EQ(kite2.levels[2].mapData[0][7], 6) << "yellow (2) turns to teal (5)";
    // Colour 12 lies outside the dealt range and is left alone.
    EXPECT_EQ(kite2.levels[2].questData, (std::vector<QuestData>{{12, 3}}));
}

TEST(ContentSource, RefusesASourceThatCannotBeRead) {
    struct Case {
        const char* name;
        void (*damage)(Json&);
        const char* message;
    };
    // Each message must point to its own fault. Level names count from zero, so the second level
    // is reported as Kite_1, the key and the number joined by an underscore.
    const Case cases[] = {
        {"uneven picture",
         [](Json& s) {
             s["picture"] = {"R.", "0YY"};
         },
         "different lengths"},
        {"unknown letter", [](Json& s) { s["levels"][0]["board"][7] = "X......."; },
         "\"X\" is no colour letter"},
        {"too few levels", [](Json& s) { s["levels"].erase(2); }, "needs as many levels"},
        {"short board", [](Json& s) { s["levels"][1]["board"].erase(0); }, "8 rows of 8"},
        {"no quests", [](Json& s) { s["levels"][1].erase("quests"); }, "Kite_1: no \"quests\""},
        {"underscore key", [](Json& s) { s["key"] = "Ki_te"; }, "\"_\""},
        {"two-letter colour", [](Json& s) { s["levels"][1]["quests"][0]["collect"] = "OR"; },
         "one colour letter"},
    };
    for (const Case& c : cases) {
        // A new source for each case keeps the damage of one from reaching the next.
        Json source = Source();
        c.damage(source);
        try {
            ContentSource::ReadPack(source);
            ADD_FAILURE() << c.name << ": read";
        } catch (const ContentSourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace PuzzleGame
