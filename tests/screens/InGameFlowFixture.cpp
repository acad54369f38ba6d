/*
 * The fixture builds a complete in-game process for each test out of global services, fakes and
 * one scene. SetUp resets the globals, installs the recording fakes and registers the scene
 * without loading it. A test may then store a game, change the config or set adjustFlow before
 * StartScene builds the scene and runs its first frame. After that the helpers advance frames,
 * find and press popup buttons, raise ad outcomes and read back what the recorders saw. TearDown
 * undoes the globals, so the next test starts from the same point.
 */
#include "InGameFlowFixture.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "ads/AdvertisementController.h"
#include "analytics/LogEventController.h"
#include "classic/ClassicGameTemplate.h"
#include "classic/state/GameStateViredOdeza.h"
#include "persistence/CommonText.h"
#include "persistence/UserProgress.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "playkit/Timer.h"
#include "playkit/popup/BasePopup.h"
#include "playkit/popup/PopupController.h"
#include "playkit/sound/GameSounds.h"
#include "playkit/sound/SoundController.h"
#include "screens/ingame/GameTemplateRegistry.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/EndOfGamePopups.h"

namespace ScreensTesting {

using Engine::FullscreenAdKind;

// Lets failed comparisons print readable parameters. Strings are quoted and numbers are not, so a
// text "0" and a number 0 look different: score=120 against name="120".
std::ostream& operator<<(std::ostream& out, const Param& param) {
    out << param.key << "=";
    if (const auto* number = std::get_if<double>(&param.value))
        return out << *number;
    return out << '"' << std::get<std::string>(param.value) << '"';
}

// The asset goes through GameConfig::Parse as text, so the tests use the same parser as a real
// asset. A parse error fails the test but still returns a default config, so the caller need not
// check for one.
GameConfig InGameFlowTest::MakeConfig(const Engine::Json& tuning) {
    Engine::Json asset = Engine::Json::object();
    asset["_classicModePreset"] = {{"name", "ViredOdeza"}, {"gameTemplate", "ViredOdeza"}};
    asset["_adventureModePreset"] = {{"name", "ViredOdeza_Adventure"},
                                     {"gameTemplate", "ViredOdeza_Adventure"}};
    asset["_mediationSdkKey"] = "test-key";
    asset["_googleRewardADUnitID"] = kRewardedUnit;
    asset["_googleInterstitialADUnitID"] = kInterstitialUnit;
    asset["_googleBannerADUnitID"] = kBannerUnit;
    // Applied last so that it wins over the defaults. Each key is replaced whole: overriding
    // "_classicModePreset" with only a name drops its gameTemplate.
    for (const auto& [key, value] : tuning.items())
        asset[key] = value;
    std::string error;
    std::optional<GameConfig> config = GameConfig::Parse(asset.dump(), "test", &error);
    EXPECT_TRUE(config) << error;
    return config ? *config : GameConfig{};
}

void InGameFlowTest::SetUp() {
    // The previous setting is kept so that TearDown can put it back.
    echo_ = Engine::Debug::SetEchoToStderr(false);
    Engine::UI::Screen::SetViewport({});
    // A fixed seed makes the random choices repeat from run to run.
    Engine::Random::SeedProcess(7);
    // If the folder cannot be opened, the assertion ends SetUp here. The test body is then
    // skipped, but TearDown still runs and must cope with members that were never filled.
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir_.Path()));
    PuzzleGame::UserProgress::Reset();
    Timer::Reset();
    auto silent = std::make_unique<Engine::Audio::SilentAudioPlayer>();
    // Taken before the move, since the audio system owns the player from then on. The pointer is
    // good only until SetCurrent replaces that player in TearDown.
    player_ = silent.get();
    Engine::Audio::SetCurrent(std::move(silent));
    events_ = std::make_unique<EventLogRecorder>();
    GameSounds::FillSoundConfig(sounds_);
    config_ = MakeConfig();
    GameConfig::SetCurrentGameMode(GameMode::Classic);
    RegisterEndOfGamePopups(popupConfig);
    GameTemplateRegistry::Register(PuzzleGame::UserProgress::kClassicGameId,
                                   PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicGameTemplate());

    AdvertisementController::Reset();
    ads = std::make_shared<Engine::FakeAdMediationService>();
    AdvertisementController::SetMediationService(ads);

    world = std::make_unique<Engine::World>();
    Engine::Object* sound = world->CreateObject("Sound Controller");
    // The sound and ad controllers are made before the scene, so they are marked to survive the
    // load in StartScene.
    world->DontDestroyOnLoad(sound);
    sound->AddComponent<SoundController>()->soundConfig = &sounds_;
    Engine::Object* adCarrier = world->CreateObject("Advertisement Controller");
    world->DontDestroyOnLoad(adCarrier);
    adCarrier->AddComponent<AdvertisementController>()->InitializeAllAds(config_);
    // The test plays the ad service's side: initialization is answered first, then the loads, so
    // both fullscreen ads are ready before the scene starts. A later UseConfig does not repeat
    // this step.
    ads->CompleteInitialization();
    ads->CompleteLoad(FullscreenAdKind::Interstitial, kInterstitialUnit);
    ads->CompleteLoad(FullscreenAdKind::Rewarded, kRewardedUnit);

    world->RegisterScene(CommonText::NAME_SCENE_IN_GAME,
                         [this](Engine::Scene& scene) { BuildScene(scene); });
}

