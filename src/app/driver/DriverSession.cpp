/*
 * Runs the game on a virtual clock and a headless screen and answers the driver's commands against
 * it. Register ties each command name to a handler; "start" opens a scene and unlocks the commands
 * that need a running game. Pointer and key commands share one finger, so a drag can be continued
 * or released by a later command. Game time moves only while a command runs frames, and replies
 * are put together after those frames, so they show the command's effect.
 */
#include "app/driver/DriverSession.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "app/HeadlessScreen.h"
#include "app/driver/AdventureView.h"
#include "app/driver/ControlsView.h"
#include "app/driver/EditorView.h"
#include "app/driver/FlightView.h"
#include "app/driver/GameView.h"
#include "app/driver/SoundJournal.h"
#include "persistence/CommonText.h"
#include "persistence/GameMode.h"
#include "persistence/LocalTime.h"
#include "persistence/ThemeChoice.h"
#include "persistence/UserProgress.h"
#include "platform/Application.h"
#include "platform/LocalClock.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/Audio.h"
#include "platform/services/ads/DesktopAdMediationService.h"
#include "platform/ui/Button.h"

namespace App {
namespace {

// Names are matched exactly, and "None" is refused here although ModeName can report it.
GameMode ModeFrom(const std::string& name) {
    if (name == "Classic")
        return GameMode::Classic;
    if (name == "Adventure")
        return GameMode::Adventure;
    throw CommandError{"field \"mode\" must be \"Classic\" or \"Adventure\""};
}

const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Classic:
            return "Classic";
        case GameMode::Adventure:
            return "Adventure";
        // Leaves the switch for the shared return, which also covers a value outside the listed
        // modes.
        case GameMode::None:
            break;
    }
    return "None";
}

// The keys the game answers: the tray's slots on the number row and the keypad, the arrows that
// move a held figure, the keys that drop it or put it back (and close a house ad), the main
// scene's developer keys, the editor's brush keys (the digits and "-"), Tab, and the quit shortcut
// (Ctrl held over Q). Any other name would be pressed into nothing.
const std::vector<std::string>& KnownKeys() {
    // Static because callers receive a reference to it. Key compares names exactly, so "q" or
    // "ctrl+q" is refused.
    static const std::vector<std::string> keys{
        "0",      "1",     "2",  "3",    "4",        "5",        "6",
        "7",      "8",     "9",  "-",    "Keypad 1", "Keypad 2", "Keypad 3",
        "Left",   "Right", "Up", "Down", "Return",   "Space",    "Keypad Enter",
        "Escape", "Tab",   "Q",  "A",    "Ctrl+Q"};
    return keys;
}

// Texts are read from the store the game uses once it runs, else straight from the data folder's
// store, so the driver can prepare a data folder before the start.
Engine::PrefsStore& OpenStore(std::unique_ptr<Engine::PrefsStore>& ownStore) {
    // Once the game's store is open it is the one to use, so that the driver and the game work on
    // the same object and not on two views of one file.
    if (Engine::PlayerPrefs::IsOpen())
        return *Engine::PlayerPrefs::Store();
    // The new store belongs to the caller's pointer, so the returned reference must not outlive
    // it.
    if (!ownStore) {
        ownStore = std::make_unique<Engine::PrefsStore>(Engine::Paths::PersistentData() /
                                                        Engine::PlayerPrefs::kFileName);
    }
    if (!ownStore->Ok())
        throw CommandError{"preference store: " + ownStore->Error()};
    return *ownStore;
}

// The current mode's game state as it is stored; null before a game has been saved.
Engine::Json StoredGameState() {
    const std::string& gameId = PuzzleGame::UserProgress::Current().CurrentGameId();
    // An empty id means there is no current game to look up, so it is answered before the store is
    // asked.
    if (gameId.empty() || !Engine::PlayerPrefs::HasKey(gameId))
        return nullptr;
    auto state = Engine::ParseJson(Engine::PlayerPrefs::GetString(gameId));
    // Stored text that does not parse is also reported as null, so null alone does not prove that
    // nothing was saved.
    return state ? *state : Engine::Json(nullptr);
}

