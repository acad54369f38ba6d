/*
 * Turns the arguments of the play and editor commands into one run of the game, in a window or
 * headless. Both entry points pass a FirstScreen to RunGameCommand, which declares the options,
 * parses them, checks that they fit together, applies the shared settings, finds the assets and
 * then hands over to RunInWindow or RunHeadless. Each of those builds a GameProgram, configures
 * it, gives it a screen, starts the first scene and runs frames until the end or an interrupt.
 * Failures travel back as a message in an error string and leave as exit status 1, usage errors as
 * 2.
 */
#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/CheatPanel.h"
#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "app/Interruption.h"
#include "app/boot/QuitShortcut.h"
#include "core/theme/ThemeController.h"
#include "editor/MapToolLibrary.h"
#include "editor/MapToolScene.h"
#include "framework/CanvasUtils.h"
#include "persistence/CommonText.h"
#include "persistence/GameMode.h"
#include "persistence/ThemeChoice.h"
#include "platform/audio/Audio.h"
#include "platform/sdl/GameWindow.h"

namespace App {
namespace {

// The screen a command opens on: the game's first scene, or a scene of its own.
struct FirstScreen {
    std::string command;  // for messages: "viredodeza play"
    // Without a value the program picks its own first scene, and mode is not looked at.
    std::optional<std::string> scene;
    GameMode mode = GameMode::None;
};

// Both kinds of run start through here, so an explicit scene and the default start report failure
// in the same way: false, with the reason in error.
bool StartOn(GameProgram& program, const FirstScreen& first, std::string& error) {
    return first.scene ? program.StartScene(*first.scene, first.mode, error) : program.Start(error);
}

// What a run without a window does: this long on the virtual clock, then maybe a picture.
struct HeadlessRun {
    // Optional, so that --seconds 0 can be told from no --seconds at all. RunHeadless reads the
    // value without testing it and relies on Mismatch having refused a headless run that lacks it.
    std::optional<double> seconds;
    std::string screenshot;
};

// What the command line asks of the game itself, beside its screen.
struct GameOptions {
    bool cheats = false;
    std::string theme;  // empty: the player's stored choice
};

// Called before the first scene starts, so that scene already comes up with the chosen theme and
// cheat setting.
void Configure(GameProgram& program, const GameOptions& options) {
    program.SetCheatPanel(options.cheats);
    program.SetTheme(options.theme);
}

int RunInWindow(const FirstScreen& first, const Engine::Sdl::WindowOptions& window,
                const GameOptions& options) {
    // Made before the window, so the window, which draws the program's world, goes first.
    GameProgram program(Engine::Clock::Source::Wall);
    Configure(program, options);
    std::string error;
    auto gameWindow = Engine::Sdl::GameWindow::Open(
        window, Quillo::Util::CanvasUtils::ReferenceCanvasScaler(), error);
    if (!gameWindow) {
        std::cerr << first.command << ": cannot open the window: " << error << '\n';
        return 1;
    }
    // Reached only once the window is open, so a failed start never opens an audio player.
    Engine::Audio::SetCurrent(Engine::Audio::OpenAudioPlayer());

    // The world is attached before StartOn, so the first scene loads into a world that already has
    // its window.
    gameWindow->Attach(program.World());
    // The editor asks before unsaved work goes with the window.
    gameWindow->SetCloseGuard(
        [window = gameWindow.get()] { return MayQuit([window] { window->RequestClose(); }); });
    if (!StartOn(program, first, error)) {
        std::cerr << first.command << ": " << error << '\n';
        return 1;
    }
    const InterruptionGuard interruption;
    // The interrupt is polled between frames, so the frame in progress finishes and Quit still
    // runs. An interrupted run in a window therefore ends with status 0, like one whose window was
    // closed.
    while (gameWindow->IsOpen() && !InterruptionGuard::Requested())
        gameWindow->RunFrame(program.World());
    program.Quit();
    return 0;
}

// Nobody listens to a run without a window: the game plays into the silent default player.
int RunHeadless(const FirstScreen& first, const HeadlessRun& run,
                const Engine::Sdl::WindowOptions& window, const GameOptions& options) {
    GameProgram program(Engine::Clock::Source::Virtual);
    Configure(program, options);
    std::string error;
    // The screen is declared after the program and so is destroyed before the world it is attached
    // to. If attaching fails, StartOn is skipped and error holds the reason from the step that
    // failed.
    auto screen = AttachHeadlessScreen(program.World(), window.width, window.height, error);
    if (!screen || !StartOn(program, first, error)) {
        std::cerr << first.command << ": " << error << '\n';
        return 1;
    }
    const InterruptionGuard interruption;
    // The length is counted in frames, not in elapsed real time: at 60 frames for each game
    // second, --seconds 2.5 comes to 150 frames, run as fast as the machine allows. An interrupt
    // cuts the loop short, but a requested picture is still written.
    for (int frame = HeadlessFrames(*run.seconds); frame > 0 && !InterruptionGuard::Requested();
         --frame) {
        program.World().RunFrame();
    }
    // Taken before Quit, while the scene of the last frame is still in place.
    if (!run.screenshot.empty() &&
        !SaveScreenshot(*screen, program.World(), run.screenshot, error)) {
        std::cerr << first.command << ": " << error << '\n';
        return 1;
    }
    program.Quit();
    return 0;
}

// The options that only make sense with or only without a window; empty when they agree.
std::string Mismatch(bool headless, const HeadlessRun& run,
                     const Engine::Sdl::WindowOptions& window) {
    if (headless && !run.seconds)
        return "--headless needs --seconds T: how long to run";
    if (headless && window.fullscreen)
        return "--fullscreen needs a window; leave out --headless";
    if (!headless && run.seconds)
        return "--seconds is for runs without a window; add --headless";
    if (!headless && !run.screenshot.empty())
        return "--screenshot is for runs without a window; add --headless";
    return {};
}

// Game seconds of a headless run, refused outside 0 .. kMostHeadlessSeconds (NaN included).
CLI::Validator HeadlessSeconds() {
    return CLI::Validator(
        [](const std::string& text) {
            char* end = nullptr;
            const double seconds = std::strtod(text.c_str(), &end);
            // NaN fails both comparisons, and so is refused with the rest.
            const bool valid = end != text.c_str() && *end == '\0' && seconds >= 0 &&
                               seconds <= kMostHeadlessSeconds;
            return valid ? std::string()
                         : "must be a number from 0 to " + std::to_string(kMostHeadlessSeconds) +
                               ", not " + text;
        },
        "0 .. 86400", "game seconds");
}

// As CLI11 expects of a validator, an empty result accepts the value and any other text is the
// error. The check runs only when the option is given, so the empty default, meaning the stored
// choice, never reaches it.
CLI::Validator ShippedTheme() {
    return CLI::Validator(
        [](const std::string& name) {
            return PuzzleGame::Gameplay::ThemesCollection::Shipped().Find(name)
                       ? std::string()
                       : "no theme '" + name + "'; the themes are " +
                             PuzzleGame::ThemeChoice::ShippedNames();
        },
        "NAME", "theme");
}

// CLI11 writes into the variables bound below while it parses, so they must stay alive until then
// and hold their defaults if an option is absent. Options come by value because parsing changes
// them.
int RunGameCommand(const FirstScreen& first, const std::string& description,
                   const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{description, first.command};
    options.AddTo(cli);
    bool headless = false;
    cli.add_flag("--headless", headless, "run without a window, on the virtual clock");
    bool cheatPanel = false;
    // Where the panel is not offered the flag is never declared, so the parser rejects --cheats as
    // unknown.
    if (CheatPanelOffered())
        cli.add_flag("--cheats", cheatPanel, "place the developer cheat panel, whatever the build");
    GameOptions game;
    cli.add_option("--theme", game.theme,
                   "the colour theme of this run, over the one chosen in the settings: " +
                       PuzzleGame::ThemeChoice::ShippedNames())
        ->type_name("NAME")
        ->check(ShippedTheme());
    Engine::Sdl::WindowOptions window;
    window.minWidth = static_cast<int>(Quillo::Util::CanvasUtils::kSmallestWindow.x);
    window.minHeight = static_cast<int>(Quillo::Util::CanvasUtils::kSmallestWindow.y);
    cli.add_flag("--fullscreen", window.fullscreen, "start in full screen (F11 toggles)");
    // The lower limit is 1, not the window's minimum, because the same option sets the size of a
    // headless picture, which may be smaller than any window.
    cli.add_option("--width", window.width,
                   "window (at least " + std::to_string(window.minWidth) +
                       "; or, headless, picture) width in points")
        ->check(AtLeast(1));
    cli.add_option("--height", window.height,
                   "window (at least " + std::to_string(window.minHeight) +
                       "; or, headless, picture) height in points")
        ->check(AtLeast(1));
    HeadlessRun run;
    cli.add_option("--seconds", run.seconds,
                   "headless: seconds of game time to run, 60 frames each")
        ->type_name("T")
        ->check(HeadlessSeconds());
    cli.add_option("--screenshot", run.screenshot, "headless: write the last frame as PNG here")
        ->type_name("PNG");
    // An empty scene compares unequal to the name, so only the editor gets this flag. Its function
    // acts during parsing, before the editor reads its files.
    if (first.scene == PuzzleGame::MapTool::kMapToolSceneName) {
        cli.add_flag_function(
            "--verbose", [](std::int64_t) { PuzzleGame::MapTool::SetEchoEachFileRead(true); },
            "print a line for every pack and level file read, not just their count");
    }
    bool adventure = false;
    bool classic = false;
    if (!first.scene) {
        CLI::Option* adventureFlag =
            cli.add_flag("--adventure", adventure,
                         "start straight in the adventure level the stored progress names");
        // Giving both flags is a usage error, so at most one of them is true after parsing.
        cli.add_flag("--classic", classic, "start straight in the classic game, past the menu")
            ->excludes(adventureFlag);
        options.AddNowTo(cli);
    }
    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;
    FirstScreen screen = first;
    if (adventure || classic) {
        screen.scene = CommonText::NAME_SCENE_IN_GAME;
        screen.mode = adventure ? GameMode::Adventure : GameMode::Classic;
    }
    // These rules span several options, so they can be tested only after parsing; status 2 matches
    // the parser's own usage errors.
    if (const std::string mismatch = Mismatch(headless, run, window); !mismatch.empty()) {
        std::cerr << first.command << ": " << mismatch << '\n';
        return 2;
    }
    // Must come before FindAssets, which looks in the folder set here, and before a GameProgram
    // exists, so the program starts with the requested folders, seed and clock.
    options.Apply();
    if (std::string error; !options.FindAssets(error)) {
        std::cerr << first.command << ": " << error << '\n';
        return 1;
    }
    game.cheats = cheatPanel || CheatsBuiltIn();
    return headless ? RunHeadless(screen, run, window, game) : RunInWindow(screen, window, game);
}

}  // namespace

int RunPlayCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    return RunGameCommand({"viredodeza play", std::nullopt, GameMode::None},
                          "The game in its window, or without one for a while on the virtual clock",
                          arguments, std::move(options));
}

int RunEditorCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    // Naming a scene here also keeps --adventure, --classic and --now out of the editor's options.
    return RunGameCommand(
        {"viredodeza editor", PuzzleGame::MapTool::kMapToolSceneName, GameMode::Adventure},
        "The level editor in its window, or without one for a while on the virtual clock",
        arguments, std::move(options));
}

}  // namespace App