void InGameFlowTest::TearDown() {
    // The world goes first because its components hold pointers into this fixture, such as the
    // config and the sounds, and may still reach the global services while they are destroyed.
    // Those services are reset only afterwards.
    world.reset();
    AdvertisementController::Reset();
    LogEventController::Reset();
    GameTemplateRegistry::Unregister(PuzzleGame::UserProgress::kClassicGameId);
    GameConfig::SetCurrentGameMode(GameMode::None);
    events_.reset();
    Engine::Audio::SetCurrent(nullptr);
    Timer::Reset();
    PuzzleGame::UserProgress::Reset();
    Engine::PlayerPrefs::Close();
    Engine::Debug::SetEchoToStderr(echo_);
}

void InGameFlowTest::BuildScene(Engine::Scene&) {
    Engine::Object* canvas = world->CreateObject("Game Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    classicPanel = world->CreateObject("Classic Panel", canvas);
    adventurePanel = world->CreateObject("Adventure Panel", canvas);
    fieldBlocker = world->CreateObject("Field Blocker", canvas);
    fieldBlocker->SetActive(false);

    Engine::Object* popupCanvas = world->CreateObject("Popup Canvas");
    popupCanvas->AddComponent<Engine::UI::Canvas>();
    auto* popups = world->CreateObject("Popup Controller")->AddComponent<PopupController>();
    popups->SetPopupConfig(&popupConfig);
    popups->SetPopupCanvasTransform(popupCanvas);

    // The fields are set after the component is added, which is early enough because the
    // controller reads them when it starts, in the frame StartScene runs. For the same reason
    // adjustFlow, called last, can still replace or clear any of them.
    auto* flow = world->CreateObject("In Game Controller")->AddComponent<InGameController>();
    flow->gameConfig = &config_;
    flow->gameParent = canvas;
    flow->fieldBlocker = fieldBlocker;
    flow->classicModeUIPanelObject = classicPanel;
    flow->adventureModeUIPanelObject = adventurePanel;
    flow->highlightSortingOrder = 25;
    if (adjustFlow)
        adjustFlow(*flow);
}

void InGameFlowTest::StoreLostGame(const LostGame& game) {
    PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza state;
    // Starting from a default state's own JSON keeps every field that is not overwritten below
    // valid and present.
    Engine::Json json = state.ToJson();
    std::vector<int> field(64, 0);
    // Cells are indexed 8 * x + y, and those with an even x + y are filled with a value from 1 to
    // 5. For example x = 2, y = 4 puts 3 at index 20, while its neighbour y = 5 leaves index 21 at
    // 0. Every free cell is thus enclosed by filled ones or the edge.
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            field[8 * x + y] = (x + y) % 2 == 0 ? 1 + (x % 5) : 0;
    }
    json["field"] = field;
    json["figures"] = {1, 1, 1};
    json["figureRotations"] = {0, 90, 0};
    json["figureIndexes"] = {2, 3, 4};
    json["tutorialLevel"] = -1;
    json["isGameOver"] = false;
    json["gameTryCount"] = game.gameTryCount;
    json["score"] = game.score;
    json["topScore"] = game.topScore;
    json["reviveCount"] = game.reviveCount;
    json["highScoreTryCount"] = game.highScoreTryCount;
    json["isHighScored"] = game.isHighScored;
    json["playTime"] = game.playTime;
    json["bestCombo"] = game.bestCombo;
    json["removedLine"] = game.removedLine;
    json["waveCount"] = game.waveCount;
    json["bestWaveCount"] = game.waveCount;
    json["logicLevel"] = 2;
    // Stored under the classic game's id, the same key StoredClassicState reads. It must be
    // written after SetUp has opened the preferences and before StartScene loads the game.
    Engine::PlayerPrefs::SetString(PuzzleGame::UserProgress::kClassicGameId,
                                   Engine::ToJsonText(json));
}

