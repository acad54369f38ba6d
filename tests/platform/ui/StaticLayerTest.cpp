// The off-screen painter starts each frame from its static layer where the draw list allows:
// every frame must still show exactly what painting it whole shows. The scene mixes what the
// painter draws in different ways (upright sprites, a turned one, a radial fill, plain and
// translucent rectangles, text) and changes them at different places of the list, then stands
// still, then changes its very first element.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestKit.h"
#include "support/WholeFramePainter.h"

namespace {

namespace Controls = Engine::UI::Controls;
using Engine::UI::Image;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class StaticLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        screen_ = Engine::Sdl::OffscreenScreen::Create(
            kWidth, kHeight, [](float w, float) { return w / 1080; }, error);
        ASSERT_TRUE(screen_) << error;
        Controls::Fill(root_, "Background").AddComponent<Image>()->SetSprite("Background_Default");
        board_ = &Controls::Picture(root_, "Board", "UI_Board", {900, 900}, {0, 100});
        turned_ = &Controls::Picture(root_, "Shard", "Particle_Shard", {200, 200}, {-200, -500});
        ring_ = &Controls::Picture(root_, "Ring", "Brick_3", {300, 300}, {250, -500});
        ring_->SetType(Engine::UI::ImageType::Filled);
        ring_->SetFillMethod(Engine::UI::FillMethod::Radial360);
        label_ = &Controls::Label(root_, "Score", "0", 90, {400, 120}, {0, 800});
        veil_ =
            &Controls::Picture(root_, "Veil", "UI_Panel", {1080, 300}, {0, -800}, {0, 0, 0, 0.5f});
        screen_->Attach(world_);
    }

    // Runs `frames` frames, each after `step`, and compares every one with a whole painting.
    void CompareFrames(const std::string& what, int frames, const std::function<void(int)>& step) {
        for (int frame = 0; frame < frames; ++frame) {
            step(frame);
            world_.RunFrame();
            const Engine::UI::Presentation& shown = screen_->GetPresentation();
            whole_.Render(shown.LastDrawList(), shown.Viewport());
            ASSERT_TRUE(screen_->Capture().pixels == wholePainter_.Capture().pixels)
                << what << ", frame " << frame;
        }
    }

    Engine::LogCapture log_;  // a missing sprite would make every frame paint whole
    UiTestKit::ScreenScope scope_;
    Engine::World world_;
    Engine::Object& root_ = Controls::Screen(world_, "Root");
    std::unique_ptr<Engine::Sdl::OffscreenScreen> screen_;
    TestSupport::WholeFramePainter wholePainter_{kWidth, kHeight};
    Engine::Sdl::DrawListRenderer whole_{wholePainter_, Engine::Art::SpriteLibrary::Shared()};
    Image* board_ = nullptr;
    Image* turned_ = nullptr;
    Image* ring_ = nullptr;
    Engine::UI::Text* label_ = nullptr;
    Image* veil_ = nullptr;
};

TEST_F(StaticLayerTest, EveryFrameShowsWhatAWholePaintingShows) {
    const auto spin = [&](int frame) {
        turned_->GetObject()->Rect().rotation = static_cast<float>(frame) * 7;
        turned_->GetObject()->Rect().anchoredPosition = {-200.0f + frame * 9.0f, -500};
    };
    CompareFrames("a turning shard crossing the screen", 40, spin);
    CompareFrames("the ring filling", 40,
                  [&](int frame) { ring_->SetFillAmount(static_cast<float>(frame) / 40); });
    CompareFrames("the score counting", 20,
                  [&](int frame) { label_->SetText(std::to_string(frame * 13)); });
    CompareFrames("the veil fading over the rest", 20, [&](int frame) {
        veil_->SetColor({0, 0, 0, 0.5f + static_cast<float>(frame) / 50});
    });
    CompareFrames("the screen standing still", 60, [](int) {});
    CompareFrames("the board behind everything changing", 20, [&](int frame) {
        board_->SetColor({1, 1 - static_cast<float>(frame) / 40, 1, 1});
    });
    CompareFrames("the shard and the board at once", 40, [&](int frame) {
        spin(frame);
        board_->GetObject()->SetActive(frame % 7 != 3);
    });
    EXPECT_FALSE(log_.Contains("no sprite named")) << "every sprite drawn was found";
}

}  // namespace
