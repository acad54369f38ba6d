#pragma once
// A process with the in-game scene in it: an empty data folder, a new progress record, the ad
// controller over a scripted ad-mediation service with every kind of ad loaded, a silent
// recording audio player, the analytics calls recorded, and the log captured. The scene is
// built as the program builds it: a game canvas, the mode panels, the field blocker, the popup
// controller with the end-of-game popups, and the in-game controller over them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analytics/EventLogRecorder.h"
#include "persistence/GameConfig.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/ads/FakeAdMediationService.h"
#include "playkit/popup/PopupConfig.h"
#include "playkit/sound/SoundConfig.h"
#include "support/TempDir.h"

class BasePopup;
class InGameController;
class PopupController;
namespace Engine::Audio {
class SilentAudioPlayer;
}
namespace Engine::UI {
class Button;
}

namespace ScreensTesting {

inline constexpr const char* kInterstitialUnit = "interstitial-unit";
inline constexpr const char* kRewardedUnit = "rewarded-unit";
inline constexpr const char* kBannerUnit = "banner-unit";
inline constexpr int kFramesPerSecond = 60;

// A classic game to resume whose tray fits nowhere: the board is a checkerboard (no two free
// cells touch) and the tray holds three dominoes, so the game is over as soon as it starts.
struct LostGame {
    int gameTryCount = 2;
    int score = 120;
    int topScore = 500;
    int reviveCount = 0;
    int highScoreTryCount = 0;
    bool isHighScored = false;
    int playTime = 42;
    int bestCombo = 3;
    int removedLine = 7;
    int waveCount = 9;
};

// One analytics parameter as the recorder saw it.
using ParamValue = std::variant<double, std::string>;
struct Param {
    std::string key;
    ParamValue value;
    bool operator==(const Param&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Param& param);

class InGameFlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The tuning asset of these tests: both presets, the three ad units, default thresholds;
    // `tuning` overrides fields of the asset by key.
    static GameConfig MakeConfig(const Engine::Json& tuning = Engine::Json::object());
    void UseConfig(const GameConfig& config) { config_ = config; }

    // Writes the classic game the next scene start resumes.
    void StoreLostGame(const LostGame& game);
    // Loads the in-game scene (built by BuildScene) and runs its first frame.
    void StartScene();
    // The scene as the program builds it; tests may change what the builder wires.
    virtual void BuildScene(Engine::Scene& scene);

    void RunSeconds(double seconds);
    // Runs frames until `done` holds, at most `seconds`; the seconds it took, none if never.
    std::optional<double> RunUntil(const std::function<bool()>& done, double seconds);

    // The open popup of that type (registered as opened), or nullptr.
    BasePopup* OpenPopup(int type) const;
    template <class T>
    T* OpenPopupAs(int type) const {
        return dynamic_cast<T*>(OpenPopup(type));
    }
    std::optional<double> WaitForPopup(int type, double seconds = 10);
    // How many times a popup of that type was opened so far.
    int OpenCount(int type) const;
    // The button named `name` under the popup's object.
    static Engine::UI::Button* FindButton(const BasePopup& popup, const std::string& name);
    // Presses it as a player would.
    static void Press(Engine::UI::Button* button);

    // The rewarded or interstitial ad that was asked to show announces an outcome.
    void RaiseFullscreen(Engine::FullscreenAdKind kind, const std::string& what);
    int ShowRequests(Engine::FullscreenAdKind kind) const;
    int LoadRequests(Engine::FullscreenAdKind kind) const;

    // Server events by name in call order; attribution calls by name.
    std::vector<std::string> QuilloEvents() const;
    std::vector<std::string> AttributionEvents() const;
    int CountQuillo(const std::string& name) const;
    // The parameters of the last server event of that name; none when it was not logged.
    std::optional<std::vector<Param>> ParamsOf(const std::string& name) const;
    // "connected_days" = 0, as every default list starts on the player's first day.
    static Param Days() { return {"connected_days", 0.0}; }
    long CountEffect(const std::string& name) const;

    // The stored classic state.
    static Engine::Json StoredClassicState();

    InGameController* Flow() const;
    PopupController* Popups() const;

    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::FakeAdMediationService> ads;
    PopupConfig popupConfig;
    // Run on the in-game controller after the builder has wired it.
    std::function<void(InGameController&)> adjustFlow;
    Engine::Object* fieldBlocker = nullptr;
    Engine::Object* classicPanel = nullptr;
    Engine::Object* adventurePanel = nullptr;
    Engine::LogCapture log;

private:
    TestSupport::TempDir dir_;
    SoundConfig sounds_;
    GameConfig config_;
    Engine::Audio::SilentAudioPlayer* player_ = nullptr;
    std::unique_ptr<EventLogRecorder> events_;
    bool echo_ = true;
};

}  // namespace ScreensTesting