// A release's reply: whether the figure went onto the board, and the cells its bricks took.
Engine::Json LandingReply(const Landing& landing) {
    // Started as an array so that a landing without cells answers [] and not null; two bricks
    // give, for example, [[3,4],[4,4]].
    Engine::Json placed = Engine::Json::array();
    for (const GameView::Vector2Int cell : landing.placed)
        placed.push_back(Engine::Json::array({cell.x, cell.y}));
    return {{"accepted", landing.accepted}, {"placed", std::move(placed)}};
}

Engine::Json ListOf(const std::vector<std::string>& texts) {
    Engine::Json list = Engine::Json::array();
    for (const std::string& text : texts)
        list.push_back(text);
    return list;
}

}  // namespace

DriverSession::DriverSession(int width, int height, bool cheatPanel)
    : program_(Engine::Clock::Source::Virtual) {
    std::string error;
    screen_ = AttachHeadlessScreen(program_.World(), width, height, error);
    // RunDriveCommand catches this and exits with 1. The destructor does not run for a constructor
    // that throws, so it never meets a null screen.
    if (!screen_)
        throw std::runtime_error("no screen to present on: " + error);
    program_.SetCheatPanel(cheatPanel);
    auto journal = std::make_unique<SoundJournal>();
    // Taken before the journal is moved into Engine::Audio, after which the local pointer is
    // empty. The session only observes the journal and does not own it.
    sounds_ = journal.get();
    Engine::Audio::SetCurrent(std::move(journal));
    // Drawing happens for a screenshot only: a frame drawn every 1/60 s would slow the runs.
    program_.World().SetDrawStage({});
    // Needs the screen's event system, so it is made only after the screen is known to exist.
    finger_ = std::make_unique<DriverFinger>(program_.World(), screen_->Events());
}

DriverSession::~DriverSession() {
    // Quitting comes first, while the screen and the sound journal are still in place.
    // RunDriveCommand has usually called Quit by then, so the program's Quit has to bear a second
    // call.
    Quit();
    screen_->Detach();
    Engine::Audio::SetCurrent(nullptr);
}

void DriverSession::Register(DriverProtocol& protocol) {
    // Kept for Start and "quit", which change the protocol's state. The handlers capture this
    // session, so it must stay alive for as long as the protocol may call them.
    protocol_ = &protocol;
    protocol.On("start", [this](const Engine::Json& c) { return Start(c); });
    protocol.On("state", [this](const Engine::Json&) { return State(); });
    protocol.On("drag", [this](const Engine::Json& c) { return Drag(c); });
    protocol.On("release", [this](const Engine::Json&) { return Release(); });
    protocol.On("pointer", [this](const Engine::Json& c) { return Pointer(c); });
    protocol.On("frames", [this](const Engine::Json& c) { return Frames(c); });
    // The reply is the release's; the highlight that Drag returns is dropped. If Drag throws,
    // Release is not called.
    protocol.On("drop", [this](const Engine::Json& c) {
        Drag(c);
        return Release();
    });
    protocol.On("advance", [this](const Engine::Json& c) { return Advance(c); });
    protocol.On("press", [this](const Engine::Json& c) { return Press(c); });
    protocol.On("key", [this](const Engine::Json& c) { return Key(c); });
    protocol.On("paint", [this](const Engine::Json& c) { return Paint(c); });
    protocol.On("choose", [this](const Engine::Json& c) {
        Engine::Json reply = ControlsView::Choose(program_.World(), screen_->Events(), *finger_, c);
        // Read after the control has been used, so the reply shows the editor with the choice
        // applied.
        reply["editor"] = EditorView::State();
        return reply;
    });
    protocol.On("type", [this](const Engine::Json& c) {
        Engine::Json reply = ControlsView::Type(program_.World(), screen_->Events(), *finger_, c);
        reply["editor"] = EditorView::State();
        return reply;
    });
    protocol.On("events", [this](const Engine::Json& c) { return Events(c); });
    protocol.On("sounds", [this](const Engine::Json& c) { return Sounds(c); });
    protocol.On("texts", [this](const Engine::Json&) {
        return Engine::Json{{"texts", GameView::TextsWithPaths(program_.World())}};
    });
    protocol.On("log", [this](const Engine::Json& c) { return Log(c); });
    protocol.On("screenshot", [this](const Engine::Json& c) { return Screenshot(c); });
    protocol.On("prefs.get", [this](const Engine::Json& c) { return PrefsGet(c); });
    protocol.On("prefs.set", [this](const Engine::Json& c) { return PrefsSet(c); });
    protocol.On("ads", [this](const Engine::Json& c) { return Ads(c); });
    protocol.On("clock", [this](const Engine::Json& c) { return Clock(c); });
    protocol.On("quit", [this](const Engine::Json&) {
        // Only marks the session as ending: the reply is still written, and RunDriveCommand then
        // quits the program.
        protocol_->StopAfterThisCommand();
        return Engine::Json::object();
    });
    // These work without a scene. Preferences, ad settings and the date can thus be in place
    // before the first scene opens.
    for (const char* early : {"start", "prefs.get", "prefs.set", "ads", "clock", "quit"})
        protocol.AllowBeforeStart(early);
    // The game quitting by itself (its quit question, Ctrl+Q) ends the session as "quit" does.
    protocol.StopWhen([] { return Engine::Application::IsQuitRequested(); });
}

