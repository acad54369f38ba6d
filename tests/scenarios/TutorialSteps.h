#pragma once
#include "DriverProcess.h"

namespace Scenario {

// The tutorial's one figure waits in the middle tray slot.
inline constexpr int kTutorialSlot = 1;

// One tutorial step: where its figure's first brick goes so the drop completes the shown lines.
struct TutorialStep {
    int x;
    int y;
    int scoreAfter;
};
// Step 1: a horizontal bar closes the row gap; step 2: the vertical bar the column gap; step 3:
// the square fills the hole where the two crossed.
inline constexpr TutorialStep kTutorialSteps[] = {{3, 3, 3}, {2, 3, 6}, {3, 3, 10}};

// Starts the game and plays the three tutorial steps as a player would; fails the calling test
// when a step is not accepted. The classic game runs on its first wave afterwards.
void StartAndPlayTutorial(DriverProcess& driver);

// Drops a tray figure at the first cell, from the bottom left, where it fits; false when none
// fits anywhere.
bool DropFirstFit(DriverProcess& driver);

}  // namespace Scenario
