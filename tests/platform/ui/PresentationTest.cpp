/*
 * Counts how many frames reach the renderer while a presentation is set to render only changes. A
 * test alters the scene, runs world frames and compares the NullRenderer's counter before and
 * after. The fixture's constructor builds the scene without running a frame, so the first picture
 * is still to be rendered when a test body starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestKit.h"

namespace {

using Engine::Object;
using namespace Engine::UI;

// A screen that keeps its picture: a frame goes to the renderer only when it shows something
// new, or when the screen lost what it showed.
class RenderOnlyChangesTest : public ::testing::Test {
protected:
    RenderOnlyChangesTest() {
        Object& root = UiTestKit::Layer(screen.world, "Root");
        image = UiTestKit::Box(root, "Box", {100, 100}).GetComponent<Image>();
        Object& label = *screen.world.CreateObject("Label", &root);
        text = label.AddComponent<Text>();
        text->SetText("12");
        screen.presentation.SetRenderOnlyChanges(true);
    }

    // How many of `frames` frames the renderer was given.
    std::size_t RenderedOf(int frames) {
        // The renderer's counter runs on for the life of the fixture, so a difference is taken
        // rather than the value itself.
        const std::size_t before = screen.renderer.Frames();
        for (int i = 0; i < frames; ++i)
            screen.world.RunFrame();
        return screen.renderer.Frames() - before;
    }

    UiTestKit::PresentedWorld screen;
    Image* image = nullptr;
    Text* text = nullptr;
};

TEST_F(RenderOnlyChangesTest, AStillPictureIsRenderedOnce) {
    EXPECT_EQ(RenderedOf(10), 1u);
    EXPECT_FALSE(screen.presentation.LastFrameRendered());
}

TEST_F(RenderOnlyChangesTest, EveryKindOfChangeIsRenderedOnceAndThenNoMore) {
    // The changes pile up on one scene, so their order matters: the colour and the move must come
    // before the box is hidden, while they can still alter the picture.
    const struct {
        std::string what;
        std::function<void()> change;
    } changes[] = {
        {"a colour",
         [&] {
             image->SetColor({0.5f, 0.2f, 0.1f, 1});
         }},
        {"a move",
         [&] {
             image->GetObject()->Rect().anchoredPosition = {3, 0};
         }},
        {"a text", [&] { text->SetText("13"); }},
        {"a hidden object", [&] { image->GetObject()->SetActive(false); }},
        {"the screen's size", [&] { screen.presentation.SetScreen(540, 960); }},
        {"a lost picture", [&] { screen.presentation.Invalidate(); }},
    };
    // Uses up the first picture, which is new in any case; otherwise the first change could pass
    // without having caused a frame.
    RenderedOf(1);
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(RenderedOf(1), 1u) << what;
        EXPECT_TRUE(screen.presentation.LastFrameRendered()) << what;
        EXPECT_EQ(RenderedOf(3), 0u) << "after " << what;
    }
}

TEST_F(RenderOnlyChangesTest, WithoutItEveryFrameIsRendered) {
    screen.presentation.SetRenderOnlyChanges(false);
    EXPECT_EQ(RenderedOf(4), 4u);
}

}  // namespace
