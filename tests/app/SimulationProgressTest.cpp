/*
 * Checks the progress text of a run of simulated games, then the object that decides when to draw
 * it. A string stream takes the terminal's place, so exact bytes can be compared. Elapsed seconds
 * are passed in as arguments, so the timing rules are tested without waiting.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/SimulationProgress.h"

namespace App {
namespace {

TEST(SimulationProgress, TheLineShowsTheBarGamesDropsAndTimeLeft) {
    struct Case {
        int done, games;
        double dropsPerSecond, secondsLeft;
        const char* line;
    };
    // The bar has twenty cells: 60 of 150 games fills eight, 1 of 1000 fills none. 99.6 drops
    // round to 100, and 7325 seconds loses its last 5 to read 2h 2m.
    const Case cases[] = {
        {0, 150, 0, 0, "[--------------------]  0/150 games  0 drops/s  0s left"},
        {60, 150, 8432.4, 80, "[########------------]  60/150 games  8432 drops/s  1m 20s left"},
        {150, 150, 99.6, 0, "[####################]  150/150 games  100 drops/s  0s left"},
        {1, 1000, 12, 7325, "[--------------------]  1/1000 games  12 drops/s  2h 2m left"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressLine(c.done, c.games, c.dropsPerSecond, c.secondsLeft), c.line);
}

TEST(SimulationProgress, DrawsOnATerminalOnlyAfterTheFirstSecondAndClearsItsLine) {
    std::ostringstream terminal;
    {
        // The inner scope matters: leaving it destroys the object, which must then erase its line.
        SimulationProgress progress(4, terminal, true);
        progress.GameDone(1, 500, 0.5);
        EXPECT_EQ(terminal.str(), "") << "a short run stays silent";
        progress.GameDone(2, 2000, 2.0);
        EXPECT_EQ(terminal.str(),
                  "\r\033[K[##########----------]  2/4 games  1000 drops/s  2s left");
        progress.GameDone(3, 2100, 2.01);
        EXPECT_EQ(terminal.str().find("3/4"), std::string::npos)
            << "redrawn at most ten times a second";
        progress.GameDone(4, 4000, 2.02);
        EXPECT_NE(terminal.str().find("4/4 games"), std::string::npos)
            << "the last game always shows";
    }
    EXPECT_TRUE(terminal.str().ends_with("\r\033[K")) << "the line is taken away at the end";

    std::ostringstream piped;
    SimulationProgress quiet(4, piped, false);
    quiet.GameDone(2, 2000, 5.0);
    quiet.Finish();
    EXPECT_EQ(piped.str(), "");
}

}  // namespace
}  // namespace App
