/*
 * Holds the single start-up actions, mostly thin calls into the controller that owns each
 * subsystem, and one function that runs them back to back. The choice of the first scene and the
 * first-day mark both depend on whether the progress record counts the player as new. The play
 * timer's callback goes on after the boot and reaches a running game only through a liveness
 * check.
 */
#include "screens/boot/BootSteps.h"

#include "ads/AdvertisementController.h"
#include "analytics/GameEvents.h"
#include "analytics/LogEventController.h"
#include "core/BaseGameController.h"
#include "framework/CoroutineManager.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/LocalTime.h"
#include "persistence/UserProgress.h"
#include "platform/Application.h"
#include "playkit/Timer.h"
#include "playkit/notifications/PushNotificationController.h"
#include "playkit/sound/SoundController.h"
#include "screens/ingame/InGameController.h"

namespace BootSteps {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kPlayTimerSeconds = 60;

// Once a minute of real time: the play-time event, and the running game is saved.
void OnPlayTimer() {
    // The event is sent at every firing, in a game or not; only the save needs a live in-game
    // controller that holds a game.
    GameEvents::LogPlaytime();
    if (!InGameController::IsLive())
        return;
    if (auto* game = InGameController::Instance()->CurrentGameController())
        game->SaveGameState();
}

}  // namespace

void SetFrameRateAndInput() {
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);
    Engine::Application::SetMultiTouchEnabled(false);
}

void StartSound() {
    SoundController::StartFromProgress();
}

void StartAdvertising(const GameConfig& gameConfig) {
    if (AdvertisementController* ads = AdvertisementController::Instance())
        ads->InitializeAllAds(gameConfig);
}

void StartNotifications() {
    // The channel's texts and id are set before InitializeLocalPush, so they are in place when the
    // local channel is set up.
    PushNotificationController::SetChannelName(CommonText::NAME_CHANNEL);
    PushNotificationController::SetChannelDescription(CommonText::DESCRIPTION_CHANNEL);
    PushNotificationController::SetNotificationID(CommonText::ID_NOTIFICATION);
    PushNotificationController::InitializeLocalPush();
    PushNotificationController::InitializeCloudMessaging();
}

Engine::Routine StartAnalyticsServer() {
    return LogEventController::InitAnalyticsManager();
}

void StartAnalyticsService() {
    LogEventController::InitAnalyticsService();
}

void StartPlayTimer() {
    // The count of -1 makes the timer repeat without end; the boot's load timer passes 1 to fire
    // once.
    Timer::CreateNewTimer(CommonText::NAME_TIMER_PLAY, kPlayTimerSeconds, OnPlayTimer, -1);
}

std::string ChooseFirstScene() {
    if (!PuzzleGame::UserProgress::IsFirstUser())
        return CommonText::NAME_SCENE_MAIN;
    MarkFirstDay();
    return CommonText::NAME_SCENE_IN_GAME;
}

void MarkFirstDay() {
    using PuzzleGame::UserProgress;
    // Checked here as well because BringUpWithoutWaits calls this for any player, and a returning
    // player's first day must stay as stored.
    if (UserProgress::IsFirstUser())
        UserProgress::SetInitDateTicks(PuzzleGame::LocalTime::TodayTicks());
}

void BringUpWithoutWaits(const GameConfig& gameConfig,
                         Quillo::Util::ICoroutineManager& coroutines) {
    SetFrameRateAndInput();
    StartSound();
    StartAdvertising(gameConfig);
    StartNotifications();
    // Handed over and not awaited, so the steps below may run before the client is initialised;
    // the boot scene waits for it instead.
    coroutines.Coroutine(StartAnalyticsServer());
    StartAnalyticsService();
    PushNotificationController::ShowToken();
    StartPlayTimer();
    MarkFirstDay();
}

}  // namespace BootSteps
