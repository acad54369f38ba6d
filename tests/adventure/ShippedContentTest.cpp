/*
 * Checks the content committed with the game against the tool that validates and generates it, and
 * against the schedule that picks a pack. One test runs the validator over the assets folder.
 * Another reads the pack periods from the game configuration and asks for the live pack at a list
 * of moments. The last regenerates the files from their sources into a temporary folder and
 * compares in both directions. The tool's messages are collected in out and err for use in failure
 * reports.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "DataFileFixtures.h"
#include "adventure/data/DataFileTool.h"
#include "adventure/data/MapFiles.h"
#include "persistence/GameConfig.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace PuzzleGame {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedAssets = VIREDODEZA_ASSETS_DIR;
const fs::path kPackSources = kShippedAssets.parent_path() / "content" / "packs";

class ShippedContentTest : public ::testing::Test {
protected:
    // SetEchoToStderr returns the setting it replaces, which TearDown puts back.
    void SetUp() override { echo_ = Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }

    std::ostringstream out, err;

private:
    bool echo_ = true;
};

TEST_F(ShippedContentTest, Validates) {
    EXPECT_EQ(DataFileTool::Validate(kShippedAssets, out, err), DataFileTool::EXIT_GOOD)
        << out.str() << err.str();
}

// A player on any date of the range, 2026-12-01 to 2028-01-01 inclusive, finds a pack live, and
// its file is there; checked hour by hour and at the last second of every period.
TEST_F(ShippedContentTest, APackIsLiveOnEveryDateOfTheRange) {
    std::string error;
    const auto text = Engine::ReadFileText(kShippedAssets / "Resources" / "GameConfig.json");
    ASSERT_TRUE(text);
    const std::optional<GameConfig> config = GameConfig::Parse(*text, "GameConfig", &error);
    ASSERT_TRUE(config) << error;
    const std::vector<PackPeriodData>& periods = config->PackPeriods();
    // A period is built for its date parser alone, so the ends of the range are read like the
    // dates in the configuration.
    const auto from = PackPeriodData{"", "2026-12-01 00:00:00", ""}.StartDate();
    const auto to = PackPeriodData{"", "2028-01-01 23:59:59", ""}.StartDate();
    ASSERT_TRUE(from && to);
    std::vector<std::chrono::system_clock::time_point> moments;
    for (auto now = *from; now <= *to; now += std::chrono::hours(1))
        moments.push_back(now);
    // Hourly steps from midnight pass 23:00:00 and 00:00:00 but miss an end at 23:59:59, so the
    // last moments of the periods are added.
    for (const PackPeriodData& period : periods)
        moments.push_back(*period.EndDate());
    for (const auto& now : moments) {
        const std::optional<PackPeriodData> live = GetAvailablePackAt(periods, now);
        ASSERT_TRUE(live) << "no pack at " << now.time_since_epoch().count();
        ASSERT_TRUE(fs::exists(MapFiles::PackFilePath(kShippedAssets, live->key))) << live->key;
    }
}

// The committed files are exactly what the committed sources make: a source edited without
// running the generator (or a file edited behind its source) shows here.
TEST_F(ShippedContentTest, IsWhatItsSourcesGenerate) {
    TestSupport::TempDir generated;
    ASSERT_EQ(DataFileTool::Generate(kPackSources, generated.Path(), out, err),
              DataFileTool::EXIT_GOOD)
        << err.str();
    std::size_t compared = 0;
    for (const fs::path& folder :
         {MapFiles::PackFolder(generated.Path()), MapFiles::LevelFolder(generated.Path())}) {
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            // Swaps the temporary root for the assets root and keeps the relative path.
            const fs::path shipped =
                kShippedAssets / file.path().lexically_relative(generated.Path());
            ASSERT_EQ(AdventureTests::ReadBytes(shipped), AdventureTests::ReadBytes(file.path()))
                << shipped << " differs from what its source makes";
            ++compared;
        }
    }
    std::size_t shippedFiles = 0;
    for (const fs::path& folder :
         {MapFiles::PackFolder(kShippedAssets), MapFiles::LevelFolder(kShippedAssets)}) {
        shippedFiles += static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    // The loop above found a shipped twin for each generated file, so equal counts mean that no
    // shipped file is left over.
    EXPECT_EQ(shippedFiles, compared) << "a shipped file no source makes";
}

}  // namespace
}  // namespace PuzzleGame
