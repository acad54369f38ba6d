/*
 * Checks that the adventure state survives the trip through JSON and that its snapshot stack stays
 * bounded. A test fills a state through its setters, SaveGameState records the current values as
 * the newest entry of Saves(), and ToJson and FromJson carry the live values and the stack across.
 * The setters therefore have to run before the save whose snapshot should show them. Damaged
 * records are made by editing the JSON of a good state, so each refusal has a single cause.
 */
#include <gtest/gtest.h>

#include "adventure/state/GameStateViredOdeza_Adventure.h"
#include "core/state/StoredStateCheck.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

TEST(AdventureStateTest, AFreshStateCarriesTheAdventureKeysAfterTheBaseOnesWithEmptyLists) {
    const Engine::Json json = GameStateViredOdeza_Adventure().ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // Only the tail of the key list is compared, so the base state can gain keys without breaking
    // this test, while a reordered or additional adventure key fails it.
    const std::vector<std::string> own{
        "waveCount", "reviveCount",     "saves",         "boardHiddenBlockCounts",
        "figures",   "figureRotations", "figureIndexes", "figureSubIndexes"};
    // Without this stop, a shorter key list would put the iterator below before the beginning of
    // the vector.
    ASSERT_GE(keys.size(), own.size());
    EXPECT_EQ(
        std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(own.size()), keys.end()),
        own);
    EXPECT_EQ(json["waveCount"], 0);
    EXPECT_EQ(json["reviveCount"], 0);
    for (const char* list : {"saves", "boardHiddenBlockCounts", "figures", "figureSubIndexes"})
        EXPECT_EQ(json[list], Engine::Json::array()) << list;
}

TEST(AdventureStateTest, ASnapshotSharesTheQuestsAndRecordsNoneOfTheClassicCounters) {
    GameStateViredOdeza_Adventure state;
    state.SetQuests(std::make_shared<std::vector<QuestData>>(std::vector<QuestData>{{3, 5}}));
    state.SetWaveCount(4);
    state.SetFigures(std::vector<int>{2, -1, 0}, std::vector<int>{3, 0, 1},
                     std::vector<float>{90, 0, 0});
    // The middle entry is empty to match figure -1 in the same slot. The check on entry 1 below
    // shows that such a slot is written as an empty array, not left out or null.
    state.SetFigureSubIndexes(std::vector<IndexData>{{{2, 2, 5}}, {}, {{0}}});
    state.SaveGameState();
    ASSERT_EQ(state.Saves().size(), 1u);
    EXPECT_EQ(state.Saves()[0].quests, state.Quests()) << "the list itself, not a copy";
    const Engine::Json snapshot = state.ToJson()["saves"][0];
    for (const char* key :
         {"bestWaveCount", "removedLine", "currentPresetWeight", "currentRuleWeight"})
        EXPECT_EQ(snapshot[key], 0) << key;
    EXPECT_EQ(snapshot["waveCount"], 4);
    EXPECT_EQ(snapshot["figureSubIndexes"][1]["indexes"], Engine::Json::array());
    EXPECT_TRUE(state.FieldSaves().empty()) << "the base stack stays empty";
}

TEST(AdventureStateTest, ALongLevelKeepsOnlyTheNewestSnapshotsStoredOrRead) {
    const int kept = static_cast<int>(GameState::kMaxSnapshots);
    GameStateViredOdeza_Adventure state;
    for (int wave = 1; wave <= kept + 15; ++wave) {
        state.SetWaveCount(wave);
        state.SaveGameState();
    }
    ASSERT_EQ(state.Saves().size(), GameState::kMaxSnapshots);
    // Of kept + 15 saves the first 15 fall off the front, so the oldest one left is wave 16.
    EXPECT_EQ(state.Saves().front().waveCount, 16);
    EXPECT_EQ(state.Saves().back().waveCount, kept + 15);

    // A record written before the bound: its oldest snapshots are left behind on reading.
    Engine::Json record = state.ToJson();
    // Puts five more copies of the oldest snapshot in front, making kept + 5 entries. Had reading
    // dropped the newest five instead, the last wave would be kept + 10.
    for (int wave = 0; wave < 5; ++wave)
        record["saves"].insert(record["saves"].begin(), record["saves"][0]);
    GameStateViredOdeza_Adventure read;
    std::string error;
    ASSERT_TRUE(read.FromJson(record, error)) << error;
    ASSERT_EQ(read.Saves().size(), GameState::kMaxSnapshots);
    EXPECT_EQ(read.Saves().back().waveCount, kept + 15);
}

TEST(AdventureStateTest, TheTrayComesBackFromItsJsonAndMissingListsStayMissing) {
    GameStateViredOdeza_Adventure state;
    // The rotations are missing here, not empty, and reading must keep that difference.
    state.SetFigures(std::vector<int>{2, -1, 6}, std::vector<int>{3, 0, 5}, std::nullopt);
    state.SetFigureSubIndexes(std::vector<IndexData>{{{2, 4, 2}}, {}, {{4, 4, 3, 4}}});
    GameStateViredOdeza_Adventure read;
    std::string error;
    ASSERT_TRUE(read.FromJson(state.ToJson(), error)) << error;
    EXPECT_EQ(read.GetFigures(), state.GetFigures());
    EXPECT_EQ(read.GetFigureIndexes(), state.GetFigureIndexes());
    EXPECT_FALSE(read.GetFigureRotations());
    EXPECT_EQ(read.GetFigureSubIndexes(), state.GetFigureSubIndexes());

    std::vector<int> copy = *read.GetFigures();
    copy[0] = 9;
    EXPECT_EQ((*read.GetFigures())[0], 2) << "callers never share the stored lists";
}

TEST(AdventureStateTest, TheSnapshotStackComesBackFromItsJson) {
    GameStateViredOdeza_Adventure state;
    for (int wave = 1; wave <= 3; ++wave) {
        state.SetWaveCount(wave);
        // The first figure follows the wave number, so the three snapshots differ and a swapped or
        // repeated one would show.
        state.SetFigures(std::vector<int>{wave, -1, 0}, std::nullopt, std::vector<float>{0, 0, 0});
        state.SaveGameState();
    }
    GameStateViredOdeza_Adventure read;
    // This call also fills the second state, which the checks below depend on.
    ASSERT_TRUE(Testing::ReadsBackTheSame(state, read));
    ASSERT_EQ(read.Saves().size(), 3u);
    EXPECT_EQ(read.Saves().back().waveCount, 3);
    EXPECT_FALSE(read.Saves().back().figureIndexes) << "a missing list stays missing";

    Engine::Json record = state.ToJson();
    // Spoils one snapshot in the middle of the stack. The message names the outer key and then the
    // inner one, and a single bad entry refuses the whole record.
    record["saves"][1]["waveCount"] = "three";
    EXPECT_EQ(Testing::RefusalOf<GameStateViredOdeza_Adventure>(record),
              "\"saves\": \"waveCount\" has the wrong type");
}

TEST(AdventureStateTest, AWronglyTypedTrayIsRefusedWithItsKey) {
    Engine::Json json = GameStateViredOdeza_Adventure().ToJson();
    // The list itself is a proper array; only the value inside its one entry has the wrong type.
    json["figureSubIndexes"] = Engine::Json::array({Engine::Json{{"indexes", "red"}}});
    GameStateViredOdeza_Adventure read;
    std::string error;
    EXPECT_FALSE(read.FromJson(json, error));
    EXPECT_NE(error.find("figureSubIndexes"), std::string::npos) << error;
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
