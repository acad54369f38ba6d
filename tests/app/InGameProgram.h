#pragma once
// The real program on a headless screen of a chosen size, with the in-game scene open: for
// tests that look at what the player sees. The screen can be swapped for one of another size,
// as a window that is resized.
#include <memory>
#include <string>

#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "app/driver/GameView.h"
#include "classic/GameControllerViredOdeza.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "support/TempDir.h"

namespace AppTesting {

using ClassicGame = PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza;

class InGameProgram {
public:
    enum class Start { AfterTheTutorial, FirstLaunch };

    InGameProgram();
    ~InGameProgram();

    // The developer panel is placed, as a build with the panel places it; call before Open.
    void PlaceCheatPanel() { cheatPanel_ = true; }
    // Starts the program at `width` x `height` and lets the board spring up; false, with
    // `error`, when it cannot start.
    bool Open(int width, int height, Start start, std::string& error);
    // The window changes size: the screen is replaced by one of the new size.
    bool Resize(int width, int height, std::string& error);

    Engine::World& World();
    Engine::Sdl::OffscreenScreen& Screen() { return *screen_; }
    void RunFrames(int count);
    void RunFor(double seconds);

    Engine::Object* FindInScene(const std::string& name) const;
    static Engine::Object* FindBelow(Engine::Object& object, const std::string& name);

    ClassicGame* game = nullptr;

private:
    void StoreGameAfterTheTutorial();

    TestSupport::TempDir data_;
    std::unique_ptr<App::GameProgram> program_;
    std::unique_ptr<Engine::Sdl::OffscreenScreen> screen_;
    bool echo_ = true;
    bool cheatPanel_ = false;
};

}  // namespace AppTesting