void InGameFlowTest::StartScene() {
    ASSERT_TRUE(world->LoadSceneImmediate(CommonText::NAME_SCENE_IN_GAME));
    world->RunFrame();
}

void InGameFlowTest::RunSeconds(double seconds) {
    // Rounded to the nearest whole frame: 3 seconds are 180 frames, and 1.01 seconds (60.6) are
    // 61.
    world->RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// The condition is tested before the first frame, so one that already holds returns 0. With a
// limit of 10 seconds it is tested after 0 up to 600 frames; if it first holds after 90 of them,
// the result is 1.5.
std::optional<double> InGameFlowTest::RunUntil(const std::function<bool()>& done, double seconds) {
    const int limit = static_cast<int>(std::lround(seconds * kFramesPerSecond));
    for (int frame = 0; frame <= limit; ++frame) {
        if (done())
            return static_cast<double>(frame) / kFramesPerSecond;
        world->RunFrame();
    }
    return std::nullopt;
}

BasePopup* InGameFlowTest::OpenPopup(int type) const {
    // Popups() does not check that a controller exists, so this must come first. Before the scene
    // is loaded the answer is simply that nothing is open.
    if (!PopupController::IsLive())
        return nullptr;
    for (const PopupData& data : Popups()->OpenedAllPopups()) {
        if (static_cast<int>(data.popupType) == type)
            return data.popup;
    }
    return nullptr;
}

std::optional<double> InGameFlowTest::WaitForPopup(int type, double seconds) {
    return RunUntil([this, type] { return OpenPopup(type) != nullptr; }, seconds);
}

// Adds the opened and the closed lists, so a popup that has already been dismissed still counts.
int InGameFlowTest::OpenCount(int type) const {
    if (!PopupController::IsLive())
        return 0;
    const auto ofType = [type](const PopupData& data) {
        return static_cast<int>(data.popupType) == type;
    };
    const auto& opened = Popups()->OpenedAllPopups();
    const auto& closed = Popups()->ClosedAllPopups();
    return static_cast<int>(std::count_if(opened.begin(), opened.end(), ofType) +
                            std::count_if(closed.begin(), closed.end(), ofType));
}

// Matches the name of the button's object, not its caption, and takes the first match. A null
// result can go straight to Press, which reports it as a failure.
Engine::UI::Button* InGameFlowTest::FindButton(const BasePopup& popup, const std::string& name) {
    std::vector<Engine::UI::Button*> buttons;
    popup.GetObject()->GetComponentsInChildren<Engine::UI::Button>(buttons, true);
    for (Engine::UI::Button* button : buttons) {
        if (button->GetObject()->Name() == name)
            return button;
    }
    return nullptr;
}

// A failed assertion leaves only this function; the calling test continues, so later checks may
// fail as a consequence.
void InGameFlowTest::Press(Engine::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsActiveAndEnabled() && button->IsInteractable());
    button->Press();
}

