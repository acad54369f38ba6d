#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>

#include "crosspromotion/CrossPromotionTypes.h"

namespace App {

// What `viredodeza crosspromo show` is asked to do.
struct HouseAdShowRequest {
    std::string url, key, user;
    Quillo::CrossPromotion::AdType type = Quillo::CrossPromotion::AdType::Interstitial;
    int timeOut = 10;
    bool debug = false;
    double seconds = 1;  // on show before the screenshot
    std::filesystem::path screenshot;
};

// Loads one house ad through the desktop SDK, shows it without a window for the given seconds
// of the virtual clock and writes what is on screen as PNG. 0 shown, 1 the ad did not load or
// the picture could not be written.
int ShowHouseAd(const HouseAdShowRequest& request, std::ostream& out, std::ostream& err);

}  // namespace App
