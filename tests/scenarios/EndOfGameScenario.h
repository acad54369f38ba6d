#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "platform/Json.h"
#include "support/TempDir.h"

namespace Scenario {

// Popup types as the driver's `state` reports them; 900 (the fail notice) and 998 (the ad
// failure notice) only ever appear in screen texts.
inline constexpr int kContinuePopup = 901;
inline constexpr int kResultPopup = 902;
inline constexpr int kBestResultPopup = 903;

// The driver runs 60 frames per simulated second.
inline constexpr double kFrame = 1.0 / 60;

// A classic game saved one move from its end, the tutorial long done. Its board keeps two holes
// in every row and every column and no two holes touch, not even at a corner, so no figure of
// two cells or more fits anywhere: the game is over the moment it is resumed.
struct EndingGame {
    int gameTryCount = 3;
    int score = 50;
    int topScore = 100;
    bool isHighScored = false;
    int highScoreTryCount = 0;
    int reviveCount = 0;
    int playTime = 12;
};

struct BoardCell {
    int x;
    int y;
};
// Holes of the ending board in three different rows and columns: single cells dropped there
// complete no line, and the holes left still keep every larger figure out.
inline constexpr BoardCell kHolesForSingleCells[] = {{1, 0}, {5, 1}, {0, 4}};

// A driver on a fresh data folder holding `game`, with the ad network set to `adSettings`
// before the start; started, so the game over has already happened.
class EndOfGameRun {
public:
    explicit EndOfGameRun(const EndingGame& game,
                          const Engine::Json& adSettings = Engine::Json::object());

    // Sends a command; a reply that is not ok fails the calling test.
    Engine::Json Send(const Engine::Json& command);
    Engine::Json State() { return Send({{"cmd", "state"}}); }
    Engine::Json Ads() { return Send({{"cmd", "ads"}})["state"]; }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    void Press(const std::string& button) { Send({{"cmd", "press"}, {"button", button}}); }
    Engine::Json StoredGame();
    // Quits the driver the way the game quits; its exit code. The data folder stays for a new
    // process to start on.
    int Quit();
    const std::filesystem::path& DataDir() const { return data_.Path(); }
    double Time() { return State()["time"].get<double>(); }
    // A full-screen unit's state in the ad network: "idle", "loading" or "ready".
    std::string AdUnitState(const std::string& format);

    // Runs one frame at a time until `reached` holds, for at most `maxSeconds`; false (and a
    // test failure naming `what`) when it never did.
    bool AdvanceUntil(const std::function<bool()>& reached, double maxSeconds,
                      const std::string& what);
    // The same for a popup or a pressable button; the state that shows it, or nothing.
    std::optional<Engine::Json> AdvanceUntilPopup(int type, double maxSeconds);
    std::optional<Engine::Json> AdvanceUntilButton(const std::string& name, double maxSeconds);
    // Until a result popup of either kind (902, 903) is open.
    std::optional<Engine::Json> AdvanceUntilResult(double maxSeconds);

    // What the player sees now: the open popups' types in opening order, then "ad" while a house
    // ad is on screen; "-" for the bare board. For example "901 998" or "902 ad".
    std::string Screen();
    // Runs `seconds` frame by frame and tells every screen seen, starting with the current one,
    // each change once: "900 > - > 902".
    std::string WatchScreens(double seconds);

    // The calls into the event log since the last call, one line each (see EventLine).
    std::vector<std::string> TakeEvents();
    // The debug log lines since the last call.
    std::vector<std::string> TakeLog();

private:
    std::optional<Engine::Json> AdvanceUntilState(
        const std::function<bool(const Engine::Json&)>& shows, double maxSeconds,
        const std::string& what);

    TestSupport::TempDir data_;
    DriverProcess driver_;
};

bool HasPopup(const Engine::Json& state, int type);
bool HasButton(const Engine::Json& state, const std::string& name);
int PopupCount(const Engine::Json& state, int type);

// One logged event as "sink NAME key=value …", parameters in their order, numbers in their
// shortest form and texts quoted: `quillo START connected_days=0 highscore=100 category="result"`.
std::string EventLine(const Engine::Json& event);
// The lines whose event name is `name`.
std::vector<std::string> EventsNamed(const std::vector<std::string>& lines,
                                     const std::string& name);
// True when `line` is `pattern`, where a parameter written as `key=*` takes any value.
bool EventMatches(const std::string& line, const std::string& pattern);

}  // namespace Scenario
