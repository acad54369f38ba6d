#include "app/GameProgram.h"

#include "app/Scenes.h"
#include "analytics/LogEventController.h"
#include "persistence/RemoteConfigController.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAttributionService.h"
#include "platform/services/DesktopRemoteConfigService.h"
#include "persistence/CommonText.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"

namespace App {

GameProgram::GameProgram(Engine::Clock::Source clock) : world_(std::make_unique<Engine::World>(clock)) {
    RegisterScenes(*world_);
}

GameProgram::~GameProgram() { Quit(); }

bool GameProgram::BringUpServices(std::string& error) {
    if (!Engine::PlayerPrefs::Open(Engine::Paths::PersistentData())) {
        error = "cannot open the preference store in " + Engine::Paths::PersistentData().string();
        return false;
    }
    if (!GameConfig::LoadShipped(&error)) return false;
    // Remote tuning starts once per process, after the shipped values are in: loading the asset
    // replaces the whole configuration, remote values included.
    RemoteConfigController::SetService(
        std::make_shared<Engine::DesktopRemoteConfigService>(Engine::DesktopRemoteConfigService::ConfiguredUrl()));
    GameConfig::Current().InitRemoteControllerWithDefault();
    LogEventController::SetAnalyticsService(
        std::make_shared<Engine::DesktopAnalyticsService>(Engine::DesktopAnalyticsService::DefaultFile()));
    LogEventController::SetAttributionService(
        std::make_shared<Engine::DesktopAttributionService>(Engine::DesktopAttributionService::DefaultFile()));
    return true;
}

bool GameProgram::Start(std::string& error) {
    // Until the boot scene exists the program opens straight into a classic game.
    return StartScene(CommonText::NAME_SCENE_IN_GAME, GameMode::Classic, error);
}

bool GameProgram::StartScene(const std::string& scene, GameMode mode, std::string& error) {
    if (started_) {
        error = "the game is already started";
        return false;
    }
    if (!world_->HasScene(scene)) {
        error = "no scene named \"" + scene + "\"";
        return false;
    }
    if (!BringUpServices(error)) return false;
    GameConfig::SetCurrentGameMode(mode);
    world_->LoadSceneImmediate(scene);
    started_ = true;
    return true;
}

void GameProgram::Quit() {
    if (quit_) return;
    quit_ = true;
    if (started_) world_->SendApplicationQuit();
    Engine::PlayerPrefs::Close();
}

}  // namespace App
