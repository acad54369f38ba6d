/*
 * Starts the game on a damaged store and on a full disk, and checks that the notice on screen
 * names the trouble and later disappears. Each trouble is put in place after the data directory is
 * chosen and before the game is built, so the game meets it from its start. A last test starts on
 * an empty directory and expects no notice.
 */
#include "app/StoreNotice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/GameProgram.h"
#include "persistence/CommonText.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

namespace {

// The band's text, wherever the notice sits; empty when none is shown.
std::string ShownNotice(Engine::World& world) {
    // The notice is looked for among the roots of every loaded scene, so the caller need not know
    // which scene carries it. One without a Text component is passed over.
    for (const Engine::Scene* scene : world.LoadedScenes()) {
        if (Engine::Object* notice = scene->FindRoot("Store Notice")) {
            if (auto* text = notice->GetComponentInChildren<Engine::UI::Text>())
                return text->GetText();
        }
    }
    return {};
}

struct StoreTrouble {
    const char* name;
    // Sets up the trouble in the data directory and returns what must stay alive for it to last. A
    // null pointer means that nothing needs holding, as with a damaged file, which stays on disk.
    std::function<std::shared_ptr<void>(const std::filesystem::path& data)> begin;
    // Only a part of the text shown: the test searches for it, so whatever follows "can't be
    // saved: " is left open.
    const char* notice;
};

const StoreTrouble kTroubles[] = {
    {"damaged store",
     [](const std::filesystem::path& data) {
         // The temporary stream closes at the end of this statement, so the whole file is written
         // before the game starts.
         std::ofstream(data / Engine::PlayerPrefs::kFileName) << std::string(8192, 'x');
         return std::shared_ptr<void>();
     },
     "Your saved data was damaged"},
    {"full disk",
     [](const std::filesystem::path&) { return std::make_shared<TestSupport::ScopedFullDisk>(); },
     "Progress can't be saved: "},
};

// Whether the game boots or opens a scene directly, the player's first screen says what
// happened to the saved data, and the game is playable.
TEST(StoreNotice, IsOnTheFirstScreenWhicheverWayTheGameStarts) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    for (const StoreTrouble& trouble : kTroubles) {
        for (const bool boots : {true, false}) {
            SCOPED_TRACE(std::string(trouble.name) + (boots ? ", booted" : ", scene opened"));
            TestSupport::TempDir data;
            Engine::Paths::SetPersistentData(data.Path());
            // Declared before the game so that it is destroyed after it: the trouble lasts through
            // Quit and the game's destruction, and the directory outlives both.
            const auto guard = trouble.begin(data.Path());
            App::GameProgram game(Engine::Clock::Source::Virtual);
            std::string error;
            if (boots) {
                ASSERT_TRUE(game.Start(error)) << error;
                ASSERT_TRUE(game.RunBoot(error)) << error;
                EXPECT_EQ(game.World().ActiveScene()->Name(), CommonText::NAME_SCENE_IN_GAME);
            } else {
                ASSERT_TRUE(game.StartScene(CommonText::NAME_SCENE_MAIN, GameMode::Classic, error))
                    << error;
            }
            game.World().RunFrames(2);
            EXPECT_NE(ShownNotice(game.World()).find(trouble.notice), std::string::npos)
                << '"' << ShownNotice(game.World()) << '"';
            // No input is given in this time, so the notice has to go without being dismissed.
            game.World().RunFor(11);
            EXPECT_EQ(ShownNotice(game.World()), "") << "the notice goes by itself";
            game.Quit();
        }
    }
    Engine::Debug::SetEchoToStderr(echo);
}

// A sound store has nothing to say.
TEST(StoreNotice, ASoundStoreShowsNone) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir data;
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(data.Path());
    App::GameProgram game(Engine::Clock::Source::Virtual);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    ASSERT_TRUE(game.RunBoot(error)) << error;
    EXPECT_EQ(App::StoreNoticeText(), "");
    EXPECT_EQ(ShownNotice(game.World()), "");
    Engine::Debug::SetEchoToStderr(echo);
}

}  // namespace
