// The off-screen painter keeps what did not change from frame to frame and paints only the rest.
// What it shows must be exactly what painting the same frame whole shows: every frame of a drag
// over the board, of a combo toast and of the settings popup is compared byte for byte with a
// fresh screen that draws the frame's list once, at a phone's two common sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "InGameProgram.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "support/WholeFramePainter.h"

namespace {

class StaticLayerScreenTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(program_.Open(Width(), Height(),
                                  AppTesting::InGameProgram::Start::AfterTheTutorial, error))
            << error;
        ASSERT_NE(program_.game, nullptr);
    }

    int Width() const { return GetParam(); }
    int Height() const { return GetParam() * 16 / 9; }
    Engine::UI::EventSystem& Input() { return program_.Screen().Events(); }

    // Runs `frames` frames, each after `step`, and compares every one with a whole painting.
    void CompareFrames(const std::string& what, int frames, const std::function<void(int)>& step) {
        for (int frame = 0; frame < frames; ++frame) {
            step(frame);
            program_.RunFrames(1);
            const Engine::UI::Presentation& shown = program_.Screen().GetPresentation();
            whole_.Render(shown.LastDrawList(), shown.Viewport());
            const Engine::Art::Bitmap kept = program_.Screen().Capture();
            const Engine::Art::Bitmap painted = wholePainter_.Capture();
            ASSERT_TRUE(kept.pixels == painted.pixels)
                << what << ", frame " << frame << ": the kept layer shows other pixels than a "
                << "painting of the whole frame";
        }
    }

    AppTesting::InGameProgram program_;
    TestSupport::WholeFramePainter wholePainter_{Width(), Height()};
    Engine::Sdl::DrawListRenderer whole_{wholePainter_, Engine::Art::SpriteLibrary::Shared()};
};

// A figure is picked up, swept over the board (the drop preview comes and goes), let go where
// it fits and the board settles; then the screen stands still.
TEST_P(StaticLayerScreenTest, ADragADropAndAStillBoardShowWhatAWholePaintingShows) {
    AppTesting::ClassicGame& game = *program_.game;
    std::size_t slot = 0;
    while (slot < game.figureControllers.size() && game.figureControllers[slot]->bricks.empty())
        ++slot;
    ASSERT_LT(slot, game.figureControllers.size());
    const Engine::Vec2 grip =
        Engine::UI::ScreenCenterOf(*game.figureControllers[slot]->GetObject());
    const Engine::Vec2 board = Engine::UI::ScreenCenterOf(*game.fieldTransform);
    const float reach = static_cast<float>(Width()) * 0.35f;
    const auto over = [&](int frame) {
        const float phase = static_cast<float>(frame) * 0.2f;
        return board + Engine::Vec2{std::sin(phase) * reach, std::cos(phase * 0.7f) * reach};
    };
    constexpr int kSweep = 60;
    Input().QueuePointerDown(Engine::UI::EventSystem::kMousePointer, grip);
    CompareFrames("the drag", kSweep, [&](int frame) {
        Input().QueuePointerMove(Engine::UI::EventSystem::kMousePointer, over(frame));
    });
    ASSERT_TRUE(game.figureControllers[slot]->IsHold()) << "every frame compared was of the drag";
    Input().QueuePointerUp(Engine::UI::EventSystem::kMousePointer, over(kSweep - 1));
    CompareFrames("the drop and the still board after it", 90, [](int) {});
}

TEST_P(StaticLayerScreenTest, AComboToastShowsWhatAWholePaintingShows) {
    program_.game->SetCombo(3);
    CompareFrames("the combo toast", 90, [](int) {});
}

TEST_P(StaticLayerScreenTest, TheSettingsPopupShowsWhatAWholePaintingShows) {
    Engine::Object* settings = program_.FindInScene("Settings");
    ASSERT_NE(settings, nullptr);
    const Engine::Vec2 at = Engine::UI::ScreenCenterOf(*settings);
    CompareFrames("the settings popup", 60, [&](int frame) {
        if (frame == 0)
            Input().QueuePointerDown(0, at);
        if (frame == 1)
            Input().QueuePointerUp(0, at);
    });
    const Engine::Object* popup = program_.FindInScene("Popup_Setting");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveInHierarchy()) << "the popup was opened";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, StaticLayerScreenTest, ::testing::Values(540, 1080),
                         [](const auto& info) { return std::to_string(info.param) + "wide"; });

}  // namespace
