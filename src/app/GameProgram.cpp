#include "app/GameProgram.h"

#include "ads/AdvertisementController.h"
#include "analytics/GameEvents.h"
#include "analytics/LogEventController.h"
#include "app/Scenes.h"
#include "app/StoreRecoveryNotice.h"
#include "app/boot/PersistentControllerComponent.h"
#include "core/BaseGameController.h"
#include "screens/ingame/InGameController.h"
#include "playkit/Timer.h"
#include "playkit/sound/SoundConfig.h"
#include "playkit/sound/SoundController.h"
#include "framework/CoroutineManager.h"
#include "framework/Manager.h"
#include "persistence/CommonText.h"
#include "persistence/LocalTime.h"
#include "persistence/RemoteConfigController.h"
#include "persistence/UserProgress.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAttributionService.h"
#include "platform/services/DesktopRemoteConfigService.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "platform/services/ads/DesktopAdMediationService.h"

namespace App {
namespace {

constexpr float kPlayTimerSeconds = 60;
// How long the start waits at most for the ad network to come up before the first scene opens.
constexpr int kAdNetworkStartFrames = 30;

// Once a minute of real time: the play-time event, and the running game is saved.
void OnPlayTimer() {
    GameEvents::LogPlaytime();
    if (!InGameController::IsLive()) return;
    if (auto* game = InGameController::Instance()->CurrentGameController()) game->SaveGameState();
}

}  // namespace

GameProgram::GameProgram(Engine::Clock::Source clock)
    : world_(std::make_unique<Engine::World>(clock)),
      adNetwork_(std::make_shared<Engine::DesktopAdMediationService>(Engine::AdNetworkSettings::LoadFromDataFolder())) {
    RegisterScenes(*world_);
}

GameProgram::~GameProgram() {
    Quit();
    world_.reset();
    // What the program brought up for the process goes with it, so the next program in this
    // process (a test's, a benchmark's) starts as a fresh process would.
    AdvertisementController::Reset();
    RemoteConfigController::Reset();
    LogEventController::Reset();
    GameConfig::SetCurrentGameMode(GameMode::None);
    Timer::Reset();
    PuzzleGame::UserProgress::Reset();
}

bool GameProgram::BringUpServices(std::string& error) {
    if (!Engine::PlayerPrefs::Open(Engine::Paths::PersistentData())) {
        error = "cannot open the preference store in " + Engine::Paths::PersistentData().string();
        return false;
    }
    if (!GameConfig::LoadShipped(&error)) return false;
    // Remote tuning starts once per program, after the shipped values are in: loading the asset
    // replaces the whole configuration, remote values included.
    RemoteConfigController::SetService(
        std::make_shared<Engine::DesktopRemoteConfigService>(Engine::DesktopRemoteConfigService::ConfiguredUrl()));
    GameConfig::Current().InitRemoteControllerWithDefault();
    LogEventController::SetAnalyticsService(
        std::make_shared<Engine::DesktopAnalyticsService>(Engine::DesktopAnalyticsService::DefaultFile()));
    LogEventController::SetAttributionService(
        std::make_shared<Engine::DesktopAttributionService>(Engine::DesktopAttributionService::DefaultFile()));
    CreatePersistentObjects();
    return true;
}

// What the boot scene brings up, in its order, without its waits: nothing here depends on an
// ad being loaded or the analytics service being ready, so the first scene can open at once.
void GameProgram::CreatePersistentObjects() {
    Engine::Object* carrier = world_->CreateObject("Persistent Controller");
    auto* coroutines = carrier->AddComponent<Quillo::Util::CoroutineManager>();
    carrier->AddComponent<PersistentControllerComponent>(coroutines);

    carrier->AddComponent<SoundController>()->soundConfig = &SoundConfig::Main();
    SoundController::StartFromProgress();

    AdvertisementController::SetMediationService(adNetwork_);
    auto* ads = carrier->AddComponent<AdvertisementController>();
    ads->InitializeAllAds(GameConfig::Current());

    coroutines->Coroutine(LogEventController::InitAnalyticsManager());
    LogEventController::InitAnalyticsService();
    Timer::CreateNewTimer(CommonText::NAME_TIMER_PLAY, kPlayTimerSeconds, OnPlayTimer, -1);

    using PuzzleGame::UserProgress;
    if (UserProgress::IsFirstUser()) UserProgress::SetInitDateTicks(PuzzleGame::LocalTime::TodayTicks());
}

// The scene's start shows the banner, which the network takes only once it is up: that is a
// frame on the desktop. The ads themselves may still be loading; nothing in the scene waits for
// them.
void GameProgram::WaitForAdNetwork() {
    for (int frame = 0; frame < kAdNetworkStartFrames && !adNetwork_->IsInitialized(); ++frame) world_->RunFrame();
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
    WaitForAdNetwork();
    GameConfig::SetCurrentGameMode(mode);
    world_->LoadSceneImmediate(scene);
    if (const auto& recovery = Engine::PlayerPrefs::LastRecovery()) ShowStoreRecoveryNotice(*recovery);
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
