#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {
class Object;
namespace UI {
class Image;
}
}  // namespace Engine

// A flying icon. Positions are anchored positions of `offsetTransform` in the tween
// container's space.
class TweenObject : public Engine::Component {
public:
    void Init(Engine::Vec2 position, const std::string& sprite);
    // Jumps to the target and runs CompleteAction.
    virtual void MoveToPosition(Engine::Vec2 target);

    Engine::Vec2 Position() const;
    // Where the last MoveToPosition sends the icon.
    Engine::Vec2 Target() const { return target_; }

    // Wired by the template.
    Engine::Object* offsetTransform = nullptr;
    Engine::UI::Image* iconImage = nullptr;

    Engine::Vec2 startPosition{};
    float tweenDuration = 0;
    std::function<void()> CompleteAction;

protected:
    void SetPosition(Engine::Vec2 position);
    void Complete();

    Engine::Vec2 target_{};
};
