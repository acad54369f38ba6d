/*
 * Ties one handler at a time to the theme controller: Subscribe drops the former one first, and
 * Reset can be repeated because it clears its state.
 */
#include "core/theme/ThemeSubscription.h"

namespace PuzzleGame::Gameplay {

void ThemeSubscription::Subscribe(std::function<void(const ThemePreset&)> handler) {
    Reset();
    controller_ = ThemeController::Instance();
    controllerToken_ = controller_->Token();
    handle_ = controller_->ThemeChanged.Add(std::move(handler));
}

void ThemeSubscription::Reset() {
    // The token is tested first because the pointer dangles once the controller is gone.
    if (controller_ && !controllerToken_.expired())
        controller_->ThemeChanged.Remove(handle_);
    controller_ = nullptr;
    controllerToken_.reset();
    handle_ = 0;
}

}  // namespace PuzzleGame::Gameplay
