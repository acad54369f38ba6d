/*
 * Draws a one-line progress bar with speed and time left, and wipes it at the end. GameDone
 * decides whether a redraw is due and formats the line through ProgressLine. The flag drawn_ tells
 * whether a line stands on the terminal, so Finish can be called directly and again by the
 * destructor without erasing anything twice.
 */
#include "app/SimulationProgress.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

namespace App {
namespace {

constexpr int kBarWidth = 20;

// Rounding comes first, so 59.6 reads "1m 0s" and not "60s". From an hour on the seconds are
// dropped: 3725 gives "1h 2m".
std::string DurationText(double seconds) {
    const long whole = std::lround(std::max(0.0, seconds));
    if (whole < 60)
        return std::to_string(whole) + "s";
    if (whole < 3600)
        return std::to_string(whole / 60) + "m " + std::to_string(whole % 60) + "s";
    return std::to_string(whole / 3600) + "h " + std::to_string(whole % 3600 / 60) + "m";
}

}  // namespace

std::string ProgressLine(int gamesDone, int games, double dropsPerSecond, double secondsLeft) {
    // Multiplies before dividing to keep the fraction: 60 of 150 games gives 20 * 60 / 150 = 8
    // marks. The clamp keeps both string lengths below from going negative.
    const long filled = games > 0 ? std::clamp(static_cast<long>(kBarWidth) * gamesDone / games, 0L,
                                               long{kBarWidth})
                                  : 0;
    std::ostringstream line;
    line << '[' << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), '-') << "]  " << gamesDone
         << '/' << games << " games  " << std::lround(dropsPerSecond) << " drops/s  "
         << DurationText(secondsLeft) << " left";
    return line.str();
}

SimulationProgress::SimulationProgress(int games, std::ostream& out, bool isTerminal)
    : games_(games), out_(out), isTerminal_(isTerminal) {}

SimulationProgress::~SimulationProgress() {
    Finish();
}

void SimulationProgress::GameDone(int gamesDone, long drops, double elapsedSeconds) {
    if (!isTerminal_ || elapsedSeconds < kQuietSeconds || gamesDone <= 0)
        return;
    // The last game is drawn even inside the redraw interval, so the bar can reach its end.
    if (drawn_ && elapsedSeconds - lastDrawn_ < kRedrawSeconds && gamesDone < games_)
        return;
    // Average time per game times the games left: 60 of 150 games in 30 seconds gives 0.5 * 90 =
    // 45 seconds.
    const double secondsLeft = elapsedSeconds / gamesDone * (games_ - gamesDone);
    // Carriage return and erase-line: the bar is redrawn where it stands.
    out_ << "\r\033[K" << ProgressLine(gamesDone, games_, drops / elapsedSeconds, secondsLeft)
         << std::flush;
    drawn_ = true;
    lastDrawn_ = elapsedSeconds;
}

void SimulationProgress::Finish() {
    if (!drawn_)
        return;
    out_ << "\r\033[K" << std::flush;
    drawn_ = false;
}

}  // namespace App
