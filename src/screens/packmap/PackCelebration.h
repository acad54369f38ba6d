#pragma once

// The finished pack's celebration, asked for by the last level's result and played by the pack
// popup of the main scene that follows: the in-game scene's popups do not outlive the scene.
namespace PackCelebration {

void Request();
// True once after each Request.
bool Take();

}  // namespace PackCelebration
