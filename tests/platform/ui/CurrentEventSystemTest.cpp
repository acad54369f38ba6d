#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/EventSystem.h"

namespace {

using Engine::UI::EventSystem;

// The current event system is the newest one alive, whatever order they go in: one that went
// while a newer one lived came back as current once the newer one went, and everything that
// asked for the current one (the quit shortcut each frame) read freed memory.
TEST(CurrentEventSystem, IsTheNewestAliveInWhateverOrderTheyGo) {
    EventSystem* const before = EventSystem::Current();
    auto first = std::make_unique<EventSystem>();
    auto second = std::make_unique<EventSystem>();
    auto third = std::make_unique<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), third.get());

    second.reset();
    EXPECT_EQ(EventSystem::Current(), third.get());
    first.reset();
    EXPECT_EQ(EventSystem::Current(), third.get());
    third.reset();
    EXPECT_EQ(EventSystem::Current(), before) << "not one of the event systems that went";

    auto older = std::make_unique<EventSystem>();
    auto newer = std::make_unique<EventSystem>();
    newer.reset();
    EXPECT_EQ(EventSystem::Current(), older.get());
    older.reset();
    EXPECT_EQ(EventSystem::Current(), before);
}

}  // namespace
