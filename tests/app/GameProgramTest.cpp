/*
 * Starts, boots and quits two game programs one after the other in one process, and checks after
 * each that the remote config, advertisement and game mode state shared by the process is back to
 * its empty values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdvertisementController.h"
#include "app/GameProgram.h"
#include "persistence/GameConfig.h"
#include "persistence/RemoteConfigController.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace {

// Tests and benchmarks make several programs in one process; each must find the process as a
// fresh start would.
TEST(GameProgram, TakesTheProcessWideServicesItBroughtUpWithIt) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir data;
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(data.Path());
    // Both rounds use one data folder, so the second program starts on whatever the first one
    // saved.
    for (int program = 0; program < 2; ++program) {
        SCOPED_TRACE(program);
        {
            // Lives in an inner scope, so the checks after it see what is left once the program is
            // destroyed.
            App::GameProgram game(Engine::Clock::Source::Virtual);
            std::string error;
            ASSERT_TRUE(game.Start(error)) << error;
            ASSERT_TRUE(game.RunBoot(error)) << error << " (each program boots afresh)";
            game.World().RunFrames(2);
            // Proves that the service and both actions were in use, so the empty checks below
            // cannot pass merely because nothing was set.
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

}  // namespace
