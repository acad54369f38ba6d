/*
 * Starts and quits whole programs one after another in a single process, and checks what a run
 * leaves behind in static state and in the stored preferences. Both tests first point the static
 * asset and data paths at the assets and at a temporary folder, then make a program on a virtual
 * clock, start it and end it with Quit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdvertisementController.h"
#include "app/GameProgram.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/RemoteConfigController.h"
#include "persistence/ThemeChoice.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

// Tests and benchmarks make several programs in one process; each must find the process as a
// fresh start would.
TEST(GameProgram, TakesTheProcessWideServicesItBroughtUpWithIt) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir data;
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(data.Path());
    // The second pass shows that nothing left over from the first keeps a new program from
    // booting.
    for (int program = 0; program < 2; ++program) {
        SCOPED_TRACE(program);
        {
            // The inner block destroys the program before the checks that follow it, so they see
            // the state after both Quit and the destructor.
            App::GameProgram game(Engine::Clock::Source::Virtual);
            std::string error;
            ASSERT_TRUE(game.Start(error)) << error;
            ASSERT_TRUE(game.RunBoot(error)) << error << " (each program boots afresh)";
            game.World().RunFrames(2);
            // These must be filled while the program runs; otherwise finding them empty afterwards
            // would prove nothing.
            EXPECT_NE(RemoteConfigController::Service(), nullptr);
            EXPECT_FALSE(RemoteConfigController::LoadCompleteAction().Empty());
            EXPECT_FALSE(RemoteConfigController::ConfigUpdateAction().Empty());
            game.Quit();
        }
        EXPECT_EQ(RemoteConfigController::Service(), nullptr);
        EXPECT_TRUE(RemoteConfigController::LoadCompleteAction().Empty());
        EXPECT_TRUE(RemoteConfigController::ConfigUpdateAction().Empty());
        EXPECT_FALSE(AdvertisementController::IsInitialized());
        EXPECT_EQ(GameConfig::CurrentGameMode(), GameMode::None);
    }
    Engine::Debug::SetEchoToStderr(echo);
}

// `play --theme` shows a theme for one run: over the stored choice, which it leaves as it is.
TEST(GameProgram, ARunsThemeShowsOverTheStoredChoiceAndLeavesIt) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir data;
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(data.Path());
    const struct {
        const char* stored;
        const char* ofTheRun;
        const char* shown;
    } cases[] = {
        {"Clear colours", "", "Clear colours"},
        {"Clear colours", "Default", "Default"},
        {"", "Clear colours", "Clear colours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.ofTheRun);
        ASSERT_TRUE(Engine::PlayerPrefs::Open(data.Path()));
        // Stored and closed before the program exists, so that it meets the choice as one left by
        // an earlier run. In the middle row "Clear colours" is stored and the run asks for
        // "Default": "Default" must show while the stored text stays "Clear colours".
        Engine::PlayerPrefs::SetString(PuzzleGame::ThemeChoice::kPreferenceKey, c.stored);
        Engine::PlayerPrefs::Close();
        App::GameProgram game(Engine::Clock::Source::Virtual);
        game.SetTheme(c.ofTheRun);
        std::string error;
        ASSERT_TRUE(game.StartScene(CommonText::NAME_SCENE_IN_GAME, GameMode::Classic, error))
            << error;
        EXPECT_EQ(PuzzleGame::ThemeChoice::CurrentName(), c.shown);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(PuzzleGame::ThemeChoice::kPreferenceKey),
                  c.stored);
        game.Quit();
    }
    Engine::Debug::SetEchoToStderr(echo);
}

}  // namespace
