/*
 * Drives the game in a child process and checks what the main scene says about the adventure pack:
 * its badges, time left and buttons. Each scenario prepares an assets folder and a data folder,
 * stores a returning player's progress, and only then sends "start", whose reply carries the main
 * scene's state. Badges depend on that stored progress compared with the pack periods, so the
 * order matters. Later key and button presses are judged by the stored progress or by the driver's
 * state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "persistence/LocalTime.h"
#include "platform/Json.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;
using std::chrono::hours;
using std::chrono::system_clock;

// The shipped assets with the pack periods replaced, and for each period a pack of eight
// levels, so the main screen has a pack it can open: a folder for --assets.
class AssetsWithPeriods {
public:
    // Works on a full copy of the assets, so only the copy's GameConfig.json is rewritten. The
    // periods must be an array of objects with a "key", because that key also names the pack files
    // written here.
    explicit AssetsWithPeriods(const Json& periods) {
        std::filesystem::copy(VIREDODEZA_ASSETS_DIR, folder_.Path(),
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder_ / "Resources" / "GameConfig.json";
        Json config = *Engine::ParseJson(*Engine::ReadFileText(file));
        config["packPeriods"] = periods;
        // EXPECT rather than ASSERT, since gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(Engine::WriteFileAtomic(file, config.dump(4)));
        for (const Json& period : periods) {
            const std::string key = period["key"];
            std::vector<PuzzleGame::LevelData> levels;
            // Level indexes run from 0 to 7; the bound has to agree with the 8 given to RowPack
            // below.
            for (int i = 0; i < 8; ++i)
                levels.push_back(Scenario::EmptyBoardLevel(key, i, {{999, 500}}));
            Scenario::WritePackFiles(folder_.Path(), Scenario::RowPack(key, 8), levels);
        }
    }
    std::vector<std::string> Arguments() const { return {"--assets", folder_.Path().string()}; }

private:
    // The tests declare this object before their driver, so the driver is destroyed first and the
    // folder outlives it.
    TestSupport::TempDir folder_;
};

// One entry of packPeriods. The dates are written as local time text, and callers give them
// relative to now, so the tests hold on any day.
Json Period(const std::string& key, system_clock::time_point start, system_clock::time_point end) {
    return {{"key", key},
            {"startDate", PuzzleGame::LocalTime::Format(start)},
            {"endDate", PuzzleGame::LocalTime::Format(end)}};
}

// A returning player whose stored pack progress is `packName` at `levelIndex`.
void StorePlayer(DriverProcess& driver, const std::string& packName, int levelIndex) {
    // With isFirstUser false the boot goes to the main scene. Call this before "start", so that
    // the boot finds the progress.
    const Json progress = {
        {"isFirstUser", false}, {"packName", packName}, {"levelIndex", levelIndex}};
    driver.Send({{"cmd", "prefs.set"}, {"key", "UserProgress"}, {"value", progress.dump()}});
}

Json StoredProgress(DriverProcess& driver) {
    const Json reply = driver.Send({{"cmd", "prefs.get"}, {"key", "UserProgress"}});
    // The preference's value is itself JSON text inside the JSON reply, hence the second parse.
    return *Engine::ParseJson(reply["value"].get<std::string>());
}

TEST(MainSceneScenario, ANewPeriodShowsTheNewBadgeAndClearsTheProgressOfTheOldPack) {
    const auto now = system_clock::now();
    AssetsWithPeriods assets(Json::array({Period("Spring", now - hours(1), now + hours(50))}));
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), assets.Arguments());
    // "Winter" matches no configured period, so its name and level 7 must both be gone after the
    // start.
    StorePlayer(driver, "Winter", 7);
    const Json main = driver.Send({{"cmd", "start"}})["main"];
    EXPECT_EQ(main["adventure"], true);
    EXPECT_EQ(main["comingSoon"], false);
    EXPECT_EQ(main["newAlert"], true);
    EXPECT_EQ(main["redAlert"], false);
    // A moment after now, just under 50 hours remain: 49 whole hours, which is 2 days and 1 hour.
    EXPECT_EQ(main["remainTime"], "2D 1H") << "50 hours less the boot";
    const Json progress = StoredProgress(driver);
    EXPECT_EQ(progress["packName"], "");
    EXPECT_EQ(progress["levelIndex"], 0);
}

TEST(MainSceneScenario, ThePlayersRunningPackShowsTheRedBadgeAndItsTimeLeft) {
    const auto now = system_clock::now();
    AssetsWithPeriods assets(Json::array({Period("Spring", now - hours(5), now + hours(3))}));
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), assets.Arguments());
    StorePlayer(driver, "Spring", 4);
    const Json main = driver.Send({{"cmd", "start"}})["main"];
    EXPECT_EQ(main["newAlert"], false);
    EXPECT_EQ(main["redAlert"], true);
    // Three hours less a few moments; this holds as long as the boot takes under a minute.
    EXPECT_EQ(main["remainTime"], "2H 59M");
    EXPECT_EQ(StoredProgress(driver)["levelIndex"], 4) << "the player's own pack keeps its level";

    // The developer keys move the level; A stops at the first level.
    driver.Send({{"cmd", "key"}, {"key", "Q"}});
    EXPECT_EQ(StoredProgress(driver)["levelIndex"], 5);
    // From level 5, five presses reach 0 and the last two must change nothing.
    for (int press = 0; press < 7; ++press)
        driver.Send({{"cmd", "key"}, {"key", "A"}});
    EXPECT_EQ(StoredProgress(driver)["levelIndex"], 0);
}

TEST(MainSceneScenario, OpeningANewPackTakesItAsThePlayersAndTheBadgeTurnsRed) {
    const auto now = system_clock::now();
    AssetsWithPeriods assets(Json::array({Period("Spring", now - hours(1), now + hours(50))}));
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), assets.Arguments());
    StorePlayer(driver, "", 0);
    driver.Send({{"cmd", "start"}});
    ASSERT_EQ(
        driver.Send({{"cmd", "press"}, {"button", "adventureModePlayButton"}}).value("ok", false),
        true);
    EXPECT_EQ(StoredProgress(driver)["packName"], "Spring");
    const Json state = driver.Send({{"cmd", "state"}});
    EXPECT_EQ(state["main"]["comingSoon"], false);
    EXPECT_EQ(state["main"]["adventure"], true);
    EXPECT_EQ(state["popups"], Json::parse(R"([{"type":100,"name":"Popup_Pack_Adventure"}])"));

    // A second process shares only the folders with the first, so its red badge can come only from
    // the pack name stored by the press.
    DriverProcess again(data.Path(), assets.Arguments());
    const Json next = again.Send({{"cmd", "start"}})["main"];
    EXPECT_EQ(next["newAlert"], false);
    EXPECT_EQ(next["redAlert"], true);
}

TEST(MainSceneScenario, ThePacksPictureOpensFromTheMenuAndClosesBackToIt) {
    TestSupport::TempDir data, assets;
    PuzzleGame::PackData pack;
    pack.name = "Mint";
    pack.width = pack.height = 1;
    pack.levelCount = 1;
    pack.mapData = {{1}};
    Scenario::WriteAdventureAssets(assets.Path() / "assets", pack,
                                   {Scenario::EmptyBoardLevel("Mint", 0, {{3, 5}})}, true);
    DriverProcess driver(data.Path(), {"--assets", (assets.Path() / "assets").string()});
    StorePlayer(driver, "Mint", 0);
    driver.Send({{"cmd", "start"}});
    ASSERT_EQ(
        driver.Send({{"cmd", "press"}, {"button", "adventureModePlayButton"}}).value("ok", false),
        true);
    // Gives the popup time to open before closeButton is pressed. The end-of-game tests count 0.3
    // s of opening and a 0.35 s pause before a popup's buttons take a tap.
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_EQ(driver.Send({{"cmd", "state"}})["popups"],
              Json::parse(R"([{"type":100,"name":"Popup_Pack_Adventure"}])"));
    ASSERT_EQ(driver.Send({{"cmd", "press"}, {"button", "closeButton"}}).value("ok", false), true);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json state = driver.Send({{"cmd", "state"}});
    EXPECT_EQ(state["popups"], Json::array());
    EXPECT_EQ(state["scene"], "Main Scene");
}

TEST(MainSceneScenario, WithoutALivePackTheAdventureIsComingSoonAndCannotBeOpened) {
    const auto now = system_clock::now();
    // The period starts only in 24 hours, so a configured pack exists but none is live.
    AssetsWithPeriods assets(Json::array({Period("Autumn", now + hours(24), now + hours(48))}));
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), assets.Arguments());
    StorePlayer(driver, "", 0);
    const Json state = driver.Send({{"cmd", "start"}});
    EXPECT_EQ(state["main"]["comingSoon"], true);
    EXPECT_EQ(state["main"]["adventure"], false);
    EXPECT_EQ(state["main"]["remainTime"], nullptr);
    EXPECT_EQ(state["buttons"], Json::parse(R"(["settingButton","classicModePlayButton"])"));
    // The fallback is true here, unlike in the other presses, so a reply without "ok" fails the
    // test instead of passing as a refusal.
    EXPECT_EQ(
        driver.Send({{"cmd", "press"}, {"button", "adventureModePlayButton"}}).value("ok", true),
        false);
}

}  // namespace
