#pragma once
#include <functional>
#include <memory>

#include "core/theme/ThemeController.h"

namespace PuzzleGame::Gameplay {

// A handler on the theme controller's ThemeChanged. It is removed when this goes away or is
// reset, from the controller it was added to and only while that controller still lives (the
// controller may go first when the world shuts down).
class ThemeSubscription {
public:
    ThemeSubscription() = default;
    ThemeSubscription(const ThemeSubscription&) = delete;
    ThemeSubscription& operator=(const ThemeSubscription&) = delete;
    ~ThemeSubscription() { Reset(); }

    void Subscribe(std::function<void(const ThemePreset&)> handler);
    void Reset();

private:
    ThemeController* controller_ = nullptr;
    std::weak_ptr<const void> controllerToken_;
    Engine::Event<const ThemePreset&>::Handle handle_ = 0;
};

}  // namespace PuzzleGame::Gameplay