void DriverSession::Quit() {
    program_.Quit();
}

Engine::Json DriverSession::Start(const Engine::Json& command) {
    std::string error;
    bool started = false;
    const std::string scene =
        command.contains("scene") ? RequireString(command, "scene") : std::string();
    // Starting in the boot scene by name leaves the boot unfinished on purpose, so a client can
    // watch it; "mode" is not read in this case.
    if (scene == kBootSceneName) {
        started = program_.Start(error);  // the boot goes on as the client advances
    } else if (command.contains("scene") || command.contains("mode")) {
        // A scene given without a mode is opened in Classic.
        const GameMode mode =
            command.contains("mode") ? ModeFrom(RequireString(command, "mode")) : GameMode::Classic;
        // With only a mode given, as in {"mode": "Adventure"}, the in-game scene is opened in that
        // mode.
        started = program_.StartScene(
            scene.empty() ? std::string(CommonText::NAME_SCENE_IN_GAME) : scene, mode, error);
    } else {
        // With neither field the whole boot is run before the reply.
        started = StartThroughBoot(error);
    }
    if (!started)
        throw CommandError{error};
    // Set only after success, so a failed start keeps the other commands refused and the client
    // can send "start" again.
    protocol_->SetStarted(true);
    // The first frame runs every Start of the scene's components; the second lets what they
    // asked for at the end of that frame (the first deal, the first layout) settle.
    program_.World().RunFrames(2);
    return State();
}

// As `play` starts: the boot scene, run until it has opened the first scene of the game.
bool DriverSession::StartThroughBoot(std::string& error) {
    // The boot is run only if the start succeeded, and the error text comes from whichever step
    // failed.
    return program_.Start(error) && program_.RunBoot(error);
}

// Looked up for each command and not kept between them, because frames run in the meantime may end
// the game or change the scene.
GameView::BoardGame& DriverSession::RequireBoardGame() const {
    GameView::BoardGame* game = GameView::CurrentBoardGame();
    if (!game)
        throw CommandError{"no game is running"};
    return *game;
}

Engine::Json DriverSession::State() {
    Engine::World& world = program_.World();
    // The same keys are present in every reply. Without a board game, "board" is null and "tray"
    // and "cellScreen" are empty lists, so a client can read them without first asking which scene
    // is up.
    Engine::Json state = Engine::Json::object();
    const Engine::Scene* scene = world.ActiveScene();
    state["scene"] = scene ? scene->Name() : std::string();
    state["mode"] = ModeName(program_.Mode());
    state["theme"] = PuzzleGame::ThemeChoice::CurrentName();
    state["time"] = world.GetClock().Time();
    const GameView::BoardGame* game = GameView::CurrentBoardGame();
    state["board"] = game ? GameView::Board(*game) : Engine::Json(nullptr);
    state["tray"] = game ? GameView::Tray(*game) : Engine::Json::array();
    state["cellScreen"] = game ? GameView::CellScreens(*game) : Engine::Json::array();
    state["gameState"] = StoredGameState();
    state["popups"] = GameView::Popups();
    // The fallback has the two keys "cells" and "recoloured" with empty lists, so clients need no
    // special case for it.
    state["highlight"] = game ? GameView::Highlight(*game)
                              : Engine::Json{{"cells", Engine::Json::array()},
                                             {"recoloured", Engine::Json::array()}};
    state["buttons"] = GameView::Buttons(world);
    state["buttonScreens"] = GameView::ButtonScreens(world);
    state["texts"] = GameView::Texts(world);
    state["main"] = GameView::MainScreen(world);
    state["level"] = AdventureView::Level();
    state["quests"] = AdventureView::Quests();
    state["map"] = AdventureView::Map();
    state["collectRows"] = FlightView::CollectRows();
    state["flights"] = FlightView::Flights();
    state["editor"] = EditorView::State();
    return state;
}

