#pragma once
#include <string>

namespace Engine {

// What a house ad shows. By default our own ad for the adventure mode, drawn from the game's
// bricks; a creative from an ad server brings its picture (a sprite of the shared library) and
// the name of the app it promotes.
struct HouseAdContent {
    std::string headline = "ViredOdeza Adventure";
    std::string body = "Hand-made levels and a new pack every week.";
    // The banner's line of text, where it has no picture.
    std::string bannerLine = "ViredOdeza: a new pack every 2 weeks";
    // Empty: the game's bricks (full screen) or the line of text (banner).
    std::string pictureSprite;
};

}  // namespace Engine
