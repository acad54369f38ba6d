// Every way into an adventure level and every way out of it, through the real program: after a
// restart (or a reopen in the same process) the attempt goes on exactly where it stood, a clear
// is kept, and a new pack starts fresh. In a player build and in a build with the cheat panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "EndOfGameScenario.h"
#include "platform/Json.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

constexpr int kSuccessResult = 952;
// The level every way in leads to: the third of the pack, so a clear shows an interstitial and
// a failure may offer a revive.
constexpr int kPlayedLevel = 2;
constexpr const char* kDuringRidge = "2030-01-15 12:00:00";
constexpr const char* kRidgeEnd = "2030-01-31 23:59:59";
constexpr const char* kCoveStart = "2030-02-01 00:00:00";

// Level 2 of "Ridge": rows 0 to 2 designed full but for column 3, each row with one brick of
// colour 8 (number 9, never dealt) at column 0; the quest wants all three. Filling the gap by
// hand clears the level; a figure on the empty rows above leaves it going.
PuzzleGame::LevelData GapLevel(const std::string& pack, int index) {
    PuzzleGame::LevelData level = Scenario::EmptyBoardLevel(pack, index, {{8, 3}});
    level.maxHiddenCount = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 8; ++x)
            level.mapData[y][x] = x == 0 ? 9 : x == 3 ? 0 : 2 + y;
    }
    return level;
}

// "Ridge" runs through January 2030 with four levels (the third the gap level, the others clear
// with the first figure of two bricks or more); "Cove" follows in February.
void WriteAssets(const std::filesystem::path& assets) {
    std::vector<PuzzleGame::LevelData> levels;
    for (int i = 0; i < 4; ++i) {
        levels.push_back(i == kPlayedLevel ? GapLevel("Ridge", i)
                                           : Scenario::EmptyBoardLevel("Ridge", i, {{999, 1}}));
    }
    Scenario::WriteAdventureAssets(assets, Scenario::RowPack("Ridge", 4), levels, false);
    PuzzleGame::LevelData coveLevel = Scenario::EmptyBoardLevel("Cove", 0, {{999, 400}});
    coveLevel.mapData[4][4] = 7;
    Scenario::WritePackFiles(assets, Scenario::RowPack("Cove", 1), {coveLevel});
    Scenario::WritePackPeriods(assets, {{"Ridge", "2030-01-01 00:00:00", kRidgeEnd},
                                        {"Cove", kCoveStart, "2030-02-28 23:59:59"}});
}

using Scenario::HasButton;
using Scenario::HasPopup;

int Count(const Json& events, const std::string& name) {
    int count = 0;
    for (const Json& event : events["events"])
        count += event["name"] == name;
    return count;
}

// What a player would call "my game": the board, the tray with its colours, the quests, the
// score.
Json Attempt(const Json& state) {
    Json tray = Json::array();
    for (const Json& slot : state["tray"]) {
        tray.push_back(slot.is_null() ? Json(nullptr)
                                      : Json{{"shape", slot["shape"]},
                                             {"rotation", slot["rotation"]},
                                             {"numbers", slot["numbers"]}});
    }
    return {{"level", state["level"]},
            {"board", state["board"]},
            {"tray", tray},
            {"quests", state["quests"]},
            {"score", state["gameState"]["score"]}};
}

enum class Entry { Menu, Direct, NextLevel, Retry };
enum class Exit {
    Quit,
    Kill,
    Home,
    ReviveThenQuit,
    KillDuringInterstitialAfterClear,
    PeriodEnds,
    // The period ends while the level is saved, and the game opens straight into the level.
    PeriodEndsThenStraightIn
};

struct Case {
    Entry entry;
    Exit exit;
    bool cheats;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    static const char* entries[] = {"Menu", "Direct", "NextLevel", "Retry"};
    static const char* exits[] = {"Quit",
                                  "Kill",
                                  "Home",
                                  "ReviveThenQuit",
                                  "ClearThenKill",
                                  "PeriodEnds",
                                  "PeriodEndsThenStraightIn"};
    return std::string(entries[static_cast<int>(info.param.entry)]) + "_" +
           exits[static_cast<int>(info.param.exit)] + (info.param.cheats ? "_Cheats" : "_Player");
}

