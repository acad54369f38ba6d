// The icons of collected quest bricks through the driver: a Collect level resumed from a stored
// attempt whose tray holds two single cells, each closing a row that carries quest bricks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

constexpr int kGreen = 3;  // the first quest's colour index
constexpr int kBlue = 6;   // the second's
// The bottom row wants (0, 0): two green bricks and a blue one; the row above wants (7, 1): one
// green and one blue brick. Brick numbers are colour index + 1.
const std::vector<int> kRow0{0, kGreen + 1, 1, 2, kGreen + 1, 5, 6, kBlue + 1};
const std::vector<int> kRow1{1, 2, 3, kGreen + 1, 6, kBlue + 1, 8, 0};

// "Glow" is the live pack: the stored attempt belongs to the running period.
void WriteAssets(const std::filesystem::path& assets) {
    PuzzleGame::PackData pack;
    pack.name = "Glow";
    pack.width = pack.height = 1;
    pack.levelCount = 1;
    pack.mapData = {{3}};
    PuzzleGame::LevelData level = Scenario::EmptyBoardLevel("Glow", 0, {{kGreen, 9}, {kBlue, 5}});
    level.mapData[0] = kRow0;
    level.mapData[1] = kRow1;
    Scenario::WriteAdventureAssets(assets, pack, {level}, true);
}

// The level under way, its quests wanting `greenLeft` and `blueLeft` more: the designed rows on
// the board and two single red cells in the tray.
std::string StoredAttempt(int greenLeft, int blueLeft) {
    std::vector<int> field(64, 0);
    for (int x = 0; x < 8; ++x) {
        field[8 * x + 0] = kRow0[x];
        field[8 * x + 1] = kRow1[x];
    }
    return Scenario::StoredAttemptWithTwoSingleCells(
        field,
        Json::array({{{"targetIndex", kGreen}, {"requireCount", greenLeft}},
                     {{"targetIndex", kBlue}, {"requireCount", blueLeft}}}),
        0);
}

class CollectFlightScenario : public ::testing::Test {
protected:
    void SetUp() override { WriteAssets(assets_.Path() / "assets"); }

    // Starts the level from a stored attempt with that many bricks left to collect.
    void ResumeWith(int greenLeft, int blueLeft) {
        driver_ = std::make_unique<DriverProcess>(
            data_.Path(),
            std::vector<std::string>{"--assets", (assets_.Path() / "assets").string()});
        ASSERT_EQ(driver_->Send({{"cmd", "prefs.set"},
                                 {"key", "UserProgress"},
                                 {"value", R"({"isFirstUser":false,"packName":"Glow"})"}})["ok"],
                  true);
        ASSERT_EQ(driver_->Send({{"cmd", "prefs.set"},
                                 {"key", "ViredOdeza_Adventure"},
                                 {"value", StoredAttempt(greenLeft, blueLeft)}})["ok"],
                  true);
        const Json start = driver_->Send({{"cmd", "start"}, {"mode", "Adventure"}});
        ASSERT_EQ(start["ok"], true) << start.dump();
        ASSERT_EQ(start["collectRows"].size(), 2u) << start.dump();
        rows_ = start["collectRows"];
    }

    Json State() { return driver_->Send({{"cmd", "state"}}); }

    // Follows the icons in the air a frame at a time until none is left: per icon, the first
    // and the last position seen. The state of the first frame without icons in `after`.
    std::map<int, std::pair<Json, Json>> WatchFlights(Json& after) {
        std::map<int, std::pair<Json, Json>> seen;
        for (int frame = 0; frame < 120; ++frame) {
            after = State();
            if (after["flights"].empty())
                return seen;
            for (const Json& flight : after["flights"]) {
                auto [entry, first] = seen.try_emplace(flight["icon"].get<int>(),
                                                       flight["position"], flight["position"]);
                if (!first)
                    entry->second.second = flight["position"];
            }
            driver_->Send({{"cmd", "frames"}, {"count", 1}});
        }
        ADD_FAILURE() << "the icons never landed";
        return seen;
    }

    TestSupport::TempDir data_, assets_;
    std::unique_ptr<DriverProcess> driver_;
    Json rows_;
};

double Distance(const Json& a, const Json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(),
                      a[1].get<double>() - b[1].get<double>());
}

