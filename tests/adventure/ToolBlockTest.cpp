/*
 * Drives a tool block through its cell, hole and colour states and checks what it then shows and
 * accepts. Blocks are instantiated from the tool block template in the fixture's world, and
 * running that world's frames advances the growth tween. The tests read the result from the
 * block's own queries and from the colour image's sprite and scale.
 */
#include <gtest/gtest.h>

#include "adventure/ToolBlock.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Image.h"

namespace PuzzleGame {
namespace {

class ToolBlockTest : public ::testing::Test {
protected:
    ToolBlock& MakeBlock() {
        Engine::Object* object = world.Instantiate(MakeToolBlockTemplate(50));
        return *object->GetComponent<ToolBlock>();
    }
    // Takes x alone as the measure of size: 0 at the start of the growth, 1 at full size.
    static float BlockScale(const ToolBlock& block) {
        return block.colorBlockImage->GetObject()->Rect().scale.x;
    }

    Engine::World world;
};

TEST_F(ToolBlockTest, AFreshBlockIsAnUnplacedEmptyCell) {
    ToolBlock& block = MakeBlock();
    EXPECT_EQ(block.XPosition(), -1);
    EXPECT_EQ(block.YPosition(), -1);
    EXPECT_TRUE(block.IsBlockLocateAvailable());
    EXPECT_FALSE(block.IsColorBlockShown());
}

TEST_F(ToolBlockTest, AHoleIsShownButTakesNothing) {
    ToolBlock& block = MakeBlock();
    block.SwitchEmptyBlock(false);
    EXPECT_TRUE(block.IsBlockActivate());
    EXPECT_FALSE(block.IsBlockLocateAvailable());
    block.SwitchBlock(false);
    EXPECT_FALSE(block.IsBlockActivate());
}

TEST_F(ToolBlockTest, TheColourBlockTakesTheThemeColourOfTheBrickNumberClamped) {
    ToolBlock& block = MakeBlock();
    // Brick numbers count from 1 and sprites from 0, so 5 gives brick/4; 0 is raised to the first
    // sprite and 99 lowered to brick/12.
    for (const auto& [data, sprite] :
         {std::pair{1, "brick/0"}, {5, "brick/4"}, {0, "brick/0"}, {99, "brick/12"}}) {
        block.SwitchColorBlock(true, data);
        EXPECT_TRUE(block.IsColorBlockShown());
        EXPECT_EQ(block.colorBlockImage->Sprite(), sprite) << data;
    }
    block.SwitchColorBlock(false, 3);
    EXPECT_FALSE(block.IsColorBlockShown());
}

TEST_F(ToolBlockTest, TheTweenGrowsTheBlockPastItsSizeAndSettlesAfterOneSecond) {
    ToolBlock& block = MakeBlock();
    block.SwitchColorBlockWithTween(true, 2);
    EXPECT_TRUE(block.IsGrowing());
    EXPECT_FLOAT_EQ(BlockScale(block), 0);
    float largest = 0;
    // The peak has to be caught frame by frame, since the overshoot is gone once the tween has
    // settled.
    for (int frame = 0; frame < 50; ++frame) {
        world.RunFrame();
        largest = std::max(largest, BlockScale(block));
    }
    EXPECT_GT(largest, 1.0f) << "the out-back ease overshoots";
    world.RunFor(0.5);
    EXPECT_FALSE(block.IsGrowing());
    EXPECT_FLOAT_EQ(BlockScale(block), 1);
    EXPECT_EQ(block.colorBlockImage->Sprite(), "brick/1");
}

TEST_F(ToolBlockTest, SwitchingWithoutTweenStopsAGrowingBlockAtFullSize) {
    ToolBlock& block = MakeBlock();
    block.SwitchColorBlockWithTween(true, 2);
    world.RunFrame();
    block.SwitchColorBlock(true, 3);
    EXPECT_FALSE(block.IsGrowing());
    // Gives a tween left running the time to change the scale again.
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(BlockScale(block), 1);
}

}  // namespace
}  // namespace PuzzleGame