Engine::Json DriverSession::Drag(const Engine::Json& command) {
    // Asked for before the fields are read, so without a game the error says so even if fields are
    // missing too.
    GameView::BoardGame& game = RequireBoardGame();
    // The fields are read as call arguments, whose order C++ leaves open, so when several are
    // missing the error may name any one of them.
    finger_->Drag(game, RequireInt(command, "slot"), RequireInt(command, "x"),
                  RequireInt(command, "y"));
    // The figure is still held when this reply is made, so the highlight is the one for the
    // position it hovers over.
    return {{"highlight", GameView::Highlight(game)}};
}

Engine::Json DriverSession::Release() {
    // A missing game is passed on as null and not refused as in Drag, so the pointer can still be
    // let go when the game has ended under it.
    return LandingReply(finger_->Release(GameView::CurrentBoardGame()));
}

Engine::Json DriverSession::Pointer(const Engine::Json& command) {
    const std::string action = RequireString(command, "action");
    // Both coordinates are required for every action, "up" included, whereas "release" uses the
    // finger's last point.
    const Engine::Vec2 point{static_cast<float>(RequireNumber(command, "x")),
                             static_cast<float>(RequireNumber(command, "y"))};
    Engine::Json reply = Engine::Json::object();
    if (action == "down") {
        finger_->Down(point);
    } else if (action == "move") {
        finger_->Move(point);
    } else if (action == "up") {
        reply = LandingReply(finger_->Up(point, GameView::CurrentBoardGame()));
    } else {
        throw CommandError{"field \"action\" must be \"down\", \"move\" or \"up\""};
    }
    // The game is looked up again after the event's frame, which may have ended it; the reply then
    // has no highlight.
    if (const GameView::BoardGame* game = GameView::CurrentBoardGame())
        reply["highlight"] = GameView::Highlight(*game);
    return reply;
}

Engine::Json DriverSession::Frames(const Engine::Json& command) {
    const int count = RequireInt(command, "count");
    // Zero is allowed: it runs no frame and just reports the time.
    if (count < 0)
        throw CommandError{"field \"count\" must be >= 0"};
    program_.World().RunFrames(count);
    return {{"time", program_.World().GetClock().Time()}};
}

Engine::Json DriverSession::Advance(const Engine::Json& command) {
    const double seconds = RequireNumber(command, "seconds");
    // Written as a negated range so that a NaN, which fails every comparison, is refused too. The
    // check comes before the conversion, so HeadlessFrames gets only values within the range.
    if (!(seconds >= 0 && seconds <= kMostHeadlessSeconds))
        throw CommandError{"field \"seconds\" must be a number from 0 to " +
                           std::to_string(kMostHeadlessSeconds)};
    program_.World().RunFrames(HeadlessFrames(seconds));
    return {{"time", program_.World().GetClock().Time()}};
}

Engine::Json DriverSession::Press(const Engine::Json& command) {
    const std::string name = RequireString(command, "button");
    Engine::UI::Button* button = GameView::FindButton(program_.World(), name);
    if (!button)
        throw CommandError{"no visible, interactable button \"" + name + "\""};
    // The click runs a single frame. Whatever the button sets going beyond that needs "frames" or
    // "advance" before it shows.
    finger_->Click(*button->GetObject());
    return Engine::Json::object();
}

