/*
 * Turns a boot step into a name for the log and a width for the progress bar. Steps count from 1,
 * and ShowStep sizes the bar through FillWidth.
 */
#include "screens/boot/BootSplash.h"

#include <algorithm>
#include <array>

#include "platform/Object.h"

namespace {

constexpr std::array<const char*, 16> kStepNames = {
    "Setting up the screen",
    "Starting the clock",
    "Tuning the sound",
    "Calling the ad network",
    "Loading ads",
    "Opening notifications",
    "Reaching cloud messaging",
    "Connecting analytics",
    "Starting the analytics service",
    "Waiting for analytics",
    "Asking for the push token",
    "Starting the play timer",
    "Choosing classic mode",
    "Finding your place",
    "Almost there",
    "Opening the game",
};

}  // namespace

const char* BootSplash::StepNameOf(int step) {
    if (step < 1 || step > static_cast<int>(kStepNames.size()))
        return "";
    return kStepNames[static_cast<std::size_t>(step - 1)];
}

float BootSplash::FillWidth(float fraction, float trackWidth, float height) {
    // On a track 400 wide and 20 high, half way gives 20 + 380 * 0.5 = 210; the clamp keeps a
    // fraction above 1 inside the track.
    return height + (trackWidth - height) * std::clamp(fraction, 0.0f, 1.0f);
}

void BootSplash::ShowStep(int step, int stepCount) {
    if (!progressFill || stepCount <= 0)
        return;
    const float fraction = static_cast<float>(step) / static_cast<float>(stepCount);
    // Hidden at step 0, where FillWidth would still leave a pill as wide as it is high.
    progressFill->SetActive(fraction > 0);
    Engine::Vec2& size = progressFill->Rect().sizeDelta;
    size.x = FillWidth(fraction, trackWidth, size.y);
}
