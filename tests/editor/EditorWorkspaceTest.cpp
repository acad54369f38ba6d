/*
 * Drives an EditorWorkspace directly, with no scene or screen, over a temporary asset folder that
 * is fresh for each test. A test reads the folder, opens records by selection, edits the returned
 * documents, writes or reads again, and compares what the workspace holds with what is on disk.
 */
#include "editor/EditorWorkspace.h"

#include <gtest/gtest.h>

#include "adventure/data/DataFileController.h"
#include "adventure/data/DataFileError.h"
#include "adventure/data/MapFiles.h"
#include "support/TempDir.h"

namespace PuzzleGame::MapTool {
namespace {

constexpr int kGridSide = 100;
constexpr int kLevelSide = 8;

class EditorWorkspaceTest : public ::testing::Test {
protected:
    TestSupport::TempDir assets_;
    // Built from the folder's path, so it has to stay declared after assets_: members are
    // initialised in declaration order.
    EditorWorkspace workspace{assets_.Path(), kGridSide, kLevelSide};
    const RecordSelection heart{MapToolMode::Pack, "Heart", 0};
    const RecordSelection heart3{MapToolMode::Level, "Heart", 3};
};

TEST_F(EditorWorkspaceTest, AWrittenRecordReadsBackAsItWasAndIsNoLongerDirty) {
    workspace.ReadAllFiles();
    EditorDocument& level = workspace.Open(heart3);
    level.Paint(7, 7, 11, 11);
    level.SetHardMode(true);
    level.SetDifficulty(0.35f);
    level.AddQuest({10, 12});
    level.AddQuest({999, 800});
    EditorDocument& pack = workspace.Open(heart);
    pack.SetWidth(6);
    pack.SetHeight(5);
    pack.Paint(0, 0, -1, -1);
    pack.Paint(5, 4, -1, -1);
    ASSERT_EQ(workspace.Unsaved().size(), 2u);

    workspace.Write(heart3);
    workspace.Write(heart);
    EXPECT_EQ(workspace.ShortPathOf(heart3), "Levels/Heart_3.bin");
    EXPECT_TRUE(workspace.Unsaved().empty());
    const EditorRecord written = workspace.Open(heart3).Record();

    EXPECT_TRUE(workspace.ReadAllFiles().empty());
    EXPECT_FALSE(workspace.Open(heart3).IsDirty()) << "what the file holds is what was written";
    EXPECT_FALSE(workspace.Open(heart).IsDirty());
    EXPECT_EQ(workspace.Open(heart3).Record(), written);
    // 6 x 5 cells make 30, and the two painted -1 are holes that do not count, which leaves 28.
    EXPECT_EQ(workspace.PackTileCount("Heart"), 28);
    const auto file = DataFileController::LoadFile<LevelData>(workspace.FileOf(heart3));
    ASSERT_TRUE(file);
    // The test never sets a level's width; the 8 comes from the side given to the workspace.
    EXPECT_EQ(file->width, kLevelSide);
    EXPECT_EQ(file->questData, (std::vector<QuestData>{{10, 12}, {999, 800}}));
}

TEST_F(EditorWorkspaceTest, EditsOfARecordStayWhileOthersAreShownAndAcrossARead) {
    workspace.ReadAllFiles();
    workspace.Open(heart3).Paint(2, 2, 4, 4);
    workspace.Open({MapToolMode::Level, "Heart", 4}).Paint(1, 1, 5, 5);
    // Opened but not edited, so the pack must not add a third entry to the unsaved list below.
    workspace.Open(heart);
    workspace.ReadAllFiles();
    EXPECT_EQ(workspace.Open(heart3).Record().grid[2][2], 4);
    ASSERT_EQ(workspace.Unsaved().size(), 2u);
    EXPECT_EQ(workspace.Unsaved()[0].Name(), "Heart_3");
}

TEST_F(EditorWorkspaceTest, AFailedWriteThrowsAndLeavesTheRecordUnsaved) {
    workspace.ReadAllFiles();
    workspace.Open(heart).Paint(0, 0, 3, 3);
    // A folder where the file should be: nothing can replace it.
    std::filesystem::create_directories(workspace.FileOf(heart));
    EXPECT_THROW(workspace.Write(heart), DataFileError);
    EXPECT_TRUE(workspace.Open(heart).HasUnsavedEdits());

    // The underscore is what joins key and level in a name like Heart_3; a key holding one is
    // refused before a file appears.
    const RecordSelection badKey{MapToolMode::Pack, "He_art", 0};
    workspace.Open(badKey).Paint(0, 0, 3, 3);
    EXPECT_THROW(workspace.Write(badKey), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(workspace.FileOf(badKey)));
}

}  // namespace
}  // namespace PuzzleGame::MapTool
