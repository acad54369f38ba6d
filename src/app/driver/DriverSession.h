#pragma once
#include <memory>

#include "analytics/EventLogRecorder.h"
#include "app/GameProgram.h"
#include "app/driver/DriverFinger.h"
#include "app/driver/DriverProtocol.h"
#include "platform/Log.h"
#include "platform/sdl/OffscreenScreen.h"

namespace App {

class SoundJournal;

// The automation driver's commands over one headless program on the virtual clock. Every
// command acts through the game's real paths: scenes, the frame loop, the pointer, the store.
class DriverSession {
public:
    // The game laid out on a screen of that many points, with the developer cheat panel or not.
    // Throws std::runtime_error when there is no screen to present on.
    DriverSession(int width, int height, bool cheatPanel);
    ~DriverSession();
    // Registers every command with the protocol.
    void Register(DriverProtocol& protocol);
    // End of input or "quit": the application-quit call, then the store is closed.
    void Quit();

private:
    Engine::Json Start(const Engine::Json& command);
    bool StartThroughBoot(std::string& error);
    Engine::Json State();
    Engine::Json Drag(const Engine::Json& command);
    Engine::Json Release();
    Engine::Json Pointer(const Engine::Json& command);
    Engine::Json Frames(const Engine::Json& command);
    Engine::Json Advance(const Engine::Json& command);
    Engine::Json Press(const Engine::Json& command);
    Engine::Json Key(const Engine::Json& command);
    Engine::Json Paint(const Engine::Json& command);
    Engine::Json Events(const Engine::Json& command);
    Engine::Json Sounds(const Engine::Json& command);
    Engine::Json Log(const Engine::Json& command);
    Engine::Json Screenshot(const Engine::Json& command);
    Engine::Json PrefsGet(const Engine::Json& command) const;
    Engine::Json PrefsSet(const Engine::Json& command);
    Engine::Json Ads(const Engine::Json& command);
    // Sets the game's local date and time ("now"), which runs on with the virtual clock; the
    // reply tells the game's date and time, with or without "now".
    Engine::Json Clock(const Engine::Json& command);

    GameView::BoardGame& RequireBoardGame() const;

    Engine::LogCapture log_;
    EventLogRecorder events_;
    SoundJournal* sounds_ = nullptr;  // the current audio player, owned by the audio service
    GameProgram program_;
    std::unique_ptr<Engine::Sdl::OffscreenScreen> screen_;
    std::unique_ptr<DriverFinger> finger_;
    DriverProtocol* protocol_ = nullptr;
};

}  // namespace App
