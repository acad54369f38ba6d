/*
 * Counts the calls to an installed hook: one after each frame, none once nullptr replaces it.
 */
#include <gtest/gtest.h>

#include "platform/FreeMemory.h"
#include "platform/World.h"

namespace {

int releases = 0;

TEST(FreeMemory, TheFrameLoopGivesMemoryBackAfterEveryFrame) {
    releases = 0;
    Engine::FreeMemory::Install([] { ++releases; });
    {
        Engine::World world(Engine::Clock::Source::Virtual);
        world.RunFrames(3);
        world.RunFor(1.0);
    }
    Engine::FreeMemory::Install(nullptr);
    // Three counted frames, then one virtual second at 60 frames a second.
    EXPECT_EQ(releases, 3 + 60);
    Engine::World world(Engine::Clock::Source::Virtual);
    world.RunFrames(2);
    EXPECT_EQ(releases, 3 + 60) << "none installed, none called";
}

}  // namespace
