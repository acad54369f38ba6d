// The pack map: the tiles of the cleared levels in their colours, blank tiles and holes, and the
// reveal of the tile of a level just cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "adventure/ToolBlock.h"
#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "platform/ui/Animator.h"
#include "playkit/FlowTestFixture.h"
#include "screens/packmap/MapDisplayControl.h"
#include "screens/packmap/PackAdventurePopup.h"
#include "screens/packmap/PackAdventurePopupTemplate.h"
#include "screens/packmap/PackMapLook.h"
#include "support/ScratchFolder.h"

namespace {

using Look = MapDisplayControl::TileLook;

// SetUp builds the map with no pack behind it; a test then saves its picture with WritePack and
// calls Init, which is when the tiles are laid out. The test of a missing pack leaves the saving
// out.
class PackMapTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Pack records are cached for the process: every test reads a pack of its own.
        static int packNumber = 0;
        // The counter is static because each test gets a new fixture object; the packs are called
        // Map1, Map2 and so on.
        pack = "Map" + std::to_string(++packNumber);
        // The canvas holds the display, and map only points at it, so it can be used as long as
        // that canvas exists.
        world->Instantiate({"Canvas", [this](Engine::Object& root) {
                                map = &PackMapLook::AddMapDisplay(root, {600, 600}, {});
                            }});
        world->RunFrame();
    }
    // The picture needs `height` rows of `width` values each, as nothing here checks that they
    // agree. A value of -1 is a hole, 0 a blank tile, and a higher number a colour.
    void WritePack(PuzzleGame::MapGrid picture, int width, int height, int levelCount = 0) {
        std::filesystem::create_directories(PuzzleGame::MapFiles::PackFolder(assets_.Path()));
        PuzzleGame::PackData record;
        record.name = pack;
        record.width = width;
        record.height = height;
        record.mapData = std::move(picture);
        record.levelCount = levelCount;
        PuzzleGame::DataFileController::SaveFile(
            PuzzleGame::MapFiles::PackFilePath(assets_.Path(), pack), record);
    }

    // A tile counts while its growth is still running, so the result falls back to 0 once a reveal
    // has ended.
    int GrowingTiles() const {
        int growing = 0;
        for (const PuzzleGame::ToolBlock* tile : map->achieveBlocks)
            growing += tile->IsGrowing() ? 1 : 0;
        return growing;
    }

    std::string pack;
    MapDisplayControl* map = nullptr;

private:
    TestSupport::ScratchFolder assets_{TestSupport::ScratchFolder::Role::AssetData};
};

// The numbers in the picture are colours and not level numbers: with two levels cleared both tiles
// of value 2 are still empty. The blank tile looks the same as one not yet reached.
TEST_F(PackMapTest, ClearedLevelsShowTheirColoursBlanksStayBlankAndHolesShowNothing) {
    WritePack({{1, -1, 0}, {2, 2, -1}}, 3, 2);
    map->Init(pack, 2);
    EXPECT_EQ(map->Tiles(),
              (std::vector<std::vector<Look>>{{Look::Coloured, Look::Hole, Look::Empty},
                                              {Look::Empty, Look::Empty, Look::Hole}}));
    // Holes have a tile object too, so a picture of 3 by 2 needs all six.
    EXPECT_EQ(map->achieveBlocks.size(), 6u) << "five tiles copied from the first";

    // Calling Init again on the same map must also take colour away: the first tile was coloured a
    // moment ago.
    map->Init(pack, 0);
    EXPECT_EQ(map->Tiles()[0][0], Look::Empty);
}

TEST_F(PackMapTest, TheRevealGrowsExactlyTheTileOfTheLevelJustCleared) {
    WritePack({{1, 2, 3, 4, 5}}, 5, 1);
    // Three levels are already open, so opening up to 4 leaves a single tile to grow, the one at
    // index 3.
    map->Init(pack, 3);
    map->AdditionalOpenTo(4);
    EXPECT_TRUE(map->IsRevealing());
    EXPECT_EQ(GrowingTiles(), 1);
    EXPECT_TRUE(map->achieveBlocks[3]->IsGrowing()) << "the fourth tile, the level just cleared";
    // Asked for while the fourth tile is still growing; the fifth tile must therefore be empty at
    // the end.
    map->AdditionalOpenTo(5);
    for (int frame = 0; frame < 90; ++frame)
        world->RunFrame();
    EXPECT_FALSE(map->IsRevealing());
    EXPECT_EQ(map->Tiles()[0], (std::vector<Look>{Look::Coloured, Look::Coloured, Look::Coloured,
                                                  Look::Coloured, Look::Empty}))
        << "a reveal asked for while one runs is ignored";
}

TEST_F(PackMapTest, AMissingPackShowsNoTiles) {
    // No pack was saved, so there is no picture to read. The first tile, from which others are
    // copied, still exists but has to be switched off.
    map->Init(pack, 1);
    EXPECT_TRUE(map->Tiles().empty());
    EXPECT_FALSE(map->achieveBlocks.front()->IsBlockActivate());
}

// Opened for the pack's last level, the picture celebrates once through its animator's trigger;
// opened again later it only shows the trophy.
TEST_F(PackMapTest, AFinishedPackCelebratesOnceThroughItsTrophysAnimator) {
    // The pack's level count of 2 equals the number of levels passed to Init below, which makes
    // the pack a finished one.
    WritePack({{1, 2}}, 2, 1, 2);
    auto* popup =
        world->Instantiate(MakePackAdventurePopupTemplate())->GetComponent<PackAdventurePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->completeAnimator, nullptr);
    Engine::Object* trophy = popup->trophyImageObject->Find("Trophy");
    ASSERT_NE(trophy, nullptr);
    // Opens the popup, follows it for 180 frames and closes it again. It returns how often the
    // celebration began and the largest scale the trophy reached.
    const auto openAndWatch = [&](bool effectOn) {
        popup->Init(pack, 2, effectOn);
        popup->Open();
        int celebrations = 0;
        float largest = 0;
        std::string last;
        for (int frame = 0; frame < 180; ++frame) {
            world->RunFrame();
            const std::string& state = popup->completeAnimator->CurrentState();
            // Counts only the frame on which the state is entered; a celebration that lasts many
            // frames still adds one.
            celebrations += state == "Pack Complete" && last != state;
            last = state;
            largest = std::max(largest, trophy->Rect().scale.x);
        }
        popup->Close();
        // Lets the closing finish, so that the second opening starts from a closed popup.
        for (int frame = 0; frame < 60; ++frame)
            world->RunFrame();
        return std::pair{celebrations, largest};
    };

    const auto [celebrations, largest] = openAndWatch(true);
    EXPECT_EQ(celebrations, 1);
    EXPECT_GT(largest, 1.2f) << "the trophy bounces up";
    EXPECT_FLOAT_EQ(trophy->Rect().scale.x, 1.0f) << "and comes to rest at its size";
    // A trigger that was still set could start the celebration again at the next opening.
    EXPECT_FALSE(popup->completeAnimator->IsTriggerSet(PackAdventurePopup::kPackCompleteTrigger));

    const auto [again, largestAgain] = openAndWatch(false);
    EXPECT_EQ(again, 0) << "a finished pack opened later shows its trophy at rest";
    // The largest scale starts from 0, so exactly 1 means the trophy was seen at its normal size
    // and never grew beyond it.
    EXPECT_FLOAT_EQ(largestAgain, 1.0f);
}

}  // namespace