Engine::Json DriverSession::Key(const Engine::Json& command) {
    const std::string key = RequireString(command, "key");
    const std::vector<std::string>& known = KnownKeys();
    // A key the game does not answer would otherwise look like a success, so it is refused with
    // the whole list of names.
    if (std::find(known.begin(), known.end(), key) == known.end()) {
        std::string names;
        // The first name gets only its quotes and each later one a comma before them, giving "0",
        // "1", "2" and so on.
        for (const std::string& name : known)
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
        throw CommandError{"unknown key \"" + key + "\"; the known keys are " + names};
    }
    finger_->Key(key);
    return Engine::Json::object();
}

Engine::Json DriverSession::Paint(const Engine::Json& command) {
    EditorView::Paint(program_.World(), screen_->Events(), command);
    // The state is read after painting, so it includes the strokes just made.
    return {{"editor", EditorView::State()}};
}

Engine::Json DriverSession::Events(const Engine::Json& command) {
    // The list is copied into the reply before any clearing, so the events being cleared are still
    // reported once.
    Engine::Json reply{{"events", events_.ToJson()}};
    // Without "clear" the journal is kept, and the next call reports the same events again along
    // with newer ones.
    if (command.value("clear", false))
        events_.Clear();
    return reply;
}

Engine::Json DriverSession::Sounds(const Engine::Json& command) {
    // Copied before the clear below, as in Events.
    Engine::Json reply{{"sounds", ListOf(sounds_->Played())}};
    if (command.value("clear", false))
        sounds_->Clear();
    return reply;
}

Engine::Json DriverSession::Log(const Engine::Json& command) {
    // Taken before the clear below, so the last lines are not lost.
    Engine::Json reply{{"lines", ListOf(log_.Texts())}};
    if (command.value("clear", false))
        log_.Clear();
    return reply;
}

Engine::Json DriverSession::Screenshot(const Engine::Json& command) {
    std::string error;
    // A failed save becomes the command's error, so a successful reply means that the save
    // reported no failure.
    if (!SaveScreenshot(*screen_, program_.World(), RequireString(command, "path"), error))
        throw CommandError{error};
    return Engine::Json::object();
}

Engine::Json DriverSession::PrefsGet(const Engine::Json& command) const {
    // Stays empty when the game's store is open. Otherwise it holds a store opened for this one
    // command and closed on return, so each call before the start opens the file anew.
    std::unique_ptr<Engine::PrefsStore> ownStore;
    const auto value = OpenStore(ownStore).Get(RequireString(command, "key"));
    // An absent key answers null, which a client can tell from a stored empty string.
    return {{"value", value ? Engine::Json(*value) : Engine::Json(nullptr)}};
}

Engine::Json DriverSession::PrefsSet(const Engine::Json& command) {
    std::unique_ptr<Engine::PrefsStore> ownStore;
    Engine::PrefsStore& store = OpenStore(ownStore);
    // Both fields must be strings, so a number is sent as text: "5" and not 5.
    if (!store.Set(RequireString(command, "key"), RequireString(command, "value"))) {
        throw CommandError{"preference store: " + store.Error()};
    }
    return Engine::Json::object();
}

Engine::Json DriverSession::Ads(const Engine::Json& command) {
    Engine::DesktopAdMediationService& network = program_.AdNetwork();
    // Without "set" the command changes nothing and only reports.
    if (command.contains("set")) {
        std::string error;
        // Refused settings end the command with the network's own error text.
        if (!network.ApplySettings(command["set"], &error))
            throw CommandError{error};
    }
    // Read back from the network after any change, so the reply shows the settings it holds and
    // not an echo of the request.
    return {{"settings", network.Settings().ToJson()}, {"state", network.StateJson()}};
}

Engine::Json DriverSession::Clock(const Engine::Json& command) {
    // Without "now" the clock is only read.
    if (command.contains("now")) {
        const std::string text = RequireString(command, "now");
        const auto moment = PuzzleGame::LocalTime::Parse(text);
        // Tested before the clock is touched, so a malformed text leaves the current time as it
        // was.
        if (!moment)
            throw CommandError{
                "field \"now\" must be a date and time \"YYYY-MM-DD HH:MM:SS\", not \"" + text +
                "\""};
        Engine::LocalClock::Set(*moment, &program_.World().GetClock());
    }
    // Taken from the clock itself after any change and written by the same LocalTime helper that
    // parses the command's text.
    return {{"now", PuzzleGame::LocalTime::Format(Engine::LocalClock::Now())}};
}

}  // namespace App
