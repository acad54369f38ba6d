#pragma once
#include <vector>

#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"

namespace Engine::UI {

// An active object as the tree is drawn: its layout and its inherited group state.
struct VisitedObject {
    Object* object = nullptr;
    RectLayout layout;
    CanvasGroup::State group;
};

// Walks every active object of the loaded scenes in drawing order, back to front. Each root and
// each object that overrides sorting starts a layer; layers draw by sorting order (lower first),
// layers of equal order in hierarchy order, and within a layer objects draw depth-first in
// hierarchy order. Layout groups arrange their children on the way.
class DrawOrderWalker {
public:
    const std::vector<VisitedObject>& Walk(World& world, const CanvasViewport& viewport);

private:
    struct LayerKey {
        int order = 0;
        int sequence = 0;  // hierarchy order of the layer's first object
        bool operator==(const LayerKey&) const = default;
    };
    struct Chunk {
        LayerKey key;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    void Visit(Object& object, const RectLayout& parentLayout, const CanvasGroup::State& inherited,
               LayerKey key, bool isRoot, const CanvasViewport& viewport);

    std::vector<VisitedObject> visited_;
    std::vector<Chunk> chunks_;
    std::vector<VisitedObject> ordered_;
    int nextLayer_ = 0;
};

}  // namespace Engine::UI
