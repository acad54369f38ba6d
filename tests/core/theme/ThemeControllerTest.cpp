/*
 * Checks which theme the controller holds, how it looks themes up by name, and whom it tells when
 * the theme is set. Themes are compared by address, so the tests rely on DefaultTheme() and
 * ClearColoursTheme() giving the same shared object at each call. Callbacks are expected to have
 * run by the time SetCurrentTheme returns, so nothing is awaited.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CoreScene.h"
#include "core/theme/ClearColoursTheme.h"
#include "core/theme/ThemeSubscription.h"

namespace PuzzleGame::Gameplay {
namespace {

class ThemeControllerTest : public Testing::CoreScene {};

TEST_F(ThemeControllerTest, StartsWithTheDefaultThemeAndKnowsTheShippedOnes) {
    EXPECT_EQ(&Themes().CurrentTheme(), DefaultTheme().get());
    EXPECT_EQ(Themes().Themes().themes, (std::vector<std::shared_ptr<const ThemePreset>>{
                                            DefaultTheme(), ClearColoursTheme()}));
    EXPECT_EQ(Themes().Themes().Find("Clear colours"), ClearColoursTheme());
    EXPECT_EQ(Themes().Themes().Find("Default"), DefaultTheme());
    EXPECT_EQ(Themes().Themes().Find("clear colours"), nullptr);  // names are exact
    EXPECT_EQ(Themes().Themes().Find(""), nullptr);
}

TEST_F(ThemeControllerTest, SettingTheThemeAnnouncesItEvenWhenItIsCurrentAlready) {
    std::vector<const ThemePreset*> announced;
    ThemeSubscription subscription;
    subscription.Subscribe([&](const ThemePreset& theme) { announced.push_back(&theme); });

    // A copy equal in content but with its own address, so the list can tell it from the default.
    auto other = std::make_shared<ThemePreset>(*DefaultTheme());
    Themes().SetCurrentTheme(other);
    Themes().SetCurrentTheme(other);
    Themes().SetCurrentTheme(nullptr);  // no theme at all falls back to the default

    EXPECT_EQ(announced,
              (std::vector<const ThemePreset*>{other.get(), other.get(), DefaultTheme().get()}));
    EXPECT_EQ(&Themes().CurrentTheme(), DefaultTheme().get());
}

TEST_F(ThemeControllerTest, ASubscriptionStopsListeningWhenReset) {
    int calls = 0;
    ThemeSubscription subscription;
    subscription.Subscribe([&](const ThemePreset&) { ++calls; });
    Themes().SetCurrentTheme(DefaultTheme());
    subscription.Reset();
    Themes().SetCurrentTheme(DefaultTheme());
    // Subscribing makes no call by itself; the one call comes from the theme set before Reset.
    EXPECT_EQ(calls, 1);
}

TEST(ThemeSubscriptionLifetime, MovesOnFromAControllerThatIsGone) {
    ThemeSubscription subscription;
    int calls = 0;
    {
        Engine::World first;
        subscription.Subscribe([&](const ThemePreset&) { ++calls; });
    }
    Engine::World second;  // the first controller went with its world
    subscription.Subscribe([&](const ThemePreset&) { calls += 10; });
    ThemeController::Instance()->SetCurrentTheme(DefaultTheme());
    // 10 shows that the new callback ran once and the old one not at all: 11 would mean both ran,
    // 0 that the second Subscribe did not reach the second world's controller.
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
