#pragma once
#include <functional>

#include "platform/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Renderer.h"

namespace Engine::UI {

// How much the reference canvas is scaled on a screen of the given size in points. The game
// passes its canvas formula; the presentation applies whatever it is given.
using CanvasScaler = std::function<float(float screenWidth, float screenHeight)>;

// What a screen shows of a world: it owns the world's input (an event system) and draws the
// world's tree through a renderer. Attached, it takes over the world's input and draw stages:
// every frame it first lets the screen queue its raw input, then delivers the queue, and at the
// frame's end draws. A window and an off-screen image both present through one of these; so can
// a test, with a renderer that draws nothing.
class Presentation {
public:
    Presentation(IRenderer& renderer, CanvasScaler scaler);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // `poll` queues the screen's raw input into Events(); it runs at the start of the input stage.
    void Attach(World& world, std::function<void()> poll = {});
    void Detach();
    World* AttachedWorld() const { return world_; }

    // The screen's size in points and its pixels per point; becomes the current screen.
    void SetScreen(float widthPoints, float heightPoints, float pixelRatio = 1);
    const CanvasViewport& Viewport() const { return viewport_; }

    // Injected pointer, key and text events go here (screen points, y down).
    EventSystem& Events() { return events_; }

    // Builds this frame's draw list and hands it to the renderer (the draw stage).
    void Draw(World& world);
    const DrawList& LastDrawList() const { return drawList_; }

    // A window keeps its last picture, so it need not draw a frame that shows the same: with
    // this on, a frame whose draw list and screen equal the last drawn one is not rendered.
    void SetRenderOnlyChanges(bool on) { renderOnlyChanges_ = on; }
    // The next frame is rendered whatever it shows: the screen lost its picture.
    void Invalidate() { rendered_ = false; }
    // Whether the last frame went to the renderer.
    bool LastFrameRendered() const { return lastFrameRendered_; }

private:
    IRenderer& renderer_;
    CanvasScaler scaler_;
    CanvasViewport viewport_;
    EventSystem events_;
    DrawList drawList_;
    DrawList renderedList_;  // what the renderer last drew, when only changes are rendered
    CanvasViewport renderedViewport_;
    bool renderOnlyChanges_ = false;
    bool rendered_ = false;  // renderedList_ and renderedViewport_ are on the screen
    bool lastFrameRendered_ = false;
    World* world_ = nullptr;
};

}  // namespace Engine::UI
