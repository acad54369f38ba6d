#pragma once
#include <memory>
#include <string>

#include "persistence/GameConfig.h"
#include "platform/Clock.h"
#include "platform/World.h"

namespace Engine {
class DesktopAdMediationService;
}

namespace App {

// The running program: the world, the platform services the boot brings up, and the scenes.
// `play` runs it with the wall clock and a window; the driver and tests run it headless on the
// virtual clock. One program lives per process at a time; when it goes, the process-wide
// services it brought up go with it.
class GameProgram {
public:
    explicit GameProgram(Engine::Clock::Source clock);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    Engine::World& World() { return *world_; }
    bool Started() const { return started_; }
    GameMode Mode() const { return GameConfig::CurrentGameMode(); }
    // The simulated ad network; it exists from the start so it can be set up before the game.
    Engine::DesktopAdMediationService& AdNetwork() { return *adNetwork_; }

    // Installs the platform services and opens the boot scene, as `play` does; the boot then
    // runs on the frames that follow. False, with `error` set, when the preference store or
    // the tuning asset cannot be read.
    bool Start(std::string& error);
    // After Start: runs frames until the boot has opened its next scene. False, with `error`
    // set, when the boot does not end within a minute of the program's clock.
    bool RunBoot(std::string& error);
    // What the boot brings up, without its waits, then the named scene in the given mode
    // directly. False, with `error` set, as Start, or when the scene is unknown.
    bool StartScene(const std::string& scene, GameMode mode, std::string& error);
    // Before the start: whether the developer panel is placed.
    void SetCheatPanel(bool placed) { cheatPanel_ = placed; }
    // Before the start: the colour theme of this run, over the player's stored choice (a
    // shipped theme's name; an unknown one leaves the stored choice).
    void SetTheme(std::string name) { theme_ = std::move(name); }
    // The application-quit call, then the store is closed. Safe to call twice.
    void Quit();

private:
    bool BringUpServices(std::string& error);
    void WaitForAdNetwork();

    std::unique_ptr<Engine::World> world_;
    std::shared_ptr<Engine::DesktopAdMediationService> adNetwork_;
    bool cheatPanel_ = false;
    std::string theme_;
    bool started_ = false;
    bool quit_ = false;
};

}  // namespace App
