#include "app/driver/DriverSession.h"

#include <cmath>

#include "persistence/CommonText.h"
#include "persistence/GameMode.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"

namespace App {
namespace {

constexpr int kFramesPerSecond = 60;

GameMode ModeFrom(const std::string& name) {
    if (name == "Classic") return GameMode::Classic;
    if (name == "Adventure") return GameMode::Adventure;
    throw CommandError{"field \"mode\" must be \"Classic\" or \"Adventure\""};
}

const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Classic: return "Classic";
        case GameMode::Adventure: return "Adventure";
        case GameMode::None: break;
    }
    return "None";
}

// Texts are read from the store the game uses once it runs, else straight from the data folder's
// store, so the driver can prepare a data folder before the start.
Engine::PrefsStore& OpenStore(std::unique_ptr<Engine::PrefsStore>& ownStore) {
    if (Engine::PlayerPrefs::IsOpen()) return *Engine::PlayerPrefs::Store();
    if (!ownStore) {
        ownStore = std::make_unique<Engine::PrefsStore>(Engine::Paths::PersistentData() /
                                                        Engine::PlayerPrefs::kFileName);
    }
    if (!ownStore->Ok()) throw CommandError{"preference store: " + ownStore->Error()};
    return *ownStore;
}

}  // namespace

DriverSession::DriverSession() : program_(Engine::Clock::Source::Virtual) {}

void DriverSession::Register(DriverProtocol& protocol) {
    protocol_ = &protocol;
    protocol.On("start", [this](const Engine::Json& c) { return Start(c); });
    protocol.On("state", [this](const Engine::Json&) { return State(); });
    protocol.On("advance", [this](const Engine::Json& c) { return Advance(c); });
    protocol.On("log", [this](const Engine::Json& c) { return Log(c); });
    protocol.On("events", [this](const Engine::Json& c) { return Events(c); });
    protocol.On("prefs.get", [this](const Engine::Json& c) { return PrefsGet(c); });
    protocol.On("prefs.set", [this](const Engine::Json& c) { return PrefsSet(c); });
    protocol.On("quit", [this](const Engine::Json&) {
        protocol_->StopAfterThisCommand();
        return Engine::Json::object();
    });
    for (const char* early : {"start", "prefs.get", "prefs.set", "quit"}) protocol.AllowBeforeStart(early);
}

void DriverSession::Quit() { program_.Quit(); }

Engine::Json DriverSession::Start(const Engine::Json& command) {
    std::string error;
    bool started = false;
    if (command.contains("scene") || command.contains("mode")) {
        const std::string scene = command.contains("scene") ? RequireString(command, "scene")
                                                            : std::string(CommonText::NAME_SCENE_IN_GAME);
        const GameMode mode = command.contains("mode") ? ModeFrom(RequireString(command, "mode")) : GameMode::Classic;
        started = program_.StartScene(scene, mode, error);
    } else {
        started = program_.Start(error);
    }
    if (!started) throw CommandError{error};
    protocol_->SetStarted(true);
    RunUntilStarted();
    return State();
}

void DriverSession::RunUntilStarted() {
    // The first frame runs every Start of the scene's components; a second lets what they asked
    // for at the end of that frame (a deal, a first layout) settle.
    program_.World().RunFrames(2);
}

Engine::Json DriverSession::State() {
    Engine::World& world = program_.World();
    Engine::Json state = Engine::Json::object();
    const Engine::Scene* scene = world.ActiveScene();
    state["scene"] = scene ? scene->Name() : std::string();
    state["mode"] = ModeName(program_.Mode());
    state["time"] = world.GetClock().Time();
    return state;
}

Engine::Json DriverSession::Advance(const Engine::Json& command) {
    const double seconds = RequireNumber(command, "seconds");
    if (seconds < 0 || !std::isfinite(seconds)) throw CommandError{"field \"seconds\" must be a finite number >= 0"};
    program_.World().RunFrames(static_cast<int>(std::llround(seconds * kFramesPerSecond)));
    return {{"time", program_.World().GetClock().Time()}};
}

Engine::Json DriverSession::Log(const Engine::Json& command) {
    Engine::Json lines = Engine::Json::array();
    for (const std::string& text : log_.Texts()) lines.push_back(text);
    if (command.value("clear", false)) log_.Clear();
    return {{"lines", lines}};
}

Engine::Json DriverSession::Events(const Engine::Json& command) {
    Engine::Json reply{{"events", events_.ToJson()}};
    if (command.value("clear", false)) events_.Clear();
    return reply;
}

Engine::Json DriverSession::PrefsGet(const Engine::Json& command) const {
    std::unique_ptr<Engine::PrefsStore> ownStore;
    const auto value = OpenStore(ownStore).Get(RequireString(command, "key"));
    return {{"value", value ? Engine::Json(*value) : Engine::Json(nullptr)}};
}

Engine::Json DriverSession::PrefsSet(const Engine::Json& command) {
    std::unique_ptr<Engine::PrefsStore> ownStore;
    Engine::PrefsStore& store = OpenStore(ownStore);
    if (!store.Set(RequireString(command, "key"), RequireString(command, "value"))) {
        throw CommandError{"preference store: " + store.Error()};
    }
    return Engine::Json::object();
}

}  // namespace App
