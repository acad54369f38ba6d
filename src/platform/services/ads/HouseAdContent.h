#pragma once
#include <string>

namespace Engine {

// What a house ad shows. By default our own ad for the adventure mode, drawn from the game's
// bricks; a creative from an ad server brings its picture (a sprite of the shared library) and
// the name of the app it promotes.
struct HouseAdContent {
    // How often our own ad says a new pack comes ("every 2 weeks"), set once the game knows its
    // pack periods; empty until then, and the ad names no period at all.
    static void SetPackCadence(std::string cadence);
    static std::string OwnBody();
    static std::string OwnBannerLine();

    std::string headline = "ViredOdeza Adventure";
    std::string body = OwnBody();
    // The banner's line of text, where it has no picture.
    std::string bannerLine = OwnBannerLine();
    // Empty: the game's bricks (full screen) or the line of text (banner).
    std::string pictureSprite;
};

}  // namespace Engine
