/*
 * Builds a saved classic game with no move left, runs it in a driver process and turns what the
 * driver reports into short texts that tests can compare. The constructor writes the records and
 * any ad settings first and starts the game last, so all of it is in place when the game comes up.
 * From then on the members talk to the driver through Send, which checks each reply, and the
 * waiting and watching methods move simulated time one frame per step. Events and log lines are
 * fetched with a clear request, so a test takes them once and filters the returned lines as often
 * as it needs.
 */
#include "EndOfGameScenario.h"

#include "GameStart.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

namespace Scenario {
namespace {

using Engine::Json;

constexpr int kBoardSize = 8;
// The holes of each row, from the bottom row up: two per row, two per column, none touching.
constexpr std::array<std::array<int, 2>, kBoardSize> kHoleColumnsByRow{
    {{1, 3}, {5, 7}, {1, 3}, {5, 7}, {0, 2}, {4, 6}, {0, 2}, {4, 6}}};

// Row 4 lists {0, 2}, so IsHole(0, 4) is true and IsHole(1, 4) is false. y indexes the table
// directly and must stay within 0 to 7.
bool IsHole(int x, int y) {
    return kHoleColumnsByRow[y][0] == x || kHoleColumnsByRow[y][1] == x;
}

// Stored as the game stores it: index 8 x + y, y from the bottom, brick colour numbers, 0 = empty.
Json EndingBoard() {
    Json field = Json::array();
    // x must be the outer loop: that puts cell (5, 1) at index 8 * 5 + 1 = 41. Swapped loops would
    // mirror the board across its diagonal, and the cells of kHolesForSingleCells would then be
    // bricks. The colour 1 + (x + y) % 6 stays within 1 to 6, so a brick never gets the 0 that
    // marks a hole.
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y)
            field.push_back(IsHole(x, y) ? 0 : 1 + (x + y) % 6);
    }
    return field;
}

// Only the keys that matter; the game reads the rest as a fresh record's defaults.
Json StoredGame(const EndingGame& game) {
    // isGameOver is stored as false although no figure of the tray fits, so the end has to be
    // found by the resumed game and is not simply read back.
    return {{"playTime", game.playTime},
            {"gameTryCount", game.gameTryCount},
            {"score", game.score},
            {"bestCombo", 2},
            {"topScore", game.topScore},
            {"isHighScored", game.isHighScored},
            {"highScoreTryCount", game.highScoreTryCount},
            {"logicLevel", 2},
            {"tutorialLevel", -1},
            {"field", EndingBoard()},
            {"isGameOver", false},
            {"waveCount", 4},
            {"bestWaveCount", 9},
            {"removedLine", 3},
            {"reviveCount", game.reviveCount},
            // A domino, a three-bar and a square: none finds two holes side by side.
            {"figures", {1, 2, 6}},
            {"figureRotations", {0.0, 0.0, 0.0}},
            {"figureIndexes", {1, 2, 3}}};
}

// currentGameId is the same text as the key under which the constructor stores the game; the two
// have to change together.
Json ReturningPlayer() {
    return {{"isFirstUser", false}, {"currentGameId", "ViredOdeza"}};
}

// Fifteen significant digits drop trailing zeros and binary rounding noise: 102.0 becomes "102"
// and 0.1 stays "0.1". From 1e15 on the stream switches to exponent form.
std::string NumberText(double value) {
    std::ostringstream text;
    text.precision(15);
    text << value;
    return text.str();
}

std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream words(line);
    for (std::string word; words >> word;)
        tokens.push_back(word);
    return tokens;
}

}  // namespace

