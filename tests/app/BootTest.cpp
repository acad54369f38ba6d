/*
 * Boots the whole game program on a virtual clock and checks which scene it opens, the order of
 * its steps, and what happens when a service does not come up. Boot() builds a program, starts it
 * and runs the boot to its end, while two tests run the frames themselves to watch each one. The
 * data folder decides what kind of player is seen: FreshData() gives a new install, and a second
 * Boot() without it is a restart of the same one. Failures are caused by Block() or by the ad
 * network's settings, and are then read from the captured log and the boot time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "app/GameProgram.h"
#include "persistence/CommonText.h"
#include "persistence/LocalTime.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/ads/DesktopAdMediationService.h"
#include "platform/services/notifications/DesktopCloudMessagingService.h"
#include "platform/ui/Text.h"
#include "screens/boot/BootSplash.h"
#include "screens/boot/FirstLoadSceneController.h"
#include "support/TempDir.h"

namespace {

// A program on a data folder of its own, booted on the virtual clock as `play` boots.
class BootTest : public ::testing::Test {
public:
    // Puts a folder where the file should be, so it can be neither read nor written.
    void Block(const char* fileName) { std::filesystem::create_directory(*data_ / fileName); }

protected:
    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
        FreshData();
    }
    void TearDown() override {
        program_.reset();
        Engine::Debug::SetEchoToStderr(echo_);
    }

    // A new install: an empty data folder, and no program on the old one.
    void FreshData() {
        program_.reset();
        // The assignment destroys the previous folder, which is why the program that used it is
        // gone by now.
        data_ = std::make_unique<TestSupport::TempDir>();
        Engine::Paths::SetPersistentData(data_->Path());
    }

    // Boots a fresh program; `prepare` may set it up first. Returns the scene the boot opened
    // and, in `bootSeconds`, how long of real time the boot took.
    std::string Boot(const std::function<void(App::GameProgram&)>& prepare = {}) {
        // Without this reset the assignment below would build the new program while the old one is
        // still alive. The data folder is kept, so progress carries over.
        program_.reset();
        program_ = std::make_unique<App::GameProgram>(Engine::Clock::Source::Virtual);
        if (prepare)
            prepare(*program_);
        std::string error;
        EXPECT_TRUE(program_->Start(error)) << error;
        // Start() only opens the boot scene. The step is still 0 here and moves once frames run.
        EXPECT_EQ(program_->World().ActiveScene()->Name(), App::kBootSceneName);
        EXPECT_EQ(FirstLoadSceneController::CurrentStep(), 0)
            << "the boot starts with the first frame";
        EXPECT_TRUE(program_->RunBoot(error)) << error;
        // Time on the virtual clock, not time the test has taken. A boot that waits five seconds
        // here does not make the test wait.
        bootSeconds_ = program_->World().GetClock().UnscaledTime();
        return program_->World().ActiveScene()->Name();
    }

    bool echo_ = true;
    std::unique_ptr<TestSupport::TempDir> data_;
    Engine::LogCapture log_;
    std::unique_ptr<App::GameProgram> program_;
    double bootSeconds_ = 0;
};

TEST_F(BootTest, AFirstTimePlayerGoesStraightIntoAClassicGameAndEveryoneElseToTheMainScene) {
    EXPECT_EQ(Boot(), CommonText::NAME_SCENE_IN_GAME);
    EXPECT_EQ(GameConfig::CurrentGameMode(), GameMode::Classic);
    EXPECT_EQ(PuzzleGame::UserProgress::InitDateTicks(), PuzzleGame::LocalTime::TodayTicks());
    EXPECT_EQ(FirstLoadSceneController::CurrentStep(), FirstLoadSceneController::kStepCount);
    // The ads load in a second on the desktop; the rest of the boot is the splash's half second.
    EXPECT_LT(bootSeconds_, 2.0);
    EXPECT_FALSE(log_.Contains("did not come up"));
    program_->World().RunFor(1);  // the in-game scene clears the first-time flag as it starts

    // Same data folder as before, so the player is no longer new and lands in the main scene.
    EXPECT_EQ(Boot(), CommonText::NAME_SCENE_MAIN);
    EXPECT_EQ(GameConfig::CurrentGameMode(), GameMode::Classic);
}

TEST_F(BootTest, TheStepsRunInOrderAndFramesPassOnlyAtTheWaits) {
    std::vector<int> seen;
    program_ = std::make_unique<App::GameProgram>(Engine::Clock::Source::Virtual);
    std::string error;
    ASSERT_TRUE(program_->Start(error)) << error;
    while (!FirstLoadSceneController::IsFinished()) {
        program_->World().RunFrame();
        // Only changes are recorded, and only as seen after a frame. Steps that begin and end
        // within one frame leave no entry, so a step found in the list was still current when its
        // frame ended.
        if (seen.empty() || seen.back() != FirstLoadSceneController::CurrentStep())
            seen.push_back(FirstLoadSceneController::CurrentStep());
    }
    // Sorted means that the boot never went back to an earlier step.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), FirstLoadSceneController::kStepCount);
    // Ads, messaging, the analytics service and the splash's pause each take frames.
    for (const int wait : {5, 7, 10, 15})
        EXPECT_NE(std::find(seen.begin(), seen.end(), wait), seen.end()) << wait;
}

TEST_F(BootTest, TheSplashOnlySaysLoadingWhileTheLogNamesEveryStepInItsTurn) {
    program_ = std::make_unique<App::GameProgram>(Engine::Clock::Source::Virtual);
    std::string error;
    ASSERT_TRUE(program_->Start(error)) << error;
    std::set<std::string> shown;
    while (!FirstLoadSceneController::IsFinished()) {
        program_->World().RunFrame();
        // Gathered anew for each frame, because the loaded scenes and their texts may change
        // between frames. The set keeps copies of the strings, not the pointers.
        std::vector<Engine::UI::Text*> texts;
        for (const Engine::Scene* scene : program_->World().LoadedScenes()) {
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
                scene->Root(i)->GetComponentsInChildren(texts);
        }
        for (const Engine::UI::Text* text : texts)
            shown.insert(text->GetText());
    }
    EXPECT_TRUE(shown.contains(BootSplash::kLoadingLine));
    // Each search begins at the line found for the step before, so a step logged too early is not
    // found and the test fails.
    std::size_t searchFrom = 0;
    const std::vector<std::string> lines = log_.Texts();
    for (int step = 1; step <= FirstLoadSceneController::kStepCount; ++step) {
        const std::string name = BootSplash::StepNameOf(step);
        EXPECT_FALSE(shown.contains(name)) << "the splash shows the step name \"" << name << "\"";
        // The total is written out as 16 while the loop runs to kStepCount, so a change in the
        // number of steps must be made here too.
        const std::string line = "System: Boot step " + std::to_string(step) + " of 16: " + name;
        const auto found = std::find_if(
            lines.begin() + static_cast<std::ptrdiff_t>(searchFrom), lines.end(),
            [&](const std::string& logged) { return logged.find(line) != std::string::npos; });
        ASSERT_NE(found, lines.end()) << "no \"" << line << "\" after the step before";
        searchFrom = static_cast<std::size_t>(found - lines.begin());
    }
}

TEST_F(BootTest, EachUnboundedWaitEndsAfterFiveSecondsWithALineSayingWhatDidNotComeUp) {
    // The second lambda gets the fixture as a BootTest&. A test class derived from it cannot reach
    // protected members through such a reference, so Block() has to be public.
    const struct {
        const char* what;
        std::function<void(App::GameProgram&, BootTest&)> prepare;
        const char* line;
    } cases[] = {
        {"no ads fill",
         [](App::GameProgram& program, BootTest&) {
             std::string error;
             ASSERT_TRUE(program.AdNetwork().ApplySettings({{"rewardedFill", false}}, &error))
                 << error;
         },
         "Advertising (an interstitial and a rewarded ad) did not come up within 5 s"},
        {"messaging cannot keep its token",
         [](App::GameProgram&, BootTest& test) {
             // The folder now standing under the token's file name keeps the token from being
             // written.
             test.Block(Engine::DesktopCloudMessagingService::kTokenFileName);
         },
         "Cloud messaging did not come up within 5 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new install, since a second boot on the same data would open the main
        // scene. The log is cleared so that a line from the case before cannot satisfy this one.
        FreshData();
        log_.Clear();
        EXPECT_EQ(Boot([&](App::GameProgram& program) { c.prepare(program, *this); }),
                  CommonText::NAME_SCENE_IN_GAME);
        EXPECT_TRUE(log_.Contains(c.line));
        // One wait of five seconds plus a normal boot, which takes under two. Two waits running
        // out one after the other would take ten and fail the upper bound.
        EXPECT_GE(bootSeconds_, 5.0);
        EXPECT_LT(bootSeconds_, 7.0);
    }
}

TEST_F(BootTest, AnAnalyticsServiceThatNeverGetsReadyHoldsTheBootUntilTheLoadTimer) {
    // This wait has no five-second limit of its own. The load timer ends it, and the boot still
    // goes on to the game scene.
    Block(Engine::DesktopAnalyticsService::kFileName);
    EXPECT_EQ(Boot(), CommonText::NAME_SCENE_IN_GAME);
    EXPECT_TRUE(log_.Contains("System: Load Fail"));
    EXPECT_GE(bootSeconds_, FirstLoadSceneController::kLoadTimeoutSeconds);
    EXPECT_LT(bootSeconds_, FirstLoadSceneController::kLoadTimeoutSeconds + 1);
}

TEST_F(BootTest, ABootThatWentWellReportsNoLoadFailureWhenItsTimerRunsOut) {
    Boot();
    // The timer belongs to the boot, which is already over, so running its full length and one
    // second more from here passes the moment when it would fire.
    program_->World().RunFor(FirstLoadSceneController::kLoadTimeoutSeconds + 1);
    EXPECT_FALSE(log_.Contains("Load Fail"));
}

}  // namespace
