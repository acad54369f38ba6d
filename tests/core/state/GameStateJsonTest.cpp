/*
 * Checks how a game state is written to JSON and read back: the order of keys, the defaults for
 * absent ones, the bound on stored snapshots and the refusal of values of the wrong type. States
 * are filled through setters or loaded from small records, then compared as JSON or through their
 * getters. Loading reports failure by its return value and an error text, which the refusal tests
 * search for the offending key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/GameState.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay {
namespace {

// Keys come in the object's own iteration order, so comparing the list checks order as well as
// names.
std::vector<std::string> KeysOf(const Engine::Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

Engine::Json Parse(const char* text) {
    std::string error;
    const auto json = Engine::ParseJson(text, &error);
    // Throwing keeps a mistake in a test's own JSON from passing as a refusal by FromJson.
    if (!json)
        throw std::runtime_error(error);
    return *json;
}

TEST(GameStateJson, AFreshStateSerialisesItsFieldsInDeclarationOrder) {
    const GameState state;
    EXPECT_EQ(
        Engine::ToJsonText(state.ToJson()),
        R"({"initDateTicks":-1,"playTime":0,"gameTryCount":0,"score":0,"combo":0,"bestCombo":0,)"
        R"("comboLife":0,"topScore":0,"isHighScored":false,"quests":null,"highScoreTryCount":0,)"
        R"("logicLevel":0,"tutorialLevel":0,"field":[],"nextBricks":[],"fieldSaves":[],)"
        R"("isGameOver":false,"themeId":""})");
}

TEST(GameStateJson, ANeverChosenThemeIsWrittenAsEmptyTextAndReadBackAsNone) {
    // Records stored before wrote null; they load the same.
    for (const char* text : {R"({"themeId":null})", R"({"themeId":""})", R"({})"}) {
        // A new state for each text, so no theme carries over from the round before.
        GameState loaded;
        std::string error;
        ASSERT_TRUE(loaded.FromJson(Parse(text), error)) << text << ": " << error;
        EXPECT_FALSE(loaded.ThemeId().has_value()) << text;
        EXPECT_EQ(loaded.ToJson()["themeId"], "") << text;
    }
}

TEST(GameStateJson, AStoredStackLongerThanTheBoundLoadsItsNewestSnapshots) {
    // A record from before the bound: 770 snapshots, scores 0 to 769 from the oldest.
    Engine::Json record = Engine::Json::object();
    Engine::Json saves = Engine::Json::array();
    for (int i = 0; i < 770; ++i)
        saves.push_back({{"score", i}});
    record["fieldSaves"] = saves;
    GameState loaded;
    std::string error;
    ASSERT_TRUE(loaded.FromJson(record, error)) << error;
    ASSERT_EQ(loaded.FieldSaves().size(), GameState::kMaxSnapshots);
    // The oldest snapshots are the ones dropped: if the bound were 100, the kept scores would run
    // from 670 to 769.
    EXPECT_EQ(loaded.FieldSaves().front().score, 770 - static_cast<int>(GameState::kMaxSnapshots));
    EXPECT_EQ(loaded.FieldSaves().back().score, 769);
}

TEST(GameStateJson, SnapshotsSerialiseTheirFieldsInDeclarationOrder) {
    GameState state;
    state.SaveGameState();
    const Engine::Json json = state.ToJson();
    ASSERT_EQ(json["fieldSaves"].size(), 1u);
    // This order differs from that of the state itself: here comboLife comes before combo, and
    // highScoreTryCount before quests.
    EXPECT_EQ(
        KeysOf(json["fieldSaves"][0]),
        (std::vector<std::string>{"initDateTicks", "playTime", "gameTryCount", "highScoreTryCount",
                                  "quests", "score", "comboLife", "combo", "bestCombo",
                                  "logicLevel", "tutorialLevel", "field", "nextBricks"}));
}

TEST(GameStateJson, RoundTripKeepsEveryStoredField) {
    GameState state;
    // Far beyond 32 bits, so the value survives only if ticks are stored and read with a wider
    // type than the counts.
    state.SetInitDateTicks(638500000000000000);
    state.SetGameTryCount(4);
    state.SetScore(2600);
    state.SetCombo(2);
    state.SetBestCombo(6);
    state.SetComboLife(1);
    state.SetQuests(
        std::make_shared<std::vector<QuestData>>(std::vector<QuestData>{{3, 12}, {999, 500}}));
    state.SetHighScoreTryCount(2);
    state.SetLogicLevel(4);
    state.SetTutorialLevel(-1);
    std::vector<int> board(64, 0);
    board[9] = 13;
    state.SetField(board);
    // The place of this call matters: the snapshot takes the score and board set above, but not
    // the play time set below, which is why it is expected to hold 0.
    state.SaveGameState();
    state.SetPlayTime(75);
    // No value is different from an empty list, and the difference has to survive the round trip.
    state.SetNextBricks(std::nullopt);
    state.SetIsGameOver(true);
    state.SetThemeId("Default");
    state.SetOldTopScore(1000);  // not stored

    const Engine::Json stored = state.ToJson();
    const Engine::Json reread = *Engine::ParseJson(Engine::ToJsonText(stored));
    GameState loaded;
    std::string error;
    ASSERT_TRUE(loaded.FromJson(reread, error)) << error;

    // A field missing from the written JSON would be missing on both sides and still compare
    // equal, so the getters below check the values themselves.
    EXPECT_EQ(loaded.ToJson(), stored);
    // Neither the top score nor the flag is set directly above; both have to follow from the score
    // of 2600.
    EXPECT_EQ(loaded.TopScore(), 2600);
    EXPECT_TRUE(loaded.IsHighScored());
    EXPECT_EQ(loaded.GetField(), board);
    EXPECT_FALSE(loaded.GetNextBricks().has_value());
    ASSERT_TRUE(loaded.Quests());
    // Compares the lists and not the pointers, since the loaded state has a list of its own.
    EXPECT_EQ(*loaded.Quests(), (std::vector<QuestData>{{3, 12}, {999, 500}}));
    EXPECT_EQ(loaded.ThemeId(), std::optional<std::string>("Default"));
    EXPECT_EQ(loaded.OldTopScore(), 0);
    ASSERT_EQ(loaded.FieldSaves().size(), 1u);
    EXPECT_EQ(loaded.FieldSaves()[0].score, 2600);
    EXPECT_EQ(loaded.FieldSaves()[0].field, board);
    EXPECT_EQ(loaded.FieldSaves()[0].playTime, 0);
}

TEST(GameStateJson, MissingKeysKeepTheDefaults) {
    GameState loaded;
    std::string error;
    ASSERT_TRUE(loaded.FromJson(Parse(R"({"score":12,"field":null})"), error)) << error;
    EXPECT_EQ(loaded.Score(), 12);
    EXPECT_EQ(loaded.InitDateTicks(), -1);
    // An explicit null clears the board to no value, while the absent nextBricks keeps its
    // default, an empty list.
    EXPECT_FALSE(loaded.GetField().has_value());
    EXPECT_EQ(loaded.GetNextBricks(), std::vector<int>{});
    EXPECT_TRUE(loaded.FieldSaves().empty());
}

struct BadRecord {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* json;
    // Text the error must contain. It usually includes the quotes around the key, so that a longer
    // key containing the same word does not match.
    const char* namedKey;
};

class GameStateJsonErrors : public ::testing::TestWithParam<BadRecord> {};

TEST_P(GameStateJsonErrors, AreRefusedNamingTheKey) {
    GameState loaded;
    std::string error;
    EXPECT_FALSE(loaded.FromJson(Parse(GetParam().json), error));
    EXPECT_NE(error.find(GetParam().namedKey), std::string::npos) << error;
}

// The count of 3000000000 is above 2147483647, the largest signed 32-bit value. A bad value inside
// a snapshot is reported under its inner key, "score", but one inside a quest under the outer key,
// "quests".
INSTANTIATE_TEST_SUITE_P(
    GameStateJson, GameStateJsonErrors,
    ::testing::Values(
        BadRecord{"NotAnObject", R"([1,2])", "not an object"},
        BadRecord{"TextForACount", R"({"score":"12"})", "\"score\""},
        BadRecord{"FractionForACount", R"({"playTime":1.5})", "\"playTime\""},
        BadRecord{"CountBeyond32Bits", R"({"topScore":3000000000})", "\"topScore\""},
        BadRecord{"NumberForAFlag", R"({"isGameOver":1})", "\"isGameOver\""},
        BadRecord{"TextInTheBoard", R"({"field":[0,"a"]})", "\"field\""},
        BadRecord{"ObjectForTheBoard", R"({"field":{}})", "\"field\""},
        BadRecord{"NumberForTheTheme", R"({"themeId":5})", "\"themeId\""},
        BadRecord{"TextForDateTicks", R"({"initDateTicks":"x"})", "\"initDateTicks\""},
        BadRecord{"BadQuest", R"({"quests":[{"targetIndex":"x"}]})", "\"quests\""},
        BadRecord{"SnapshotsNotAList", R"({"fieldSaves":3})", "\"fieldSaves\""},
        BadRecord{"BadSnapshotField", R"({"fieldSaves":[{"score":true}]})", "\"score\""},
        BadRecord{"SnapshotNotAnObject", R"({"fieldSaves":[7]})", "fieldSaves"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PuzzleGame::Gameplay
