/*
 * Decides whether a game's figure-choice level rises to C or D. CheckLogicLevel tests D first and
 * falls through to C when D isn't earned. Each needs a score or wave threshold, then a combo in
 * the first stage or, later, closeness to both records. It works only on its arguments, so the
 * caller must apply the returned level and write the line.
 */
#include "spawning/LogicLevel.h"

#include <limits>

#include "platform/FloatText.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// Single-precision division with the results float arithmetic gives for a zero divisor:
// infinite, or not a number for 0 / 0 (which then fails every comparison).
float Ratio(int value, int divisor) {
    if (divisor != 0)
        return static_cast<float>(value) / static_cast<float>(divisor);
    if (value == 0)
        return std::numeric_limits<float>::quiet_NaN();
    return value > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
}

// Both ratios must reach their rates. A record of 0 is met by any positive value, while 0 / 0
// fails as not a number.
bool MeetsRecords(const LogicLevelProgress& p, float scoreRate, float waveRate) {
    return Ratio(p.score, p.topScore) >= scoreRate &&
           waveRate <= Ratio(p.waveCount, p.bestWaveCount);
}

LogicLevelDecision Raise(int level, std::string line) {
    return {level, std::move(line)};
}

}  // namespace

const char* LogicLevelLetter(int level) {
    static constexpr const char* kLetters[] = {"O", "A", "B", "C", "D"};
    // The range check comes before the lookup, so an unknown level never indexes the array.
    return level >= LevelO && level <= LevelD ? kLetters[level] : "?";
}

LogicLevelDecision CheckLogicLevel(const LogicLevelProgress& p, const DifficultyTuning& t) {
    const LogicLevelDecision unchanged{p.logicLevel, {}};
    if (p.score >= t.DLevelScoreThreshold || p.waveCount >= t.DLevelWaveThreshold) {
        if (p.isFirstStage) {
            if (p.logicLevel <= LevelC && p.bestCombo > 5) {
                return Raise(LevelD, "System: Set grade to 'D'");
            }
        } else if (p.logicLevel <= LevelC) {
            // Each counted try raises the bar: with the defaults, 3 tries give 0.9 + 0.02 * 3 =
            // 0.96, so a top score of 10000 asks for about 9600. The wave rate stays fixed.
            const float rate =
                t.DLevelScoreRateThreshold +
                t.DLevelScoreRateOffsetStep * static_cast<float>(p.highScoreTryCount);
            if (MeetsRecords(p, rate, t.DLevelWaveRateThreshold)) {
                return Raise(LevelD, "System: Set grade to 'D' on " + Engine::FloatText(rate));
            }
        }
    }
    if (p.score < t.CLevelScoreThreshold && p.waveCount < t.CLevelWaveThreshold)
        return unchanged;
    if (p.isFirstStage) {
        if (p.logicLevel > LevelC || p.bestCombo <= 3)
            return unchanged;
        return Raise(LevelC, "System: Set grade to 'C'");
    }
    // Level C passes here too, so it can get its own level back with a log line; D skips this and
    // stays D.
    if (p.logicLevel <= LevelC) {
        const float rate = t.CLevelScoreRateThreshold +
                           t.CLevelScoreRateOffsetStep * static_cast<float>(p.highScoreTryCount);
        if (MeetsRecords(p, rate, t.CLevelWaveRateThreshold)) {
            return Raise(LevelC, "System: Set grade to 'C' on " + Engine::FloatText(rate));
        }
    }
    return unchanged;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
