/*
 * Flattens the loaded scenes into one back-to-front list of active objects, each with its layout
 * and group state. A depth-first visit appends objects to one array and records runs of neighbours
 * in the same layer as chunks; sorting the chunks and copying their ranges gives the final order.
 * The returned list is a member that the next walk overwrites.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>

#include "platform/ui/LayoutGroup.h"

namespace Engine::UI {

const std::vector<VisitedObject>& DrawOrderWalker::Walk(World& world,
                                                        const CanvasViewport& viewport) {
    visited_.clear();
    chunks_.clear();
    ordered_.clear();
    nextLayer_ = 0;
    const RectLayout canvas = CanvasLayout(viewport);
    for (const Scene* scene : world.LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            Object& root = *scene->Root(i);
            Visit(root, canvas, {}, {root.Rect().sortingOrder, nextLayer_++}, true, viewport);
        }
    }
    // A nested layer splits the one around it into chunks with equal keys, which the stable sort
    // keeps in visiting order. A root of order 0 with children A, B (overriding to 5) and C gives
    // chunks {root, A}, {B}, {C}, drawn as root, A, C, B.
    std::stable_sort(chunks_.begin(), chunks_.end(), [](const Chunk& a, const Chunk& b) {
        return a.key.order != b.key.order ? a.key.order < b.key.order
                                          : a.key.sequence < b.key.sequence;
    });
    ordered_.reserve(visited_.size());
    for (const Chunk& chunk : chunks_) {
        ordered_.insert(ordered_.end(), visited_.begin() + static_cast<std::ptrdiff_t>(chunk.begin),
                        visited_.begin() + static_cast<std::ptrdiff_t>(chunk.end));
    }
    return ordered_;
}

void DrawOrderWalker::Visit(Object& object, const RectLayout& parentLayout,
                            const CanvasGroup::State& inherited, LayerKey key, bool isRoot,
                            const CanvasViewport& viewport) {
    if (!object.ActiveSelf() || object.IsDestroying())
        return;
    // The key is a copy, so the new layer covers this object and its subtree while later siblings
    // keep the parent's key.
    if (!isRoot && object.Rect().overrideSorting)
        key = {object.Rect().sortingOrder, nextLayer_++};

    VisitedObject entry;
    entry.object = &object;
    entry.layout = isRoot ? RootLayout(object, viewport) : ChildLayout(parentLayout, object.Rect());
    entry.group = inherited;
    for (const auto& component : object.Components()) {
        // Most components are none of these: the role is read before anything else.
        if (component->HasUiRole(Component::kCanvasGroup) && component->IsActiveAndEnabled())
            entry.group = static_cast<const CanvasGroup&>(*component).Combine(entry.group);
        // Must run before the children are visited, since their layouts are computed from their
        // rectangles.
        if (component->HasUiRole(Component::kLayoutGroup) && component->IsActiveAndEnabled()) {
            if (auto* arranger = dynamic_cast<ILayoutGroup*>(component.get()))
                arranger->ArrangeChildren(entry.layout.local);
        }
    }

    if (chunks_.empty() || !(chunks_.back().key == key))
        chunks_.push_back({key, visited_.size(), visited_.size()});
    visited_.push_back(entry);
    chunks_.back().end = visited_.size();

    const RectLayout layout = entry.layout;
    const CanvasGroup::State group = entry.group;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Visit(*object.Child(i), layout, group, key, false, viewport);
    }
}

}  // namespace Engine::UI
