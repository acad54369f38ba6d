/*
 * Samples a grid of pixels, fails at the first one that is not opaque, then judges the picture by
 * how many different colours the samples hold.
 */
#include "support/ScreenshotCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

::testing::AssertionResult ShowsADrawnScreen(const Engine::Art::Bitmap& shot) {
    constexpr int kStep = 7;
    constexpr long kFewestColours = 20;
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < shot.height; y += kStep) {
        for (int x = 0; x < shot.width; x += kStep) {
            const std::uint8_t* p = shot.At(x, y);
            if (p[3] != 255) {
                return ::testing::AssertionFailure()
                       << "see-through at " << x << ", " << y << " (alpha " << int{p[3]} << ")";
            }
            colours.push_back(p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    std::sort(colours.begin(), colours.end());
    // std::unique only drops equal neighbours, so the count is right only because the colours were
    // sorted first.
    const long distinct = std::unique(colours.begin(), colours.end()) - colours.begin();
    // Exactly 20 colours still fails and 21 passes; a bitmap of zero width or height gives 0 and
    // fails here.
    if (distinct <= kFewestColours) {
        return ::testing::AssertionFailure()
               << "only " << distinct << " colours: an empty screen, not the game";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
