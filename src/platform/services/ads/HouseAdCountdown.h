#pragma once

namespace Engine {

class Clock;
class HouseAdView;

// The run of a shown full-screen house ad: its length in seconds, counted in unscaled time (a
// paused game does not stop an ad) from the frame it was shown.
struct HouseAdCountdown {
    double length = 0;
    double shownAt = 0;

    // Starts the count on the clock's frame and shows the whole length on the view.
    static HouseAdCountdown Start(const Clock& clock, double length, HouseAdView& view);

    double Watched(const Clock& clock) const;
    // Shows the seconds left on the view; true once the ad has run its length.
    bool ShowTimeLeft(const Clock& clock, HouseAdView& view) const;
};

}  // namespace Engine
