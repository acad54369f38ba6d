#pragma once
#include <vector>

#include "platform/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/DrawOrder.h"

namespace Engine::UI {

// The user interface of a world as the screen shows it: the draw list of a frame and the
// element under a canvas point, both in the same drawing order.
class Canvases {
public:
    // Rebuilds `out` from the tree: every enabled graphic of every visible object, back to front.
    void BuildDrawList(World& world, const CanvasViewport& viewport, DrawList& out);

    // The front-most object with a raycast-target graphic under the canvas point whose groups
    // let raycasts through; nullptr when there is none.
    Object* Raycast(World& world, const CanvasViewport& viewport, Vec2 canvasPoint);
    // Every such object under the point, front to back.
    std::vector<Object*> RaycastAll(World& world, const CanvasViewport& viewport, Vec2 canvasPoint);

private:
    DrawOrderWalker walker_;
};

}  // namespace Engine::UI
