/*
 * Builds small object trees and checks what the canvases make of them: the order of draw commands,
 * their alpha, rectangles and transforms, and which object a pointer position hits. For the order
 * tests an image gets a number hidden in its red channel, and the finished draw list is turned
 * back into these numbers. Drawing and raycasting are tested with the same kinds of trees, because
 * the object hit first should be the one drawn last at that point. Positions are in a space whose
 * middle is (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestKit.h"

namespace {

using Engine::Object;
using namespace Engine::UI;

// The colour of each command names the object it came from (red channel = id / 100).
Image& Tagged(Object& parent, const std::string& name, int id, Engine::Vec2 size = {100, 100},
              Engine::Vec2 at = {}) {
    Object& box = UiTestKit::Box(parent, name, size, at);
    auto* image = box.GetComponent<Image>();
    // Id 3 becomes red 0.03. DrawnIds multiplies it back, so ids must stay between 0 and 100 to
    // fit a normal channel value.
    image->SetColor({static_cast<float>(id) / 100.0f, 0, 0, 1});
    return *image;
}

std::vector<int> DrawnIds(Engine::World& world) {
    Canvases canvases;
    DrawList list;
    canvases.BuildDrawList(world, Screen::Viewport(), list);
    std::vector<int> ids;
    for (const DrawCommand& command : list.Commands())
        ids.push_back(static_cast<int>(command.color.r * 100 + 0.5f));
    return ids;
}

class DrawOrderTest : public ::testing::Test {
protected:
    // Declared before the world, so it is in place before the world is made and outlives it.
    UiTestKit::ScreenScope scope;
    Engine::World world;
};

TEST_F(DrawOrderTest, DrawsDepthFirstInHierarchyOrderSkippingWhatIsHidden) {
    Object& root = UiTestKit::Layer(world, "Root");
    Image& a = Tagged(root, "A", 1);
    Tagged(*a.GetObject(), "A1", 2);
    Image& hidden = Tagged(*a.GetObject(), "A2", 3);
    Tagged(*hidden.GetObject(), "A2a", 4);
    Tagged(root, "B", 5);
    Image& disabled = Tagged(root, "C", 6);
    // Switching off the object hides its whole subtree, so 3 and 4 both go. The next line disables
    // just an image component, which removes 6.
    hidden.GetObject()->SetActive(false);
    disabled.SetEnabled(false);
    EXPECT_EQ(DrawnIds(world), (std::vector<int>{1, 2, 5}));
}

TEST_F(DrawOrderTest, SortedLayersDrawByOrderAndKeepTheirSubtreeTogether) {
    Object& back = UiTestKit::Layer(world, "Back", 0);
    Object& front =
        UiTestKit::Layer(world, "Front", -5);  // a lower order draws first, whatever its place
    Image& popup = Tagged(back, "Popup", 1);
    // Takes the popup out of its parent's place in the order and sorts it as a layer of its own,
    // children included.
    popup.GetObject()->Rect().overrideSorting = true;
    popup.GetObject()->Rect().sortingOrder = 10;
    Tagged(*popup.GetObject(), "PopupChild", 2);
    Tagged(back, "AfterPopup", 3);
    Tagged(front, "Low", 4);
    Object& same = UiTestKit::Layer(world, "Same", 0);
    Tagged(same, "SameOrderLater", 5);
    // Front at -5 gives 4. At order 0 come Back, now without its popup, with 3, and then Same,
    // created later, with 5. The popup at 10 follows with 1 and its child 2.
    EXPECT_EQ(DrawnIds(world), (std::vector<int>{4, 3, 5, 1, 2}));
}

TEST_F(DrawOrderTest, GroupAlphaMultipliesDownTheTreeAndZeroDrawsNothing) {
    Object& root = UiTestKit::Layer(world, "Root");
    Image& panel = Tagged(root, "Panel", 1);
    panel.GetObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image& inner = Tagged(*panel.GetObject(), "Inner", 2);
    inner.SetAlpha(0.8f);
    // The inner image ends at 0.8 x 0.5 x 0.5 = 0.2: its own alpha times both groups.
    inner.GetObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image& gone = Tagged(root, "Gone", 3);
    gone.GetObject()->AddComponent<CanvasGroup>()->SetAlpha(0);

    Canvases canvases;
    DrawList list;
    canvases.BuildDrawList(world, Screen::Viewport(), list);
    // Alpha 0 leaves no command at all, so two of the three images remain. This is fatal on
    // failure because the list is indexed next.
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_FLOAT_EQ(list.Commands()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.Commands()[1].color.a, 0.8f * 0.25f);
}

TEST_F(DrawOrderTest, RaycastFindsTheFrontMostTargetByDrawOrder) {
    Object& back = UiTestKit::Layer(world, "Back", 0);
    Object& front = UiTestKit::Layer(world, "Front", 1);
    // Around the middle, this one reaches 200 to each side, the next 100, and the sorted one
    // covers x from 100 to 200.
    Image& under = Tagged(back, "Under", 1, {400, 400});
    Image& over = Tagged(back, "Over", 2, {200, 200});
    Image& label = Tagged(*over.GetObject(), "Label", 3, {100, 100});
    // The label is drawn on top but is no target, so a hit falls to the image behind it.
    label.SetRaycastTarget(false);
    Image& sorted = Tagged(front, "SortedFront", 4, {100, 100}, {150, 0});
    Canvases canvases;
    const Engine::UI::CanvasViewport& view = Screen::Viewport();
    const Engine::Vec2 middle{540, 960};
    EXPECT_EQ(canvases.Raycast(world, view, middle), over.GetObject())
        << "a label lets the pointer through";
    // Over ends at 100, so this point lies on Under and on the sorted image; the higher layer
    // wins.
    EXPECT_EQ(canvases.Raycast(world, view, middle + Engine::Vec2{150, 0}), sorted.GetObject());
    // Only Under reaches this far to the side; 300 in the next check is outside all of them.
    EXPECT_EQ(canvases.Raycast(world, view, middle + Engine::Vec2{-150, 150}), under.GetObject());
    EXPECT_EQ(canvases.Raycast(world, view, middle + Engine::Vec2{300, 0}), nullptr);
    // The list runs from front to back and leaves out the label.
    EXPECT_EQ(canvases.RaycastAll(world, view, middle),
              (std::vector<Object*>{over.GetObject(), under.GetObject()}));

    // The group takes its object out of the raycast while it is still drawn, so the one behind is
    // hit.
    over.GetObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(canvases.Raycast(world, view, middle), under.GetObject());
}

TEST_F(DrawOrderTest, TextAndImagesCarryTheirRectangleAndTransform) {
    Object& root = UiTestKit::Layer(world, "Root");
    Object& box = UiTestKit::Box(root, "Box", {300, 100}, {100, 200});
    box.Rect().rotation = 90;
    auto* label = world.CreateObject("Label", &box)->AddComponent<Text>();
    // The sprite tag splits the text into two runs: "Hi " with sprite -1, meaning none, and an
    // empty text with sprite 3.
    label->SetText("Hi <sprite=3>");
    Canvases canvases;
    DrawList list;
    canvases.BuildDrawList(world, Screen::Viewport(), list);
    ASSERT_EQ(list.Size(), 2u);
    const DrawCommand& image = list.Commands()[0];
    EXPECT_EQ(image.kind, DrawCommand::Kind::Rect);
    // The rectangle is kept around the object's own centre and unrotated; place and rotation are
    // in the transform.
    EXPECT_EQ(image.rect, (Engine::Rect{-150, -50, 300, 100}));
    // Turned by 90 degrees, the corner (150, 50) becomes (-50, 150). Adding the box's place and
    // the screen's middle gives (590, 1310).
    const Engine::Vec2 corner = image.transform.Apply({150, 50});
    EXPECT_NEAR(corner.x, 540 + 100 - 50, 1e-3f);
    EXPECT_NEAR(corner.y, 960 + 200 + 150, 1e-3f);
    const DrawCommand& text = list.Commands()[1];
    EXPECT_EQ(text.kind, DrawCommand::Kind::Text);
    // Checked before the runs are read, as the command's text may be empty of content for other
    // kinds.
    ASSERT_TRUE(text.text);
    EXPECT_EQ(text.text->runs, (std::vector<TextRun>{{"Hi ", -1}, {"", 3}}));
}

}  // namespace
