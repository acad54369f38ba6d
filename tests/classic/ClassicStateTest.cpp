/*
 * Checks that a game state's stacked snapshots survive a trip through its JSON in order, and that
 * a record whose "saves" is not a list is refused with a message naming the field.
 */
#include <gtest/gtest.h>

#include <vector>

#include "classic/state/GameStateViredOdeza.h"
#include "core/state/StoredStateCheck.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

TEST(ClassicStateTest, TheSnapshotStackComesBackFromItsJsonAndARecordThatIsNoListIsRefused) {
    GameStateViredOdeza state;
    // Different values per wave make a lost or swapped snapshot visible; the newest must be last
    // and hold 3, not 1.
    for (int wave = 1; wave <= 3; ++wave) {
        state.SetWaveCount(wave);
        state.SetFigures({wave, -1, 0}, {2, 0, 0}, {90, 0, 0});
        state.SaveGameState();
    }
    GameStateViredOdeza read;
    ASSERT_TRUE(Testing::ReadsBackTheSame(state, read));
    ASSERT_EQ(read.Saves().size(), 3u);
    const SaveViredOdeza& newest = read.Saves().back();
    EXPECT_EQ(newest.waveCount, 3);
    EXPECT_EQ(newest.figures, (std::vector<int>{3, -1, 0}));
    EXPECT_EQ(newest.figureRotations, (std::vector<float>{90, 0, 0}));

    Engine::Json record = state.ToJson();
    // Only this field is spoiled in an otherwise valid record, so the refusal can come from
    // nothing else.
    record["saves"] = "none";
    EXPECT_EQ(Testing::RefusalOf<GameStateViredOdeza>(record), "\"saves\" has the wrong type");
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
