#pragma once
#include <iosfwd>
#include <string>

namespace App {

// One line of a simulation's progress: a bar, the games done, drops a second and the time left,
// "[########------------]  60/150 games  8432 drops/s  1m 20s left".
std::string ProgressLine(int gamesDone, int games, double dropsPerSecond, double secondsLeft);

// The progress of a long simulation, redrawn in place on one line of a terminal. Silent when the
// stream is not a terminal, so piped output (`--json`) stays clean, and for the first second, so
// a short run prints nothing but its result.
class SimulationProgress {
public:
    static constexpr double kQuietSeconds = 1;
    static constexpr double kRedrawSeconds = 0.1;

    SimulationProgress(int games, std::ostream& out, bool isTerminal);
    ~SimulationProgress();
    SimulationProgress(const SimulationProgress&) = delete;
    SimulationProgress& operator=(const SimulationProgress&) = delete;

    // After each game: the games and drops so far, `elapsedSeconds` since the run began.
    void GameDone(int gamesDone, long drops, double elapsedSeconds);
    // Takes the line away again, so the result starts on a clean line.
    void Finish();

private:
    int games_;
    std::ostream& out_;
    bool isTerminal_;
    bool drawn_ = false;
    double lastDrawn_ = 0;
};

}  // namespace App