class AdventureProgress : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { WriteAssets(Assets()); }

    std::filesystem::path Assets() const { return assets_.Path() / "assets"; }

    // A new process on the same data folder, as a player starting the game again.
    void Launch(const std::string& now) {
        std::vector<std::string> arguments{"--assets", Assets().string(), "--now", now};
        if (GetParam().cheats)
            arguments.push_back("--cheats");
        driver_ = std::make_unique<DriverProcess>(data_.Path(), arguments);
        // Ads load at once and can be closed after two seconds.
        Send({{"cmd", "ads"}, {"set", {{"loadDelay", 0}, {"duration", 2}}}});
    }

    Json Send(const Json& command) { return driver_->Send(command); }
    Json State() { return Send({{"cmd", "state"}}); }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    bool Press(const std::string& button) {
        return Send({{"cmd", "press"}, {"button", button}}).value("ok", false);
    }

    std::optional<Json> AdvanceUntil(const std::function<bool(const Json&)>& done,
                                     double maxSeconds) {
        for (double waited = 0; waited <= maxSeconds; waited += 0.25) {
            const Json state = State();
            if (done(state))
                return state;
            Advance(0.25);
        }
        return std::nullopt;
    }

    // Waits for a button as a player does, closing an ad in the way once it lets them.
    bool AdvanceUntilButton(const std::string& name, double maxSeconds) {
        return AdvanceUntil(
                   [this, &name](const Json& s) {
                       if (name != "adCloseButton" && HasButton(s, "adCloseButton"))
                           Press("adCloseButton");
                       return HasButton(s, name);
                   },
                   maxSeconds)
            .has_value();
    }

    bool AdShowing() { return !Send({{"cmd", "ads"}})["state"]["showing"].is_null(); }

    void StoreProgress(int levelIndex) {
        const Json progress{{"isFirstUser", false},
                            {"packName", "Ridge"},
                            {"packEndDate", kRidgeEnd},
                            {"levelIndex", levelIndex}};
        ASSERT_EQ(Send({{"cmd", "prefs.set"}, {"key", "UserProgress"}, {"value", progress.dump()}})
                      .value("ok", false),
                  true);
    }

    // The main scene's adventure entry, then Play on the pack's picture: the level the stored
    // progress names.
    Json OpenThroughMenu() {
        const std::optional<Json> main =
            AdvanceUntil([](const Json& s) { return HasButton(s, "adventureModePlayButton"); }, 2);
        EXPECT_TRUE(main) << State().dump();
        EXPECT_TRUE(Press("adventureModePlayButton"));
        Advance(1);
        EXPECT_TRUE(Press("levelPlayButton")) << State()["popups"].dump();
        return WaitForLevel();
    }

    // The level has laid its board and the mission popup has shown the goal.
    Json WaitForLevel() {
        const std::optional<Json> level = AdvanceUntil(
            [](const Json& s) { return s["scene"] == "In Game Scene" && !s["level"].is_null(); },
            3);
        EXPECT_TRUE(level) << State().dump();
        Advance(2.5);
        return State();
    }

    // A tray figure onto the board where it fits, the first such place (or the first that
    // covers one of `wanted`, when some does); `completing` false keeps away from a drop that
    // would complete a line. False when no figure fits.
    bool DropFigure(const std::vector<std::pair<int, int>>& wanted, bool completing) {
        const Json state = State();
        const auto empty = [&state](int x, int y) {
            return x >= 0 && x < 8 && y >= 0 && y < 8 && state["board"][7 - y][x] == 0;
        };
        struct Option {
            int slot, x, y;
        };
        std::optional<Option> any, aimed;
        for (const Json& figure : state["tray"]) {
            if (figure.is_null())
                continue;
            for (int y = -4; y < 8; ++y) {
                for (int x = -4; x < 8; ++x) {
                    std::vector<std::pair<int, int>> cells;
                    for (const Json& cell : figure["cells"])
                        cells.push_back({cell[0].get<int>() + x, cell[1].get<int>() + y});
                    bool fits = true;
                    for (const auto& [cx, cy] : cells)
                        fits = fits && empty(cx, cy);
                    if (!fits || (!completing && CompletesLine(state, cells)))
                        continue;
                    const Option option{figure["slot"].get<int>(), x, y};
                    if (!any)
                        any = option;
                    for (const auto& cell : cells) {
                        for (const auto& target : wanted)
                            if (!aimed && cell == target)
                                aimed = option;
                    }
                }
            }
        }
        const std::optional<Option> chosen = aimed ? aimed : any;
        if (!chosen)
            return false;
        const Json drop =
            Send({{"cmd", "drop"}, {"slot", chosen->slot}, {"x", chosen->x}, {"y", chosen->y}});
        EXPECT_EQ(drop["accepted"], true) << drop.dump();
        return drop["accepted"] == true;
    }

    static bool CompletesLine(const Json& state, const std::vector<std::pair<int, int>>& cells) {
        const auto filled = [&](int x, int y) {
            if (state["board"][7 - y][x] != 0)
                return true;
            for (const auto& cell : cells)
                if (cell == std::pair{x, y})
                    return true;
            return false;
        };
        for (int i = 0; i < 8; ++i) {
            bool row = true, column = true;
            for (int j = 0; j < 8; ++j) {
                row = row && filled(j, i);
                column = column && filled(i, j);
            }
            if (row || column)
                return true;
        }
        return false;
    }

    // Plays figures, into the gap when one fits there, until the cleared popups begin.
    void ClearByHand() {
        for (int drop = 0; drop < 30; ++drop) {
            if (State()["gameState"]["isGameOver"] == true)
                return;
            ASSERT_TRUE(DropFigure({{3, 0}, {3, 1}, {3, 2}}, true)) << State().dump();
            Advance(0.1);
        }
        FAIL() << "the level did not clear";
    }

    void ShowPanel() {
        if (!HasButton(State(), "levelFailButtonControl")) {
            ASSERT_TRUE(Press("cheatSwitchButton"));
        }
    }

    // Enters the played level the way the case says and makes one move that leaves it going.
    Json Enter() {
        const Entry entry = GetParam().entry;
        StoreProgress(entry == Entry::NextLevel ? kPlayedLevel - 1 : kPlayedLevel);
        if (entry == Entry::Menu) {
            EXPECT_EQ(Send({{"cmd", "start"}})["scene"], "Main Scene");
            OpenThroughMenu();
        } else {
            EXPECT_EQ(Send({{"cmd", "start"}, {"mode", "Adventure"}})["ok"], true);
            WaitForLevel();
        }
        if (entry == Entry::NextLevel) {
            // A score above 1: the first figure of two bricks or more.
            for (int drop = 0; drop < 3 && State()["gameState"]["isGameOver"] != true; ++drop)
                EXPECT_TRUE(DropFigure({}, true));
            EXPECT_TRUE(AdvanceUntilButton("nextLevelButton", 8)) << State().dump();
            EXPECT_TRUE(Press("nextLevelButton"));
            WaitForLevel();
        }
        if (entry == Entry::Retry) {
            ShowPanel();
            EXPECT_TRUE(Press("levelFailButtonControl"));
            EXPECT_TRUE(AdvanceUntilButton("retryButton", 8)) << State().dump();
            EXPECT_TRUE(Press("retryButton"));
            WaitForLevel();
        }
        const Json start = State();
        EXPECT_EQ(start["level"]["index"], kPlayedLevel) << start.dump();
        EXPECT_EQ(start["gameState"]["score"], 0) << "a level way in starts it fresh";
        EXPECT_TRUE(DropFigure({}, false));
        Advance(0.5);
        return State();
    }

    void Restart(const std::string& now) {
        EXPECT_EQ(Send({{"cmd", "quit"}})["ok"], true);
        EXPECT_EQ(driver_->Finish(), 0);
        Relaunch(now);
    }
    void Relaunch(const std::string& now) {
        Launch(now);
        EXPECT_EQ(Send({{"cmd", "start"}})["scene"], "Main Scene");
    }

    int StoredLevelIndex() {
        const Json reply = Send({{"cmd", "prefs.get"}, {"key", "UserProgress"}});
        return Json::parse(reply["value"].get<std::string>())["levelIndex"].get<int>();
    }

    // The new period's pack, at its first level, as its design lays it out.
    void ExpectCoveStartedFresh(const Json& level) {
        EXPECT_EQ(level["level"]["pack"], "Cove");
        EXPECT_EQ(level["level"]["index"], 0);
        EXPECT_EQ(level["gameState"]["score"], 0);
        EXPECT_EQ(level["quests"], Json::array({{{"targetIndex", 999}, {"requireCount", 400}}}));
        EXPECT_EQ(level["board"][7 - 4][4], 7) << "Cove's own design, not Ridge's board";
        EXPECT_EQ(level["board"][7][0], 0);
        EXPECT_EQ(Count(Send({{"cmd", "events"}}), "LEVEL_START"), 1);
    }

    TestSupport::TempDir data_, assets_;
    std::unique_ptr<DriverProcess> driver_;
};

