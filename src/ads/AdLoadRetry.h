#pragma once
#include <algorithm>

// How long a failed ad load waits before it is tried again: 2, 4, 8, 16, 32 seconds, then 64
// seconds for every further failure. `attempt` counts the failures in a row, the latest included.
constexpr double LoadRetryDelaySeconds(int attempt) {
    constexpr int kLongestStep = 6;
    return static_cast<double>(1 << std::clamp(attempt, 0, kLongestStep));
}
