/*
 * Checks how rectangles are placed on a canvas whose y axis points up, and how points travel
 * between an element, the canvas and the screen, where y points down. Two tables drive
 * parameterised tests: one lays a single child in a fixed parent, the other lets a grid arrange
 * its cells and reads back where they went. Other tests build small object trees, setting the
 * viewport first because screen conversions depend on it. Results are compared with hand-worked
 * numbers or with a second way of computing the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/RectGeometry.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiTestKit.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vec2;
using namespace Engine::UI;

// Compares x and y separately with an absolute tolerance, so a wrong x does not hide a wrong y.
// Failures are reported at these lines rather than at the caller's, which is why the grid test
// adds a trace naming its case.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A parent 400 x 200 with its lower-left corner at (100, 50) on the canvas.
RectLayout Parent() {
    // The local rectangle is centred on the local origin, so the translation is also where its
    // middle goes: (300, 150), the point the centred cases are measured from.
    return {{-200, -100, 400, 200}, Affine2D::Translation({300, 150})};
}

// The text in `what` identifies the row in failure messages, since gtest merely numbers the cases.
// The expected bounds are axis-aligned with x and y at the lower-left corner, so a turned child is
// described by the box around it.
struct ChildCase {
    const char* what;
    RectTransform rect;
    Rect canvasBounds;
};

class ChildLayoutTest : public ::testing::TestWithParam<ChildCase> {};

TEST_P(ChildLayoutTest, PlacesTheRectangleFromAnchorsPivotPositionAndSize) {
    const ChildCase& c = GetParam();
    const Rect bounds = ChildLayout(Parent(), c.rect).CanvasBounds();
    EXPECT_NEAR(bounds.x, c.canvasBounds.x, 1e-3f) << c.what;
    EXPECT_NEAR(bounds.y, c.canvasBounds.y, 1e-3f) << c.what;
    EXPECT_NEAR(bounds.width, c.canvasBounds.width, 1e-3f) << c.what;
    EXPECT_NEAR(bounds.height, c.canvasBounds.height, 1e-3f) << c.what;
}

// Scale and rotation default to no change. Rotation is in degrees: the last row of the table
// passes 90 for a quarter turn.
RectTransform Make(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size,
                   Vec2 scale = {1, 1}, float rotation = 0) {
    RectTransform rect;
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    rect.scale = scale;
    rect.rotation = rotation;
    return rect;
}

// Size is the parent's extent between the anchors plus sizeDelta: stretched over 400 x 200 with
// (-20, -10) it is 380 x 190. The pivot lands on the anchor point plus anchoredPosition: for the
// top-left case (100, 250) + (10, -10) = (110, 240) is the child's upper-left corner, so its lower
// edge is at 240 - 30 = 210. Scale and rotation act about the pivot, so the quarter turn makes 100
// x 40 into 40 x 100 around (300, 150).
INSTANTIATE_TEST_SUITE_P(
    Cases, ChildLayoutTest,
    ::testing::Values(
        ChildCase{"centred",
                  Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40}),
                  {250, 130, 100, 40}},
        ChildCase{"moved from the centre",
                  Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, -10}, {100, 40}),
                  {270, 120, 100, 40}},
        ChildCase{"stretched, inset by a negative size",
                  Make({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -10}),
                  {110, 55, 380, 190}},
        ChildCase{"top-left corner, pivot at its own top-left",
                  Make({0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}),
                  {110, 210, 50, 30}},
        ChildCase{"a band along the bottom",
                  Make({0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 60}),
                  {100, 50, 400, 60}},
        ChildCase{"scaled about its pivot",
                  Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {100, 40}, {2, 0.5f}),
                  {300, 150, 200, 20}},
        ChildCase{"turned a quarter",
                  Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40}, {1, 1}, 90),
                  {280, 100, 40, 100}}));

TEST(Layout, ContainsFollowsTheTurnedRectangleNotItsBounds) {
    const RectLayout turned = ChildLayout(
        Parent(), Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 20}, {1, 1}, 45));
    // The bar reaches 100 along its length and 10 to either side. (60, 60) from the centre is
    // about 85 along the length, so inside; (60, -60) is as far out, but straight across. The
    // bounds reach about 78 each way, (100 + 10) x 0.707, so a check against them alone would
    // accept that last point.
    EXPECT_TRUE(turned.Contains({300, 150}));
    EXPECT_TRUE(turned.Contains({300 + 60, 150 + 60}));   // along the turned length
    EXPECT_FALSE(turned.Contains({300 + 60, 150 - 60}));  // inside the bounds, outside the bar
}

TEST(Layout, ScreenPointsMapThroughTheScaleFactorBothWays) {
    UiTestKit::ScreenScope scope;
    // A 540 x 960 window shows the 1080 x 1920 canvas at half size.
    Screen::SetViewport({540, 960, 0.5f, 2});
    Engine::World world;
    Engine::Object& root = *world.CreateObject("Root");
    root.AddComponent<Canvas>();
    Engine::Object& box = UiTestKit::Box(root, "Box", {200, 100}, {-100, 300});
    // On the canvas the box is centred at (540 - 100, 960 + 300) = (440, 1260). Screen y counts
    // down from the top, so it becomes (1920 - 1260) x 0.5 = 330, and x becomes 220.
    ExpectNear(ScreenCenterOf(box), {(540 - 100) * 0.5f, (960 - 300) * 0.5f});
    ExpectNear(ScreenPointToLocalPoint(box, {220, 330}), {0, 0});
    // Half scale doubles distances on the way back and the y axis flips: 50 right and 25 up on the
    // screen is (100, 50) in the box.
    ExpectNear(ScreenPointToLocalPoint(box, {220 + 50, 330 - 25}), {100, 50});
    ExpectNear(LocalPointToScreenPoint(box, {-100, 50}), {170, 305});
    ExpectNear(Screen::Viewport().CanvasToPixels({0, 1920}), {0, 0});
    // Pixels are finer than window units here: the canvas scale 0.5 times the viewport's last
    // value, 2, gives one pixel per canvas unit.
    ExpectNear(Screen::Viewport().CanvasToPixels({1080, 0}), {1080, 1920});
}

TEST(Layout, RectGeometryPutsAPivotOnAWorldPointUnderAnyParent) {
    UiTestKit::ScreenScope scope;
    Screen::SetViewport({540, 960, 0.5f, 1});
    Engine::World world;
    Engine::Object& root = *world.CreateObject("Root");
    root.AddComponent<Canvas>();
    Engine::Object& tray = UiTestKit::Box(root, "Tray", {600, 300}, {0, -600});
    // The parent's scale and quarter turn must be undone to find the anchored position. With an
    // upright, unscaled tray a missing inverse would go unnoticed.
    tray.Rect().scale = {0.5f, 0.5f};
    tray.Rect().rotation = 90;
    Engine::Object& figure = UiTestKit::Box(tray, "Figure", {100, 100});
    figure.Rect().anchorMin = figure.Rect().anchorMax = {0, 0};
    Engine::RectGeometry::SetWorldPosition(figure, {700, 900});
    ExpectNear(Engine::RectGeometry::WorldPosition(figure), {700, 900}, 1e-2f);
    // A screen point: the pivot lands under it.
    figure.Rect().anchoredPosition = Engine::RectGeometry::AnchoredPositionFor(figure, {100, 200});
    ExpectNear(ScreenCenterOf(figure), {100, 200}, 1e-2f);
    // Size is in the figure's own units, so the tray's half scale does not show in it.
    ExpectNear(Engine::RectGeometry::Size(figure), {100, 100});
}

TEST(Layout, UprightAndTurnedMapsAgreeWithTheRotationFormula) {
    // The upright case skips the trigonometry; it must give the very same map, down to the
    // sign of its zeros, as the formula at zero degrees.
    for (const float degrees : {0.0f, -0.0f, 90.0f, -30.0f}) {
        for (const Vec2 scale : {Vec2{1, 1}, Vec2{-2, 0.5f}, Vec2{0.5f, -3}}) {
            const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
            const Affine2D formula{std::cos(radians) * scale.x,
                                   std::sin(radians) * scale.x,
                                   -std::sin(radians) * scale.y,
                                   std::cos(radians) * scale.y,
                                   0,
                                   0};
            const Affine2D made = Affine2D::RotationScale(degrees, scale);
            const float got[] = {made.a, made.b, made.c, made.d};
            const float want[] = {formula.a, formula.b, formula.c, formula.d};
            for (int i = 0; i < 4; ++i) {
                EXPECT_FLOAT_EQ(got[i], want[i]) << degrees << " degrees, entry " << i;
                // True for -0.0f as well, so both zeros get the strict check. EXPECT_EQ alone
                // would not do, because -0 equals +0; the sign bit is compared separately. At 0
                // degrees with scale (1, 1), for instance, entry 2 is -sin(0) = -0, and at -0
                // degrees it is +0.
                if (degrees == 0) {
                    EXPECT_EQ(got[i], want[i]) << degrees << " degrees, entry " << i;
                    EXPECT_EQ(std::signbit(got[i]), std::signbit(want[i]))
                        << degrees << " degrees, entry " << i;
                }
            }
        }
    }
}

TEST(Layout, LocalRectOfIsTheRectangleOfTheFullLayout) {
    UiTestKit::ScreenScope scope;
    Screen::SetViewport({540, 960, 0.5f, 1});
    Engine::World world;
    Engine::Object& canvasRoot = *world.CreateObject("Canvas Root");
    canvasRoot.AddComponent<Canvas>();
    canvasRoot.Rect().sizeDelta = {10, 10};  // a canvas root covers the screen whatever it says
    Engine::Object& plainRoot = UiTestKit::Box(*world.CreateObject("Holder"), "Plain", {300, 200});
    // Detached from its holder, the box becomes a root without a canvas, so its own sizeDelta of
    // 300 x 200 has to supply the size.
    plainRoot.SetParent(nullptr);
    for (Engine::Object* top : {&canvasRoot, &plainRoot}) {
        Engine::Object& stretched = UiTestKit::Box(*top, "Stretched", {-40, 20}, {15, -5});
        // Separate anchors make the size depend on the parent: under the 300 x 200 root it is 0.8
        // x 300 - 40 = 200 by 0.4 x 200 + 20 = 100, under the 1080 x 1920 canvas 824 by 788. The
        // rotation and scale set below must not alter these local rectangles.
        stretched.Rect().anchorMin = {0.1f, 0.2f};
        stretched.Rect().anchorMax = {0.9f, 0.6f};
        stretched.Rect().pivot = {0.25f, 1};
        stretched.Rect().rotation = 30;
        stretched.Rect().scale = {2, 0.5f};
        Engine::Object& leaf = UiTestKit::Box(stretched, "Leaf", {50, 70}, {-3, 8});
        leaf.Rect().anchorMax = {1, 1};
        for (const Engine::Object* object : {top, &stretched, &leaf}) {
            const Rect full = LayoutOf(*object).local;
            const Rect local = LocalRectOf(*object, Screen::Viewport());
            // Compared for equality, without a tolerance: the short way must agree with the full
            // layout, not merely come close.
            EXPECT_EQ(local, full) << object->Name();
            ExpectNear(Engine::RectGeometry::Size(*object), {full.width, full.height});
        }
    }
}

struct GridCase {
    const char* what;
    GridLayout::Constraint constraint;
    int count;
    TextAnchor alignment;
    int children;
    Vec2 firstTopLeft;  // of the first child, in the grid's space (pivot at the centre)
    Vec2 lastTopLeft;
};

class GridLayoutTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayoutTest, ArrangesChildrenRowByRowFromTheTopLeft) {
    const GridCase& c = GetParam();
    Engine::World world;
    Engine::Object& grid = *world.CreateObject("Grid");
    grid.Rect().sizeDelta = {500, 400};
    auto* layout = grid.AddComponent<GridLayout>();
    layout->SetCellSize({100, 80});
    layout->SetSpacing({20, 10});
    layout->SetPadding({10, 10, 5, 5});
    layout->SetConstraint(c.constraint, c.count);
    layout->SetChildAlignment(c.alignment);
    std::vector<Engine::Object*> children;
    for (int i = 0; i < c.children; ++i)
        children.push_back(world.CreateObject("Cell", &grid));
    // No frame is run in this test, so the arrangement has to be asked for directly before the
    // positions are read.
    layout->Rebuild();
    // An empty transform puts the grid's own space in place of the canvas, so the bounds below
    // come out relative to the grid's pivot.
    const RectLayout gridSpace{LayoutOf(grid).local, {}};
    // Bounds start at the lower-left corner; adding the height gives the upper one that the table
    // lists.
    const auto topLeft = [&](Engine::Object* child) {
        const Rect local = ChildLayout(gridSpace, child->Rect()).CanvasBounds();
        return Vec2{local.x, local.y + local.height};
    };
    SCOPED_TRACE(c.what);
    ExpectNear(topLeft(children.front()), c.firstTopLeft);
    ExpectNear(topLeft(children.back()), c.lastTopLeft);
    EXPECT_EQ(children.front()->Rect().sizeDelta, (Vec2{100, 80})) << c.what;
}

// The grid is 500 x 400 around the origin: its top-left corner is (-250, 200).
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayoutTest,
    ::testing::Values(
        // Four 100-wide cells with 20 between fit in 480 of width: the fifth starts row two.
        GridCase{"flexible",
                 GridLayout::Constraint::Flexible,
                 1,
                 TextAnchor::UpperLeft,
                 5,
                 {-240, 195},
                 {-240, 105}},
        GridCase{"two fixed columns",
                 GridLayout::Constraint::FixedColumnCount,
                 2,
                 TextAnchor::UpperLeft,
                 3,
                 {-240, 195},
                 {-240, 105}},
        GridCase{"two fixed rows",
                 GridLayout::Constraint::FixedRowCount,
                 2,
                 TextAnchor::UpperLeft,
                 4,
                 {-240, 195},
                 {-120, 105}},
        // Two columns (220 wide) centred in the 480 left by the padding; two rows (170) in 390.
        GridCase{"centred",
                 GridLayout::Constraint::FixedColumnCount,
                 2,
                 TextAnchor::MiddleCenter,
                 4,
                 {-110, 85},
                 {10, -5}}));

}  // namespace
