/*
 * Shows how far the boot has come by filling a bar and picking a caption from a fixed table;
 * either widget may be missing.
 */
#include "screens/boot/BootSplash.h"

#include <array>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr std::array<const char*, 16> kCaptions = {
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

const char* BootSplash::CaptionOf(int step) {
    // Steps count from 1 and the table from 0: step 1 reads entry 0, step 16 entry 15.
    if (step < 1 || step > static_cast<int>(kCaptions.size()))
        return "";
    return kCaptions[static_cast<std::size_t>(step - 1)];
}

void BootSplash::ShowStep(int step, int stepCount) {
    // Step 4 of 16 fills a quarter; a count of 0 leaves the bar alone instead of dividing by zero.
    if (progressBar && stepCount > 0)
        progressBar->SetFillAmount(static_cast<float>(step) / static_cast<float>(stepCount));
    if (stepText)
        stepText->SetText(CaptionOf(step));
}
