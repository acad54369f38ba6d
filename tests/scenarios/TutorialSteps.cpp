/*
 * Plays moves that other scenarios need as a starting point, by sending drop commands to the
 * driver and reading from each reply whether the drop was accepted.
 */
#include "TutorialSteps.h"

#include <gtest/gtest.h>

namespace Scenario {

void StartAndPlayTutorial(DriverProcess& driver) {
    ASSERT_EQ(driver.Send({{"cmd", "start"}}).value("ok", false), true);
    for (const TutorialStep& step : kTutorialSteps) {
        const Engine::Json reply =
            driver.Send({{"cmd", "drop"}, {"slot", kTutorialSlot}, {"x", step.x}, {"y", step.y}});
        ASSERT_EQ(reply.value("accepted", false), true) << reply.dump();
        // The cleared lines and the next step's board take their time to appear.
        driver.Send({{"cmd", "advance"}, {"seconds", 2}});
    }
}

// Each try is a real drop, so the search must end at the first accepted one. When nothing fits, 3
// * 8 * 8 = 192 commands are sent.
bool DropFirstFit(DriverProcess& driver) {
    for (int slot = 0; slot < 3; ++slot)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (driver.Send(
                        {{"cmd", "drop"}, {"slot", slot}, {"x", x}, {"y", y}})["accepted"] == true)
                    return true;
    return false;
}

}  // namespace Scenario
