// The score a Score level was won with, as the player reads it: the number over the board at
// the winning drop is the number the cleared popup counts up to, on a small and a large screen
// and however the frames are stepped.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "screens/popups/SuccessPopup.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

constexpr int kTarget = 160;
constexpr int kStoredScore = 153;
// The bottom row full but for column 3; a single brick there completes it. A brick above it
// stays, so the clear leaves no empty board (which would score a bonus of its own).
constexpr int kGapColumn = 3;
constexpr int kClearedPopup = 950;
constexpr double kFrame = 1.0 / 60;

void WriteAssets(const std::filesystem::path& assets) {
    PuzzleGame::LevelData level = Scenario::EmptyBoardLevel("Sand", 0, {{999, kTarget}});
    level.maxHiddenCount = 0;
    Scenario::WriteAdventureAssets(assets, Scenario::RowPack("Sand", 1), {level}, true);
}

// The level under way at `score`: the bottom row full but for its gap, a brick above it, single
// bricks in the tray.
std::string StoredAttempt(int score) {
    std::vector<int> field(64, 0);
    for (int x = 0; x < 8; ++x)
        field[8 * x] = x == kGapColumn ? 0 : 2;
    field[8 * 0 + 1] = 3;
    return Scenario::StoredAttemptWithTwoSingleCells(
        field, Json::array({{{"targetIndex", 999}, {"requireCount", kTarget}}}), score);
}

struct Case {
    int width, height;
    int framesPerStep;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" +
           std::to_string(info.param.framesPerStep) + "FramesPerStep";
}

// The text of the screen whose path ends in `name`; empty when none shows.
std::string ShownText(const Json& texts, const std::string& name) {
    for (const Json& text : texts["texts"]) {
        const std::string path = text["path"];
        if (path.size() >= name.size() && path.ends_with(name))
            return text["text"];
    }
    return {};
}

class ClearedScore : public ::testing::TestWithParam<Case> {};

TEST_P(ClearedScore, ThePopupCountsUpToTheScoreShownAtTheWinningDrop) {
    TestSupport::TempDir data, assets;
    WriteAssets(assets.Path() / "assets");
    const Case& run = GetParam();
    DriverProcess driver(data.Path(),
                         {"--assets", (assets.Path() / "assets").string(), "--width",
                          std::to_string(run.width), "--height", std::to_string(run.height)});
    ASSERT_EQ(driver.Send({{"cmd", "prefs.set"},
                           {"key", "UserProgress"},
                           {"value", R"({"isFirstUser":false,"packName":"Sand"})"}})["ok"],
              true);
    ASSERT_EQ(driver.Send({{"cmd", "prefs.set"},
                           {"key", "ViredOdeza_Adventure"},
                           {"value", StoredAttempt(kStoredScore)}})["ok"],
              true);
    ASSERT_EQ(driver.Send({{"cmd", "start"}, {"mode", "Adventure"}})["ok"], true);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json drop = driver.Send({{"cmd", "drop"}, {"slot", 0}, {"x", kGapColumn}, {"y", 0}});
    ASSERT_EQ(drop["accepted"], true) << drop.dump();

    const std::string atDrop = ShownText(driver.Send({{"cmd", "texts"}}), "/currentScoreText");
    const Json won = driver.Send({{"cmd", "state"}});
    ASSERT_EQ(won["gameState"]["isGameOver"], true) << "the line's points reach the goal";
    const int score = won["gameState"]["score"];
    ASSERT_GT(score, kStoredScore + 10) << "the drop scored its line";
    EXPECT_EQ(atDrop, std::to_string(score));

    // Steps through the cleared popup as the case says, to its closing.
    std::string last;
    std::optional<double> wonShownAt;
    double closedAt = 0;
    bool opened = false;
    for (double waited = 0; waited < 8; waited += run.framesPerStep * kFrame) {
        const Json state = driver.Send({{"cmd", "frames"}, {"count", run.framesPerStep}});
        const Json popups = driver.Send({{"cmd", "state"}})["popups"];
        const bool open = !popups.empty() && popups[0]["type"] == kClearedPopup;
        if (!open && opened) {
            closedAt = state["time"];
            break;
        }
        if (!open)
            continue;
        opened = true;
        const std::string shown = ShownText(driver.Send({{"cmd", "texts"}}), "/scoreText");
        if (!shown.empty())
            last = shown;
        if (!wonShownAt && shown == atDrop)
            wonShownAt = state["time"];
    }
    ASSERT_TRUE(opened && closedAt > 0) << "the cleared popup opened and closed";
    EXPECT_EQ(last, atDrop) << "the popup's last word on the score";
    ASSERT_TRUE(wonShownAt);
    // Seen frame by frame, the count arrives at the score while it still grows, not only in the
    // wait after it; coarser steps cannot tell the moment.
    if (run.framesPerStep == 1) {
        EXPECT_GT(closedAt - *wonShownAt, SuccessPopup::TIME_WAIT + kFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreensAndSteps, ClearedScore,
                         ::testing::Values(Case{540, 960, 1}, Case{540, 960, 7}, Case{540, 960, 15},
                                           Case{1080, 1920, 1}, Case{1080, 1920, 7},
                                           Case{1080, 1920, 15}),
                         Name);

}  // namespace
