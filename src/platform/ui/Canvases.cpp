/*
 * Turns the walker's back-to-front order of objects into a frame's draw list, and finds the
 * objects under a canvas point. Drawing reads that order forwards and hit tests read it backwards,
 * so what is drawn last is hit first. Each call walks the tree anew.
 */
#include "platform/ui/Canvases.h"

#include "platform/ui/Graphic.h"

namespace Engine::UI {
namespace {

// The component as a graphic, without a cast's cost for the many that are none.
const Graphic* AsGraphic(const Component& component) {
    // The static cast relies on this role being set only on components that derive from Graphic.
    return component.HasUiRole(Component::kGraphic) ? static_cast<const Graphic*>(&component)
                                                    : nullptr;
}

bool IsHit(const VisitedObject& entry, Vec2 canvasPoint) {
    // Alpha plays no part here: a group faded to 0 is not drawn but still catches the pointer
    // until it stops blocking raycasts.
    if (!entry.group.blocksRaycasts)
        return false;
    bool target = false;
    for (const auto& component : entry.object->Components()) {
        const Graphic* graphic = AsGraphic(*component);
        if (graphic && graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) {
            target = true;
            break;
        }
    }
    return target && entry.layout.Contains(canvasPoint);
}

}  // namespace

void Canvases::BuildDrawList(World& world, const CanvasViewport& viewport, DrawList& out) {
    out.Clear();
    for (const VisitedObject& entry : walker_.Walk(world, viewport)) {
        // Skips this object alone: a child whose group ignores parent groups has its own entry and
        // may still show.
        if (entry.group.alpha <= 0)
            continue;
        for (const auto& component : entry.object->Components()) {
            const Graphic* graphic = AsGraphic(*component);
            if (graphic && graphic->IsActiveAndEnabled())
                graphic->Populate(entry.layout, entry.group.alpha, out);
        }
    }
}

Object* Canvases::Raycast(World& world, const CanvasViewport& viewport, Vec2 canvasPoint) {
    const auto& order = walker_.Walk(world, viewport);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (IsHit(*it, canvasPoint))
            return it->object;
    }
    return nullptr;
}

std::vector<Object*> Canvases::RaycastAll(World& world, const CanvasViewport& viewport,
                                          Vec2 canvasPoint) {
    std::vector<Object*> hits;
    const auto& order = walker_.Walk(world, viewport);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (IsHit(*it, canvasPoint))
            hits.push_back(it->object);
    }
    return hits;
}

}  // namespace Engine::UI