TEST_F(CollectFlightScenario, EveryClearedQuestBrickFliesToItsRowWhichSparksWhenItLands) {
    ASSERT_NO_FATAL_FAILURE(ResumeWith(9, 5));
    EXPECT_EQ(rows_[0]["sprite"], "brick_icon/3");
    EXPECT_EQ(rows_[1]["sprite"], "brick_icon/6");
    EXPECT_TRUE(State()["flights"].empty()) << "nothing flies before a clear";

    ASSERT_EQ(driver_->Send({{"cmd", "drop"}, {"slot", 0}, {"x", 0}, {"y", 0}})["accepted"], true);
    const Json cleared = State();
    EXPECT_EQ(cleared["quests"], Json::parse(R"([{"targetIndex":3,"requireCount":7},
                                               {"targetIndex":6,"requireCount":4}])"))
        << "the counts went down when the bricks left the board";
    ASSERT_EQ(cleared["flights"].size(), 3u) << cleared["flights"].dump();
    std::vector<std::string> sprites;
    for (const Json& flight : cleared["flights"]) {
        sprites.push_back(flight["sprite"]);
        const Json& row = flight["sprite"] == rows_[0]["sprite"] ? rows_[0] : rows_[1];
        EXPECT_EQ(flight["target"], row["screen"]) << flight.dump();
        // From the bottom row of the board, well below the goal over it.
        EXPECT_GT(flight["position"][1].get<double>(), row["screen"][1].get<double>() + 300);
    }
    EXPECT_EQ(sprites, (std::vector<std::string>{"brick_icon/3", "brick_icon/3", "brick_icon/6"}));
    EXPECT_FALSE(cleared["collectRows"][0]["effect"]) << "no sparks before the icons land";

    Json landed;
    const auto seen = WatchFlights(landed);
    ASSERT_EQ(seen.size(), 3u);
    for (const Json& flight : cleared["flights"]) {
        const auto& [first, last] = seen.at(flight["icon"].get<int>());
        EXPECT_LT(Distance(last, flight["target"]), Distance(first, flight["target"]) / 3)
            << "the icon closed in on its row: " << flight.dump();
    }
    EXPECT_TRUE(landed["collectRows"][0]["effect"]) << landed["collectRows"].dump();
    EXPECT_TRUE(landed["collectRows"][1]["effect"]);

    // The next clear takes icons the pool already has.
    driver_->Send({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_EQ(driver_->Send({{"cmd", "drop"}, {"slot", 1}, {"x", 7}, {"y", 1}})["accepted"], true);
    const Json again = State();
    ASSERT_EQ(again["flights"].size(), 2u) << again["flights"].dump();
    for (const Json& flight : again["flights"])
        EXPECT_LT(flight["icon"].get<int>(), 3) << "the pool made no new icon: " << flight.dump();
    Json after;
    const auto second = WatchFlights(after);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(after["quests"][0]["requireCount"], 6);
    EXPECT_EQ(after["quests"][1]["requireCount"], 3);
}

TEST_F(CollectFlightScenario, TheLevelCanEndWhileItsLastIconsAreInTheAir) {
    ASSERT_NO_FATAL_FAILURE(ResumeWith(2, 1));
    ASSERT_EQ(driver_->Send({{"cmd", "drop"}, {"slot", 0}, {"x", 0}, {"y", 0}})["accepted"], true);
    Json state = State();
    ASSERT_EQ(state["flights"].size(), 3u);
    ASSERT_EQ(state["popups"], Json::parse(R"([{"type":950,"name":"Popup_Success"}])"))
        << "the last bricks met every quest";
    Json landed;
    EXPECT_EQ(WatchFlights(landed).size(), 3u) << "the icons land over the cheer";
    EXPECT_TRUE(landed["collectRows"][0]["effect"]);

    // The result, then away to the main scene.
    driver_->Send({{"cmd", "advance"}, {"seconds", 5}});
    ASSERT_EQ(driver_->Send({{"cmd", "press"}, {"button", "continueButton"}})["ok"], true);
    driver_->Send({{"cmd", "advance"}, {"seconds", 1}});
    state = State();
    EXPECT_EQ(state["scene"], "Main Scene");
    EXPECT_TRUE(state["flights"].empty());
    EXPECT_EQ(driver_->Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(driver_->Finish(), 0);
}

}  // namespace
