#include "screens/boot/FirstLoadSceneController.h"

#include <memory>
#include <string>

#include "ads/AdvertisementController.h"
#include "analytics/LogEventController.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "playkit/Timer.h"
#include "playkit/notifications/PushNotificationController.h"
#include "screens/boot/BootSplash.h"
#include "screens/boot/BootSteps.h"

namespace {

// What the boot shares with its "Load" timer, which may fire after the boot scene is gone.
struct BootProgress {
    bool started = false;
    bool finished = false;
    int step = 0;
    // Set by OnLoadTimer; ends the analytics wait in Boot.
    bool loadFail = false;
    bool analyticsWaitOver = false;
};

BootProgress& Progress() {
    static BootProgress progress;
    return progress;
}

// The "Load" timer: it bounds the wait for the analytics service. Once that wait is over a
// late firing is no failure and says nothing.
void OnLoadTimer() {
    BootProgress& progress = Progress();
    if (progress.analyticsWaitOver)
        return;
    Engine::Debug::Log("System: Load Fail");
    progress.loadFail = true;
}

bool AdsReady() {
    return AdvertisementController::IsInitialized();
}
bool MessagingReady() {
    return PushNotificationController::IsMessagingAvailable();
}

}  // namespace

int FirstLoadSceneController::CurrentStep() {
    return Progress().step;
}
bool FirstLoadSceneController::IsFinished() {
    return Progress().finished;
}
void FirstLoadSceneController::Reset() {
    // Only the record is cleared: timers and a Boot routine already running are not stopped, and
    // such a routine keeps writing to this same record.
    Progress() = {};
}

void FirstLoadSceneController::Start() {
    // The timers of the boot live for the whole process: a second boot would find them taken.
    if (Progress().started) {
        Engine::Debug::LogError("System: The boot already ran in this process.");
        return;
    }
    // Set before the coroutine starts, so a second Start is turned away even while the first boot
    // is still waiting.
    Progress().started = true;
    StartCoroutine(Boot());
}

void FirstLoadSceneController::EnterStep(int step) {
    Progress().step = step;
    // The splash only says "Loading…"; a slow or stuck boot is told apart in the log.
    Engine::Debug::Log("System: Boot step " + std::to_string(step) + " of " +
                       std::to_string(kStepCount) + ": " + BootSplash::StepNameOf(step));
    if (splash)
        splash->ShowStep(step, kStepCount);
}

Engine::Routine FirstLoadSceneController::WaitForService(bool (*ready)(), const char* what) {
    const Engine::Clock& clock = GetWorld().GetClock();
    // Unscaled time keeps the limit in real seconds when game time is slowed or paused. A wait
    // begun at 12.0 gives up on the first frame at or after 17.0.
    const double until = clock.UnscaledTime() + kServiceWaitSeconds;
    while (!ready()) {
        if (clock.UnscaledTime() >= until) {
            Engine::Debug::LogWarning(std::string("System: ") + what + " did not come up within " +
                                      std::to_string(static_cast<int>(kServiceWaitSeconds)) +
                                      " s; the game goes on without it");
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine FirstLoadSceneController::Boot() {
    BootProgress& progress = Progress();
    EnterStep(1);
    BootSteps::SetFrameRateAndInput();
    EnterStep(2);
    // Started this early, the 10 seconds also cover the ad and messaging waits: if both use their
    // full 5 seconds, almost nothing is left for analytics at step 10.
    Timer::CreateNewTimer(CommonText::NAME_TIMER_LOAD, kLoadTimeoutSeconds, OnLoadTimer, 1);
    EnterStep(3);
    BootSteps::StartSound();
    EnterStep(4);
    if (gameConfig)
        BootSteps::StartAdvertising(*gameConfig);
    EnterStep(5);
    // Routines awaited by name: GCC 12 mishandles a temporary inside a co_await expression.
    Engine::Routine adsWait =
        WaitForService(&AdsReady, "Advertising (an interstitial and a rewarded ad)");
    co_await adsWait;
    EnterStep(6);
    BootSteps::StartNotifications();
    EnterStep(7);
    Engine::Routine messagingWait = WaitForService(&MessagingReady, "Cloud messaging");
    co_await messagingWait;
    EnterStep(8);
    Engine::Routine analyticsServer = BootSteps::StartAnalyticsServer();
    co_await analyticsServer;
    EnterStep(9);
    BootSteps::StartAnalyticsService();
    EnterStep(10);
    // If the timer fired during an earlier step, loadFail is already true and the loop does not
    // wait at all.
    while (!LogEventController::AnalyticsServiceApp() && !progress.loadFail)
        co_await Engine::NextFrame();
    progress.analyticsWaitOver = true;
    EnterStep(11);
    PushNotificationController::ShowToken();
    EnterStep(12);
    BootSteps::StartPlayTimer();
    EnterStep(13);
    GameConfig::SetCurrentGameMode(GameMode::Classic);
    EnterStep(14);
    const std::string next = BootSteps::ChooseFirstScene();
    EnterStep(15);
    // This pause comes on top of the time already spent, so a slow boot is held back by
    // leastWaitTime as well.
    co_await Engine::WaitSeconds(leastWaitTime);
    EnterStep(16);
    progress.finished = true;
    GetWorld().LoadScene(next);
}
