/*
 * Checks three independent helpers: the canvas scale computation, the event bus, and the component
 * that fits a panel to the safe area of the screen. The first two are called directly, while the
 * last needs a world, because it acts when added and again on later frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "framework/CanvasUtils.h"
#include "framework/GameEventManager.h"
#include "framework/SafeArea.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace {

using Quillo::Util::CanvasUtils;

TEST(CanvasUtils, ScaleFactorByMatchMode) {
    const Engine::Vec2 reference{1080, 1920};
    // The width ratio is 2160 / 1080 = 2 and the height ratio 1. A match of 0.5 gives their
    // geometric mean, the square root of 2, not the average of 1.5.
    EXPECT_FLOAT_EQ(CanvasUtils::GetScaleFactor(2160, 1920, reference, 0.5f, 0), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(CanvasUtils::GetScaleFactor(540, 960, reference, 0, 0), 0.5f);
    // The ratios are now 0.5 for width and 1 for height. Mode 0 with match 1 takes the height,
    // mode 1 the smaller ratio and mode 2 the larger.
    EXPECT_FLOAT_EQ(CanvasUtils::GetScaleFactor(540, 1920, reference, 1, 0), 1.0f);
    EXPECT_FLOAT_EQ(CanvasUtils::GetScaleFactor(540, 1920, reference, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(CanvasUtils::GetScaleFactor(540, 1920, reference, 0, 2), 1.0f);
    EXPECT_THROW(CanvasUtils::GetScaleFactor(540, 960, reference, 0, 3), std::invalid_argument);
}

TEST(GameEventManager, OneRegistrationPerOwnerAndUnknownEventsDoNothing) {
    Quillo::GameEvent::GameEventManager events;
    Quillo::GameEvent::IGameEventManager& bus = events;
    int shown = 0, hidden = 0;
    // Only the addresses of these two matter; they identify who registered.
    int owner = 0, other = 0;
    bus.RegisterEvent<Quillo::GameEvent::ShowBannerEvent>(&owner, [&](const auto&) { ++shown; });
    bus.RegisterEvent<Quillo::GameEvent::ShowBannerEvent>(&owner, [&](const auto&) { ++shown; });
    bus.RegisterEvent<Quillo::GameEvent::HideBannerEvent>(&other, [&](const auto&) { ++hidden; });
    bus.Fire(Quillo::GameEvent::ShowBannerEvent{});
    bus.Fire(Quillo::GameEvent::BannerLoadedEvent{});
    // Two registrations by one owner lead to one call. Both handlers do the same, so this does not
    // show which of them was kept.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    bus.UnregisterEvent<Quillo::GameEvent::ShowBannerEvent>(&owner);
    bus.Fire(Quillo::GameEvent::ShowBannerEvent{});
    EXPECT_EQ(shown, 1);
}

TEST(SafeArea, FitsTheAnchorsAndReappliesOnlyWhenTheScreenChanges) {
    Engine::World world;
    Engine::Screen::SetSize(1000, 2000);
    Engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    Engine::Object* panel = world.CreateObject("Panel");
    panel->AddComponent<Quillo::Util::SafeArea>();
    // 100 / 2000 = 0.05 at the bottom and (100 + 1800) / 2000 = 0.95 at the top.
    EXPECT_FLOAT_EQ(panel->Rect().anchorMin.y, 0.05f);
    EXPECT_FLOAT_EQ(panel->Rect().anchorMax.y, 0.95f);

    panel->Rect().anchorMin = {0.3f, 0.3f};  // left alone while the screen stays the same
    world.RunFrame();
    EXPECT_FLOAT_EQ(panel->Rect().anchorMin.x, 0.3f);

    Engine::Screen::SetSize(2000, 1000);  // rotated
    Engine::Screen::SetSafeArea({100, 0, 1800, 1000});
    world.RunFrame();
    // The inset is now horizontal: 100 / 2000 = 0.05, and the full height gives 1000 / 1000 = 1.
    EXPECT_FLOAT_EQ(panel->Rect().anchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(panel->Rect().anchorMax.y, 1.0f);
    // Screen settings are global, so later tests find 540 by 960 and no safe area override.
    Engine::Screen::SetSize(540, 960);
    Engine::Screen::ClearSafeArea();
}

}  // namespace
