#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

class GameConfig;
class BootSplash;

// The boot scene's controller: when the scene starts it runs the boot routine once per process,
// bringing up sound, advertising, notifications and analytics in a fixed order, and then opens
// "In Game Scene" (classic) for a first-time player and "Main Scene" for everyone else.
//
// The two waits for platform services that may never answer — ads loaded, cloud messaging
// available — end after kServiceWaitSeconds of real time each with a log line saying what did
// not come up, so a game without network or messaging still starts. The wait for the analytics
// service ends when the "Load" timer fires, 10 s after the boot began.
class FirstLoadSceneController : public Engine::Component {
public:
    static constexpr double kServiceWaitSeconds = 5;
    static constexpr float kLoadTimeoutSeconds = 10;
    static constexpr int kStepCount = 16;

    float leastWaitTime = 0.5f;              // seconds of game time before the next scene opens
    const GameConfig* gameConfig = nullptr;  // the tuning, handed to the ad controller
    BootSplash* splash = nullptr;            // shows the step under way; may be absent

    // The step the boot is at (1 to 16), 0 before it starts; stays at 16 once it is done.
    static int CurrentStep();
    // True once the boot has asked for its next scene.
    static bool IsFinished();
    // Forgets that the boot ran: a fresh program within one process (tests, the driver).
    static void Reset();

protected:
    void Start() override;

private:
    Engine::Routine Boot();
    void EnterStep(int step);
    // Until `ready` holds, or `seconds` of real time have passed; `what` names the service in
    // the log line when it did not come up.
    Engine::Routine WaitForService(bool (*ready)(), const char* what);
};
