#pragma once
#include <string>

#include "platform/Routine.h"

class GameConfig;
namespace Quillo::Util {
class ICoroutineManager;
}

// The steps of the boot that bring something up, each callable on its own: the boot scene runs
// them in order with its waits between them; a start straight into a scene (the driver, tests)
// runs the same steps without the waits.
namespace BootSteps {

// Frame rate 60, multi-touch off.
void SetFrameRateAndInput();
// Effects and music volumes, the first music, the stored mute switches.
void StartSound();
// The ad controller takes the tuning and starts every ad unit.
void StartAdvertising(const GameConfig& gameConfig);
// The notification channel's texts, the local channel, then cloud messaging.
void StartNotifications();
// The analytics server client's configuration, then its session start: a routine that ends
// once the client is initialised.
Engine::Routine StartAnalyticsServer();
// The analytics service's dependency check.
void StartAnalyticsService();
// The endless "Play" timer: "playtime" once a minute of real time, and the running game saved.
void StartPlayTimer();
// "In Game Scene" for a first-time player (whose first day becomes today),
// "Main Scene" for everyone else.
std::string ChooseFirstScene();
// A first-time player's first day is today's local midnight.
void MarkFirstDay();

// Everything above that does not choose a scene, in the boot's order, without waiting for ads,
// messaging or the analytics service; the analytics client comes up on `coroutines`.
void BringUpWithoutWaits(const GameConfig& gameConfig, Quillo::Util::ICoroutineManager& coroutines);

}  // namespace BootSteps
