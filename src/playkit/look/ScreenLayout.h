#pragma once

// Bands of the in-game screen that several layers lay out against, in units of the 1080 x 1920
// reference canvas.
namespace ScreenLayout {

// The top bar's height, from the top of the safe area: score, best score, coins and settings
// live there, and nothing of play may cover it.
inline constexpr float kTopBarHeight = 300;

}  // namespace ScreenLayout