// data_ is declared before driver_, so the folder exists when the driver gets its path and
// outlives the driver on destruction.
EndOfGameRun::EndOfGameRun(const EndingGame& game, const Json& adSettings) : driver_(data_.Path()) {
    Send({{"cmd", "prefs.set"},
          {"key", "UserProgress"},
          {"value", Engine::ToJsonText(ReturningPlayer())}});
    // The qualifier is needed: inside the class, plain StoredGame finds the member that reads the
    // record back, not the function that builds it.
    Send({{"cmd", "prefs.set"},
          {"key", "ViredOdeza"},
          {"value", Engine::ToJsonText(Scenario::StoredGame(game))}});
    if (!adSettings.empty())
        Send({{"cmd", "ads"}, {"set", adSettings}});
    Scenario::StartClassicGame(driver_);
}

Json EndOfGameRun::Send(const Json& command) {
    // The check does not stop the test, and the reply is returned even when it is not ok, so
    // callers may index into an error reply.
    Json reply = driver_.Send(command);
    EXPECT_EQ(reply.value("ok", false), true)
        << Engine::ToJsonText(command) << " -> " << reply.dump();
    return reply;
}

Json EndOfGameRun::StoredGame() {
    const Json stored = Send({{"cmd", "prefs.get"}, {"key", "ViredOdeza"}})["value"];
    // A value that is not text, or text that does not parse, comes back as JSON null.
    if (!stored.is_string())
        return nullptr;
    return Engine::ParseJson(stored.get<std::string>()).value_or(Json(nullptr));
}

int EndOfGameRun::Quit() {
    Send({{"cmd", "quit"}});
    return driver_.Finish();
}

std::string EndOfGameRun::AdUnitState(const std::string& format) {
    const Json ads = Ads();
    // The first unit of the format decides; "none" means that the network lists no such unit,
    // which differs from a unit that is "idle".
    for (const Json& unit : ads["units"]) {
        if (unit["format"] == format)
            return unit["state"].get<std::string>();
    }
    return "none";
}

bool EndOfGameRun::AdvanceUntil(const std::function<bool()>& reached, double maxSeconds,
                                const std::string& what) {
    // Rounding keeps a quotient just below a whole number from losing a frame: 3 seconds are 180
    // frames.
    const int frames = static_cast<int>(std::lround(maxSeconds / kFrame));
    // The condition is tested before the first frame and again after the last, so 180 frames give
    // 181 tests, and a limit of 0 tests once without moving time.
    for (int frame = 0;; ++frame) {
        if (reached())
            return true;
        if (frame == frames)
            break;
        Advance(kFrame);
    }
    ADD_FAILURE() << "no " << what << " within " << maxSeconds << " s; the screen shows "
                  << Screen();
    return false;
}

std::optional<Json> EndOfGameRun::AdvanceUntilState(const std::function<bool(const Json&)>& shows,
                                                    double maxSeconds, const std::string& what) {
    Json state;
    // The lambda keeps each state it fetches, so the one returned is the very state that satisfied
    // `shows`, not a later query.
    const auto reached = [&] {
        state = State();
        return shows(state);
    };
    if (!AdvanceUntil(reached, maxSeconds, what))
        return std::nullopt;
    return state;
}

std::optional<Json> EndOfGameRun::AdvanceUntilPopup(int type, double maxSeconds) {
    return AdvanceUntilState([type](const Json& state) { return HasPopup(state, type); },
                             maxSeconds, "popup " + std::to_string(type));
}

std::optional<Json> EndOfGameRun::AdvanceUntilButton(const std::string& name, double maxSeconds) {
    return AdvanceUntilState([&name](const Json& state) { return HasButton(state, name); },
                             maxSeconds, "button " + name);
}

std::optional<Json> EndOfGameRun::AdvanceUntilResult(double maxSeconds) {
    return AdvanceUntilState(
        [](const Json& state) {
            return HasPopup(state, kResultPopup) || HasPopup(state, kBestResultPopup);
        },
        maxSeconds, "result popup");
}

