#include "app/GameProgram.h"

#include "ads/AdvertisementController.h"
#include "analytics/LogEventController.h"
#include "app/BootScene.h"
#include "app/CheatPanel.h"
#include "app/Scenes.h"
#include "app/StoreNotice.h"
#include "app/boot/PersistentCarrier.h"
#include "framework/CoroutineManager.h"
#include "persistence/CommonText.h"
#include "persistence/RemoteConfigController.h"
#include "persistence/ThemeChoice.h"
#include "persistence/UserProgress.h"
#include "platform/Application.h"
#include "platform/LocalClock.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAttributionService.h"
#include "platform/services/DesktopRemoteConfigService.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "platform/services/ads/DesktopAdMediationService.h"
#include "platform/services/notifications/DesktopCloudMessagingService.h"
#include "platform/services/notifications/DesktopLocalNotificationService.h"
#include "playkit/Timer.h"
#include "playkit/notifications/PushNotificationController.h"
#include "screens/boot/BootSteps.h"
#include "screens/boot/FirstLoadSceneController.h"
#include "screens/main/LivePackProgress.h"

namespace App {
namespace {

// How long the start waits at most for the ad network to come up before the first scene opens.
constexpr int kAdNetworkStartFrames = 30;
// The boot ends within about 10 s (its bounded waits and the "Load" timer); a boot still
// running after this long is stuck.
constexpr double kBootBoundSeconds = 60;

}  // namespace

GameProgram::GameProgram(Engine::Clock::Source clock)
    : world_(std::make_unique<Engine::World>(clock)),
      adNetwork_(std::make_shared<Engine::DesktopAdMediationService>(
          Engine::AdNetworkSettings::LoadFromDataFolder())) {
    RegisterScenes(*world_);
    // A told date runs at the program's pace: virtual frames in a headless run.
    Engine::LocalClock::RunWith(&world_->GetClock());
}

GameProgram::~GameProgram() {
    Quit();
    Engine::LocalClock::RunWith(nullptr);
    world_.reset();
    // What the program brought up for the process goes with it, so the next program in this
    // process (a test's, a benchmark's) starts as a fresh process would.
    AdvertisementController::Reset();
    RemoteConfigController::Reset();
    LogEventController::Reset();
    PushNotificationController::Reset();
    FirstLoadSceneController::Reset();
    Engine::Application::Reset();
    GameConfig::SetCurrentGameMode(GameMode::None);
    Timer::Reset();
    PuzzleGame::UserProgress::Reset();
}

bool GameProgram::BringUpServices(std::string& error) {
    // A read-only folder or a full disk does not stop the game: it plays on unsaved and says so.
    if (!Engine::PlayerPrefs::Open(Engine::Paths::PersistentData(),
                                   Engine::PlayerPrefs::Unwritable::PlayInMemory)) {
        error = "cannot open the preference store in " + Engine::Paths::PersistentData().string();
        return false;
    }
    if (!GameConfig::LoadShipped(&error))
        return false;
    PuzzleGame::ThemeChoice::ApplyStored();
    if (!theme_.empty())
        PuzzleGame::ThemeChoice::Apply(theme_);
    // Remote tuning starts once per program, after the shipped values are in: loading the asset
    // replaces the whole configuration, remote values included.
    RemoteConfigController::SetService(std::make_shared<Engine::DesktopRemoteConfigService>(
        Engine::DesktopRemoteConfigService::ConfiguredUrl()));
    GameConfig::Current().InitRemoteControllerWithDefault();
    LogEventController::SetAnalyticsService(std::make_shared<Engine::DesktopAnalyticsService>(
        Engine::DesktopAnalyticsService::DefaultFile()));
    LogEventController::SetAttributionService(std::make_shared<Engine::DesktopAttributionService>(
        Engine::DesktopAttributionService::DefaultFile()));
    AdvertisementController::SetMediationService(adNetwork_);
    PushNotificationController::SetServices(
        std::make_shared<Engine::DesktopLocalNotificationService>(),
        std::make_shared<Engine::DesktopCloudMessagingService>(
            Engine::DesktopCloudMessagingService::DefaultFile()));
    if (cheatPanel_)
        CreateCheatPanel(*world_);
    return true;
}

// The scene's start shows the banner, which the network takes only once it is up: that is a
// frame on the desktop. The ads themselves may still be loading; nothing in the scene waits for
// them.
void GameProgram::WaitForAdNetwork() {
    for (int frame = 0; frame < kAdNetworkStartFrames && !adNetwork_->IsInitialized(); ++frame)
        world_->RunFrame();
}

bool GameProgram::Start(std::string& error) {
    if (started_) {
        error = "the game is already started";
        return false;
    }
    if (!BringUpServices(error))
        return false;
    world_->LoadSceneImmediate(kBootSceneName);
    ShowStoreNotice(*world_);
    started_ = true;
    return true;
}

bool GameProgram::RunBoot(std::string& error) {
    const double until = world_->GetClock().UnscaledTime() + kBootBoundSeconds;
    while (!FirstLoadSceneController::IsFinished() || world_->PendingSceneLoad()) {
        if (world_->GetClock().UnscaledTime() >= until) {
            error = "the boot did not end within " +
                    std::to_string(static_cast<int>(kBootBoundSeconds)) + " s";
            return false;
        }
        world_->RunFrame();
    }
    return true;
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
    if (!BringUpServices(error))
        return false;
    BootSteps::BringUpWithoutWaits(GameConfig::Current(), CreatePersistentCarrier(*world_));
    WaitForAdNetwork();
    GameConfig::SetCurrentGameMode(mode);
    // Past the main screen, a new period still ends the old pack's attempt: the live pack's
    // level opens fresh, whichever way the game was opened.
    if (scene == CommonText::NAME_SCENE_IN_GAME && mode == GameMode::Adventure) {
        if (const auto live = GameConfig::Current().GetCurrentAvailablePack())
            LivePackProgress::EnterStraight(*live, Engine::LocalClock::Now());
    }
    world_->LoadSceneImmediate(scene);
    ShowStoreNotice(*world_);
    started_ = true;
    return true;
}

void GameProgram::Quit() {
    if (quit_)
        return;
    quit_ = true;
    if (started_)
        world_->SendApplicationQuit();
    Engine::PlayerPrefs::Close();
}

}  // namespace App
