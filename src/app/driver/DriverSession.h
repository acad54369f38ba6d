#pragma once
#include "app/GameProgram.h"
#include "app/driver/DriverProtocol.h"
#include "analytics/EventLogRecorder.h"
#include "platform/Log.h"

namespace App {

// The automation driver's commands over one headless program on the virtual clock. Every
// command acts through the game's real paths: scenes, the frame loop, the pointer, the store.
class DriverSession {
public:
    DriverSession();
    // Registers every command with the protocol.
    void Register(DriverProtocol& protocol);
    // End of input or "quit": the application-quit call, then the store is closed.
    void Quit();

private:
    Engine::Json Start(const Engine::Json& command);
    Engine::Json State();
    Engine::Json Advance(const Engine::Json& command);
    Engine::Json Log(const Engine::Json& command);
    Engine::Json Events(const Engine::Json& command);
    Engine::Json PrefsGet(const Engine::Json& command) const;
    Engine::Json PrefsSet(const Engine::Json& command);

    // Runs frames until every component of the first scene has had its first frame.
    void RunUntilStarted();

    Engine::LogCapture log_;
    EventLogRecorder events_;
    GameProgram program_;
    DriverProtocol* protocol_ = nullptr;
};

}  // namespace App
