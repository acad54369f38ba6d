/*
 * Connects a world to a renderer by installing two callbacks in it, one for input and one for
 * drawing. SetScreen updates the viewport that is shared with the current screen and used by each
 * draw, and Draw can skip a frame that matches the last rendered one.
 */
#include "platform/ui/Presentation.h"

#include "platform/ui/Screen.h"

namespace Engine::UI {

Presentation::Presentation(IRenderer& renderer, CanvasScaler scaler)
    : renderer_(renderer), scaler_(std::move(scaler)), viewport_(Screen::Viewport()) {}

Presentation::~Presentation() {
    // The world's stages capture this object, so they must be cleared before it goes.
    Detach();
}

void Presentation::Attach(World& world, std::function<void()> poll) {
    // Releases the former world first, which would otherwise keep calling in here.
    Detach();
    world_ = &world;
    Screen::SetViewport(viewport_);
    world.SetInputStage([this, poll = std::move(poll)] {
        if (poll)
            poll();
        events_.Process(*world_);
    });
    world.SetDrawStage([this] { Draw(*world_); });
}

void Presentation::Detach() {
    if (!world_)
        return;
    world_->SetInputStage({});
    world_->SetDrawStage({});
    world_ = nullptr;
}

void Presentation::SetScreen(float widthPoints, float heightPoints, float pixelRatio) {
    viewport_.screenWidth = widthPoints;
    viewport_.screenHeight = heightPoints;
    viewport_.pixelRatio = pixelRatio > 0 ? pixelRatio : 1;
    const float scale = scaler_ ? scaler_(widthPoints, heightPoints) : 1.0f;
    viewport_.scaleFactor = scale > 0 ? scale : 1.0f;
    Screen::SetViewport(viewport_);
}

void Presentation::Draw(World& world) {
    events_.GetCanvases().BuildDrawList(world, viewport_, drawList_);
    // The list is built even for a skipped frame, since comparing it is how a change is found.
    lastFrameRendered_ = !renderOnlyChanges_ || !rendered_ || viewport_ != renderedViewport_ ||
                         drawList_ != renderedList_;
    if (!lastFrameRendered_)
        return;
    renderer_.Render(drawList_, viewport_);
    if (renderOnlyChanges_) {
        // Copied into the kept list's own storage: its commands and strings are reused.
        renderedList_ = drawList_;
        renderedViewport_ = viewport_;
        rendered_ = true;
    }
}

}  // namespace Engine::UI
