/*
 * Brings a driver from program start to a laid classic board, advancing frame by frame for at most
 * 60 frames.
 */
#include "GameStart.h"

#include <gtest/gtest.h>

namespace Scenario {

Engine::Json StartClassicGame(DriverProcess& driver) {
    Engine::Json state = driver.Send({{"cmd", "start"}});
    if (state.value("scene", "") != "Main Scene")
        return state;
    EXPECT_EQ(
        driver.Send({{"cmd", "press"}, {"button", "classicModePlayButton"}}).value("ok", false),
        true);
    constexpr int kMaxFrames = 60;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        state = driver.Send({{"cmd", "state"}});
        // Both conditions matter, since the scene's name alone does not show that the board is
        // there.
        if (state["scene"] == "In Game Scene" && !state["board"].is_null())
            return state;
        driver.Send({{"cmd", "advance"}, {"seconds", 1.0 / 60}});
    }
    ADD_FAILURE() << "the classic play button did not open a game: " << state.dump();
    return state;
}

}  // namespace Scenario
