#pragma once
#include "platform/ui/DrawList.h"
#include "platform/ui/Geometry.h"

namespace Engine::UI {

// Draws a frame's draw list onto a screen.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(const DrawList& list, const CanvasViewport& viewport) = 0;
};

// Draws nothing: headless runs. Counts what it was given.
class NullRenderer : public IRenderer {
public:
    void Render(const DrawList& list, const CanvasViewport&) override {
        ++frames_;
        lastCommandCount_ = list.Size();
    }
    std::size_t Frames() const { return frames_; }
    std::size_t LastCommandCount() const { return lastCommandCount_; }

private:
    std::size_t frames_ = 0;
    std::size_t lastCommandCount_ = 0;
};

}  // namespace Engine::UI
