#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Geometry.h"

namespace Engine::UI {

// Which part of a frame's draw list a painter that keeps its pixels must paint again. The
// commands a frame shares with the frames before it, from the back, paint the same pixels, so
// the painter keeps what they left as a static layer and starts the next frame from it. The
// layer sits where the lists have agreed for a while, not where they agreed last: the one
// frame in which the drop preview changes would otherwise move it down, and every frame after
// would repaint the board.
class StaticLayer {
public:
    // Frames whose agreement the layer waits for before it moves up.
    static constexpr std::size_t kSettleFrames = 30;

    struct Plan {
        bool unchanged = false;  // the last frame again: nothing to paint
        bool restore = false;    // start from the layer, not from a cleared screen
        std::size_t from = 0;    // the first command to paint
        // Keep the layer just before this command (the list's size: after the last one).
        std::optional<std::size_t> keepAt;
    };

    // What to do for `list`, drawn with `clear` behind it on `viewport`.
    Plan Begin(const DrawList& list, const CanvasViewport& viewport, Color clear);
    // The frame was painted as planned. `sound` is false when the same commands may not paint
    // the same pixels again (a sprite was missing, and may turn up): the next frame is painted
    // whole.
    void End(const DrawList& list, bool sound);

private:
    std::vector<DrawCommand> last_;
    bool painted_ = false;
    CanvasViewport viewport_;
    Color clear_;
    std::optional<std::size_t> kept_;
    std::optional<std::size_t> planned_;
    std::deque<std::size_t> agreed_;  // the shared length of each recent frame with the one before
};

}  // namespace Engine::UI
