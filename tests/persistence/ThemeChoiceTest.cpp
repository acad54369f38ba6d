/*
 * Checks how a theme is put on, stored and brought back. Choose puts a theme on and stores its
 * name, Apply only puts it on, and ApplyStored puts on the theme whose name is stored, or the
 * default one. The tests therefore compare two things: the theme the controller holds and the name
 * in the preferences.
 */
#include "persistence/ThemeChoice.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/theme/ClearColoursTheme.h"
#include "core/theme/DefaultTheme.h"
#include "core/theme/ThemeController.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "support/TempDir.h"

namespace {

using Engine::PlayerPrefs;
using PuzzleGame::Gameplay::ClearColoursTheme;
using PuzzleGame::Gameplay::DefaultTheme;
using PuzzleGame::Gameplay::ThemeController;
namespace ThemeChoice = PuzzleGame::ThemeChoice;

class ThemeChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetEchoToStderr(false);
        ASSERT_TRUE(PlayerPrefs::Open(dir_.Path()));
    }
    void TearDown() override {
        // The store is closed here because the folder it lies in goes away with the fixture's
        // members, after TearDown.
        PlayerPrefs::Close();
        Engine::Debug::SetEchoToStderr(true);
    }

    // A new process on the same store: a new world, whose theme controller starts afresh.
    void Restart() {
        PlayerPrefs::Close();
        // The old world is destroyed before the new one is built; assigning alone would have both
        // alive for a moment.
        world_.reset();
        world_ = std::make_unique<Engine::World>();
        ASSERT_TRUE(PlayerPrefs::Open(dir_.Path()));
    }

    // Gives the address of the theme, so the tests compare identity with the shared theme objects
    // and not equal contents.
    static const PuzzleGame::Gameplay::ThemePreset* Current() {
        return &ThemeController::Instance()->CurrentTheme();
    }

    TestSupport::TempDir dir_;
    std::unique_ptr<Engine::World> world_ = std::make_unique<Engine::World>();
};

TEST_F(ThemeChoiceTest, AChosenThemeShowsAtOnceAndAgainAfterARestart) {
    ThemeChoice::ApplyStored();
    EXPECT_EQ(Current(), DefaultTheme().get());  // nothing stored yet

    ASSERT_TRUE(ThemeChoice::Choose("Clear colours"));
    EXPECT_EQ(Current(), ClearColoursTheme().get());
    EXPECT_EQ(ThemeChoice::CurrentName(), "Clear colours");

    Restart();
    // The stored name has no effect on a new world until ApplyStored is called.
    EXPECT_EQ(Current(), DefaultTheme().get());
    ThemeChoice::ApplyStored();
    EXPECT_EQ(Current(), ClearColoursTheme().get());
}

TEST_F(ThemeChoiceTest, ARunsOwnThemeIsNotStored) {
    ASSERT_TRUE(ThemeChoice::Choose("Default"));
    ASSERT_TRUE(ThemeChoice::Apply("Clear colours"));
    EXPECT_EQ(Current(), ClearColoursTheme().get());
    EXPECT_EQ(PlayerPrefs::GetString(ThemeChoice::kPreferenceKey), "Default");
}

TEST_F(ThemeChoiceTest, AnUnknownNameChangesNothing) {
    ASSERT_TRUE(ThemeChoice::Choose("Clear colours"));
    // The last name differs from a real one only in its capital letter, so names must match
    // exactly.
    for (const char* name : {"Neon", "", "clear colours"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ThemeChoice::Choose(name));
        EXPECT_FALSE(ThemeChoice::Apply(name));
        EXPECT_EQ(Current(), ClearColoursTheme().get());
        EXPECT_EQ(PlayerPrefs::GetString(ThemeChoice::kPreferenceKey), "Clear colours");
    }
}

TEST_F(ThemeChoiceTest, AStoredNameNoThemeHasGivesTheDefaultAndStaysStored) {
    // Puts on a theme other than the default, so that the default seen below must come from
    // ApplyStored.
    ASSERT_TRUE(ThemeChoice::Apply("Clear colours"));
    PlayerPrefs::SetString(ThemeChoice::kPreferenceKey, "Neon");
    ThemeChoice::ApplyStored();
    EXPECT_EQ(Current(), DefaultTheme().get());
    EXPECT_EQ(PlayerPrefs::GetString(ThemeChoice::kPreferenceKey), "Neon");
}

}  // namespace