// Raises exactly one event. A whole ad view has to be spelled out by the test, for instance
// "displayed", then "reward", then "hidden". An unknown word fails the test instead of passing
// silently.
void InGameFlowTest::RaiseFullscreen(FullscreenAdKind kind, const std::string& what) {
    const std::string unit = kind == FullscreenAdKind::Rewarded ? kRewardedUnit : kInterstitialUnit;
    const Engine::AdInfo info{"house", unit, Engine::ToString(kind), 0.25};
    Engine::AdUnitEvents& events = ads->Events(kind);
    if (what == "displayed")
        events.Displayed.Invoke(unit, info);
    else if (what == "reward")
        events.RewardReceived.Invoke(unit, Engine::AdReward{"revive", 1}, info);
    else if (what == "paid")
        events.RevenuePaid.Invoke(unit, info);
    else if (what == "hidden")
        events.Hidden.Invoke(unit, info);
    else if (what == "failed")
        events.DisplayFailed.Invoke(unit, Engine::AdErrorInfo{-1, "cannot show"}, info);
    else
        ADD_FAILURE() << "no ad outcome named " << what;
}

int InGameFlowTest::ShowRequests(FullscreenAdKind kind) const {
    const auto& shows = ads->ShowRequests();
    return static_cast<int>(std::count_if(
        shows.begin(), shows.end(), [kind](const auto& request) { return request.kind == kind; }));
}

// Counts from the moment SetUp created the service, so requests made before the scene started are
// included. To check for a new request, compare with a count taken earlier.
int InGameFlowTest::LoadRequests(FullscreenAdKind kind) const {
    const auto& loads = ads->LoadRequests();
    return static_cast<int>(std::count_if(
        loads.begin(), loads.end(), [kind](const auto& request) { return request.kind == kind; }));
}

// Repeated events stay in the list, which lets CountQuillo count them.
std::vector<std::string> InGameFlowTest::QuilloEvents() const {
    std::vector<std::string> names;
    for (const auto& call : events_->Calls()) {
        if (call.sink == LogEventController::Sink::Quillo)
            names.push_back(call.eventName);
    }
    return names;
}

std::vector<std::string> InGameFlowTest::AttributionEvents() const {
    std::vector<std::string> names;
    for (const auto& call : events_->Calls()) {
        if (call.sink == LogEventController::Sink::Attribution)
            names.push_back(call.eventName);
    }
    return names;
}

int InGameFlowTest::CountQuillo(const std::string& name) const {
    const auto names = QuilloEvents();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Each match overwrites the one before, so the last call wins. An empty optional means the event
// was never logged, while an empty list means it was logged without parameters.
std::optional<std::vector<Param>> InGameFlowTest::ParamsOf(const std::string& name) const {
    std::optional<std::vector<Param>> found;
    for (const auto& call : events_->Calls()) {
        if (call.sink != LogEventController::Sink::Quillo || call.eventName != name)
            continue;
        std::vector<Param> params;
        for (const auto& param : call.params) {
            // The string takes precedence. A parameter with neither a string nor a number is
            // reported as -1.
            if (param.StringValue)
                params.push_back({param.Key, *param.StringValue});
            else
                params.push_back({param.Key, param.NumericValue.value_or(-1)});
        }
        found = params;
    }
    return found;
}

long InGameFlowTest::CountEffect(const std::string& name) const {
    const auto& played = player_->PlayedEffects();
    return std::count(played.begin(), played.end(), name);
}

Engine::Json InGameFlowTest::StoredClassicState() {
    // Without a stored entry the text "null" is parsed, and text that cannot be parsed gives a
    // default Json, so callers get a value in either case.
    return Engine::ParseJson(
               Engine::PlayerPrefs::GetString(PuzzleGame::UserProgress::kClassicGameId, "null"))
        .value_or(Engine::Json());
}

// Returns null while no controller is live, so a test can assert on it before use.
InGameController* InGameFlowTest::Flow() const {
    return InGameController::IsLive() ? InGameController::Instance() : nullptr;
}

PopupController* InGameFlowTest::Popups() const {
    return PopupController::Instance();
}

}  // namespace ScreensTesting
