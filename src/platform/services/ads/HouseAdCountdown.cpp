/*
 * Derives the seconds left from the clock at each call, keeping just the length and the start
 * time.
 */
#include "platform/services/ads/HouseAdCountdown.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/services/ads/HouseAdView.h"

namespace Engine {

HouseAdCountdown HouseAdCountdown::Start(const Clock& clock, double length, HouseAdView& view) {
    view.SetRemainingSeconds(length);
    return {length, clock.UnscaledTime()};
}

double HouseAdCountdown::Watched(const Clock& clock) const {
    return clock.UnscaledTime() - shownAt;
}

bool HouseAdCountdown::ShowTimeLeft(const Clock& clock, HouseAdView& view) const {
    // Of 15 seconds, 4 watched leave 11; 16 watched give 0, not -1.
    const double remaining = std::max(0.0, length - Watched(clock));
    view.SetRemainingSeconds(remaining);
    return remaining <= 0;
}

}  // namespace Engine
