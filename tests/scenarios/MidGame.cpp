/*
 * Seeds a data folder with a saved classic game and reads such a game back, each time through a
 * store opened just for that call on the same file and key.
 */
#include "MidGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/PlayerPrefs.h"

namespace Scenario {

// A failed ASSERT returns from this function only, so the calling test runs on unless it checks
// for the failure itself.
void StoreMidGame(const std::filesystem::path& dataDir) {
    std::vector<int> field(64, 0);
    field[0] = 3;
    const Engine::Json game{{"playTime", kMidGamePlayTime},
                            {"gameTryCount", kMidGameTryCount},
                            {"score", 20},
                            {"topScore", 90},
                            {"logicLevel", 2},
                            {"tutorialLevel", -1},
                            {"field", field},
                            {"isGameOver", false},
                            {"waveCount", 2},
                            {"figures", {0, 1, 6}},
                            {"figureRotations", {0.0, 0.0, 0.0}},
                            {"figureIndexes", {1, 2, 3}}};
    std::filesystem::create_directories(dataDir);
    Engine::PrefsStore store(dataDir / Engine::PlayerPrefs::kFileName);
    ASSERT_TRUE(store.Ok()) << store.Error();
    // `currentGameId` holds the same string as the key the game is stored under below; change both
    // together.
    ASSERT_TRUE(store.Set("UserProgress", Engine::ToJsonText({{"isFirstUser", false},
                                                              {"currentGameId", "ViredOdeza"}})));
    ASSERT_TRUE(store.Set("ViredOdeza", Engine::ToJsonText(game)));
}

Engine::Json StoredClassicGame(const std::filesystem::path& dataDir) {
    Engine::PrefsStore store(dataDir / Engine::PlayerPrefs::kFileName);
    const std::optional<std::string> text = store.Get("ViredOdeza");
    // Text that does not parse gives null too, just like a missing key.
    return text ? Engine::ParseJson(*text).value_or(Engine::Json(nullptr)) : Engine::Json(nullptr);
}

}  // namespace Scenario