TEST_P(AdventureProgress, NoWayOutLosesTheAttemptOrTheClear) {
    Launch(kDuringRidge);
    const Json played = Enter();
    ASSERT_FALSE(HasFatalFailure());
    const Json attempt = Attempt(played);

    switch (GetParam().exit) {
        case Exit::Quit:
            Restart(kDuringRidge);
            break;
        case Exit::Kill:
            driver_->Kill();
            Relaunch(kDuringRidge);
            break;
        case Exit::Home: {
            ASSERT_TRUE(Press("settingButton"));
            ASSERT_TRUE(AdvanceUntilButton("homeButton", 3)) << State().dump();
            ASSERT_TRUE(Press("homeButton"));
            const Json again = OpenThroughMenu();
            EXPECT_EQ(Attempt(again), attempt) << "reopened in the same process";
            Restart(kDuringRidge);
            break;
        }
        case Exit::ReviveThenQuit: {
            // Two of the three quest bricks: far enough along for the offer.
            ShowPanel();
            ASSERT_TRUE(Press("collectHiddenBlockControl/Image Button 0"));
            ASSERT_TRUE(Press("collectHiddenBlockControl/Image Button 0"));
            ASSERT_TRUE(Press("levelFailButtonControl"));
            ASSERT_TRUE(AdvanceUntilButton("reviveButton", 3)) << State().dump();
            ASSERT_TRUE(Press("reviveButton"));
            ASSERT_TRUE(AdvanceUntilButton("adCloseButton", 7));
            ASSERT_TRUE(Press("adCloseButton"));
            Advance(1);
            const Json revived = State();
            EXPECT_EQ(revived["gameState"]["isGameOver"], false);
            EXPECT_EQ(revived["gameState"]["reviveCount"], 1);
            EXPECT_EQ(revived["gameState"]["saves"], Json::array())
                << "no undo reaches back across the revive";
            const Json attemptAfterRevive = Attempt(revived);
            Restart(kDuringRidge);
            EXPECT_EQ(Attempt(OpenThroughMenu()), attemptAfterRevive);
            EXPECT_EQ(State()["gameState"]["reviveCount"], 1);
            return;
        }
        case Exit::KillDuringInterstitialAfterClear: {
            ClearByHand();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(StoredLevelIndex(), kPlayedLevel + 1) << "kept the moment it was won";
            ASSERT_TRUE(AdvanceUntil([this](const Json&) { return AdShowing(); }, 5))
                << "the interstitial of the third level";
            EXPECT_FALSE(HasPopup(State(), kSuccessResult));
            driver_->Kill();
            Relaunch(kDuringRidge);
            const Json next = OpenThroughMenu();
            EXPECT_EQ(next["level"]["index"], kPlayedLevel + 1);
            EXPECT_EQ(next["gameState"]["score"], 0) << "the next level starts fresh";
            EXPECT_EQ(next["gameState"]["gameTryCount"], 1);
            EXPECT_EQ(Count(Send({{"cmd", "events"}}), "LEVEL_START"), 1);
            return;
        }
        case Exit::PeriodEnds: {
            // The main screen of the new period, then a restart before the level opens.
            Restart(kCoveStart);
            Restart(kCoveStart);
            ExpectCoveStartedFresh(OpenThroughMenu());
            return;
        }
        case Exit::PeriodEndsThenStraightIn: {
            // No main screen of the new period comes before the level.
            EXPECT_EQ(Send({{"cmd", "quit"}})["ok"], true);
            EXPECT_EQ(driver_->Finish(), 0);
            Launch(kCoveStart);
            EXPECT_EQ(Send({{"cmd", "start"}, {"mode", "Adventure"}})["ok"], true);
            ExpectCoveStartedFresh(WaitForLevel());
            return;
        }
    }
    const Json resumed = OpenThroughMenu();
    EXPECT_EQ(Attempt(resumed), attempt);
    EXPECT_EQ(Count(Send({{"cmd", "events"}}), "LEVEL_START"), 0) << "resumed, not restarted";
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const bool cheats : {false, true}) {
        for (const Entry entry : {Entry::Menu, Entry::Direct, Entry::NextLevel, Entry::Retry}) {
            for (const Exit exit : {Exit::Quit, Exit::Kill, Exit::Home, Exit::ReviveThenQuit,
                                    Exit::KillDuringInterstitialAfterClear, Exit::PeriodEnds,
                                    Exit::PeriodEndsThenStraightIn}) {
                // A player's build cannot fail or half-collect a level on demand.
                const bool needsPanel = entry == Entry::Retry || exit == Exit::ReviveThenQuit;
                if (!needsPanel || cheats)
                    cases.push_back({entry, exit, cheats});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(WaysInAndOut, AdventureProgress, ::testing::ValuesIn(Cases()), Name);

}  // namespace
