#include <gtest/gtest.h>

#include <sstream>

#include "DataFileFixtures.h"
#include "adventure/data/DataFileTool.h"
#include "adventure/data/MapFiles.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace PuzzleGame {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedAssets = VIREDODEZA_ASSETS_DIR;
const fs::path kPackSources = kShippedAssets.parent_path() / "content" / "packs";

class ShippedContentTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(shippedFiles, compared) << "a shipped file no source makes";
}

}  // namespace
}  // namespace PuzzleGame