std::string EndOfGameRun::Screen() {
    std::string screen;
    const Json state = State();
    for (const Json& popup : state["popups"]) {
        if (!screen.empty())
            screen += ' ';
        screen += std::to_string(popup["type"].get<int>());
    }
    const Json showing = Ads()["showing"];
    // An ad can be listed as showing before it is displayed; it counts as on screen only once
    // `displayed` is true.
    if (showing.is_object() && showing.value("displayed", false))
        screen += screen.empty() ? "ad" : " ad";
    return screen.empty() ? "-" : screen;
}

std::string EndOfGameRun::WatchScreens(double seconds) {
    std::string seen = Screen();
    std::string last = seen;
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int frame = 0; frame < frames; ++frame) {
        Advance(kFrame);
        const std::string now = Screen();
        // Only neighbouring frames are compared, so a screen that comes back is listed again, as
        // in "901 > 901 998 > 901". A screen that appears and goes within a single step is not
        // seen.
        if (now != last)
            seen += " > " + now;
        last = now;
    }
    return seen;
}

std::vector<std::string> EndOfGameRun::TakeEvents() {
    std::vector<std::string> lines;
    const Json reply = Send({{"cmd", "events"}, {"clear", true}});
    for (const Json& event : reply["events"])
        lines.push_back(EventLine(event));
    return lines;
}

std::vector<std::string> EndOfGameRun::TakeLog() {
    return Send({{"cmd", "log"}, {"clear", true}})["lines"].get<std::vector<std::string>>();
}

bool HasPopup(const Json& state, int type) {
    return PopupCount(state, type) > 0;
}

int PopupCount(const Json& state, int type) {
    int count = 0;
    for (const Json& popup : state["popups"])
        count += popup["type"] == type ? 1 : 0;
    return count;
}

bool HasButton(const Json& state, const std::string& name) {
    for (const Json& button : state["buttons"]) {
        if (button == name)
            return true;
    }
    return false;
}

std::string EventLine(const Json& event) {
    std::string line = event["sink"].get<std::string>() + " " + event["name"].get<std::string>();
    // An event without a parameter list is just its sink and name.
    if (!event["params"].is_array())
        return line;
    for (const Json& param : event["params"]) {
        line += ' ';
        line += param["key"].get<std::string>();
        line += '=';
        // A text value takes precedence over a numeric one, and a parameter with neither is
        // written as "none", without quotes, which keeps it apart from the text "none".
        if (param["string_value"].is_string()) {
            line += '"';
            line += param["string_value"].get<std::string>();
            line += '"';
        } else if (param["numeric_value"].is_number()) {
            line += NumberText(param["numeric_value"].get<double>());
        } else {
            line += "none";
        }
    }
    return line;
}

std::vector<std::string> EventsNamed(const std::vector<std::string>& lines,
                                     const std::string& name) {
    std::vector<std::string> named;
    for (const std::string& line : lines) {
        // Names may hold blanks ("score 1000"): the name is what follows the sink.
        const std::string afterSink = line.substr(line.find(' ') + 1);
        // The added blank makes the name match as a whole: "REWARD" finds "quillo REWARD
        // score=102" but not "quillo REWARD_CALL".
        if (afterSink == name || afterSink.starts_with(name + " "))
            named.push_back(line);
    }
    return named;
}

bool EventMatches(const std::string& line, const std::string& pattern) {
    const std::vector<std::string> got = Tokens(line);
    const std::vector<std::string> want = Tokens(pattern);
    // Equal token counts make extra or absent parameters a mismatch and keep the index below valid
    // for both lists.
    if (got.size() != want.size())
        return false;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // For "score=*" this is 6, so only "score=" is compared and "score=102" matches. Tokens
        // yields no empty words, so the subtraction cannot wrap. The star stands for one token,
        // that is, a value without blanks.
        const std::size_t wildcard = want[i].size() - 1;
        const bool anyValue = want[i].ends_with("=*");
        if (anyValue ? got[i].compare(0, wildcard, want[i], 0, wildcard) != 0 : got[i] != want[i])
            return false;
    }
    return true;
}

}  // namespace Scenario
