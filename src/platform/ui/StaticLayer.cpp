/*
 * Compares each draw list with the last one painted to decide what to skip, restore or paint
 * again. Begin makes the plan; End, called after painting with the same list, records it for the
 * next comparison, and planned_ carries the layer's position between them.
 */
#include "platform/ui/StaticLayer.h"

#include <algorithm>

namespace Engine::UI {

StaticLayer::Plan StaticLayer::Begin(const DrawList& list, const CanvasViewport& viewport,
                                     Color clear) {
    const std::vector<DrawCommand>& commands = list.Commands();
    if (!painted_ || viewport != viewport_ || clear != clear_) {
        last_.clear();
        kept_.reset();
        agreed_.clear();
        painted_ = false;
    }
    viewport_ = viewport;
    clear_ = clear;
    const std::size_t shared = static_cast<std::size_t>(
        std::mismatch(commands.begin(), commands.end(), last_.begin(), last_.end()).first -
        commands.begin());
    Plan plan;
    planned_.reset();
    if (painted_ && shared == commands.size() && shared == last_.size()) {
        plan.unchanged = true;
        return plan;
    }
    agreed_.push_back(shared);
    if (agreed_.size() > kSettleFrames)
        agreed_.pop_front();
    // The first frame after a reset shares 0 commands, and that 0 holds the minimum down until
    // kSettleFrames newer entries push it out.
    const std::size_t settled = *std::min_element(agreed_.begin(), agreed_.end());
    // A layer kept at 40 survives when 50 commands agree; when only 25 do, it holds outdated
    // pixels and is dropped.
    if (kept_ && *kept_ <= shared) {
        plan.restore = true;
        plan.from = *kept_;
        if (settled > *kept_)
            plan.keepAt = settled;
    } else {
        kept_.reset();
        // Nothing settled: a cleared screen is the layer, at no cost.
        if (settled > 0)
            plan.keepAt = settled;
    }
    planned_ = plan.keepAt;
    return plan;
}

void StaticLayer::End(const DrawList& list, bool sound) {
    // An unsound frame is painted whole again next time, and nothing of it is kept.
    painted_ = sound;
    last_ = list.Commands();
    if (planned_)
        kept_ = planned_;
}

}  // namespace Engine::UI
