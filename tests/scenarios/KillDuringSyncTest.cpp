// A game killed while the store's sync to the disk is still under way loses no move it had
// answered: a move's commit is in the journal before the game answers, and only the sync to the
// disk is left to the store's worker. The disk is made slow (every sync 200 ms longer), so each
// kill lands while the last move's sync runs; the next start goes on from the killed game.
#include <gtest/gtest.h>

#include <string>

#include "DriverProcess.h"
#include "TutorialSteps.h"
#include "platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kSavedGameKey = "ViredOdeza";
constexpr int kKills = 3;

TEST(KillDuringSync, EveryMoveAnsweredBeforeTheKillIsInTheStoreAtTheNextStart) {
    TestSupport::TempDir data;
    for (int kill = 0; kill < kKills; ++kill) {
        std::string answered;
        {
            Scenario::DriverProcess driver(
                data.Path(), {},
                {"LD_PRELOAD=" VIREDODEZA_SLOW_SYNC, "VIREDODEZA_SLOW_SYNC_MS=200",
                 // The sanitizers' runtime need not come first: the library defines no allocator.
                 "ASAN_OPTIONS=verify_asan_link_order=0"});
            if (kill == 0) {
                Scenario::StartAndPlayTutorial(driver);
            } else {
                // Straight into the saved classic game, as the main scene's play button goes.
                ASSERT_EQ(driver.Send({{"cmd", "start"}, {"mode", "Classic"}}).value("ok", false),
                          true);
            }
            ASSERT_TRUE(Scenario::DropFirstFit(driver)) << "kill " << kill;
            answered =
                driver.Send({{"cmd", "prefs.get"}, {"key", kSavedGameKey}}).value("value", "");
            ASSERT_FALSE(answered.empty()) << "the move was saved before the game answered";
            driver.Kill();
        }
        Engine::PrefsStore store(data / Engine::PlayerPrefs::kFileName);
        ASSERT_TRUE(store.Ok()) << store.Error();
        EXPECT_EQ(store.Get(kSavedGameKey).value_or("(none)"), answered)
            << "after kill " << kill << " the store holds another game than the one answered";
    }
}

}  // namespace
