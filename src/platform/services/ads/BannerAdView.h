#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/services/ads/HouseAdContent.h"
#include "platform/services/ads/IAdMediationService.h"

namespace Engine {

class World;

// The desktop's banner: a strip along the bottom (or top) edge of the window carrying our own
// ad (a line of text, or a creative's picture), above the game and below full-screen ads.
class BannerAdView : public Component {
public:
    static constexpr const char* kObjectName = "BannerAd";
    static constexpr int kSortingOrder = 31000;
    static constexpr float kHeight = 168;  // canvas units

    // Builds the strip on a new object that survives scene loads. `width` is in screen pixels;
    // the strip never grows beyond the window.
    static BannerAdView* Create(World& world, BannerPosition position, Color background,
                                float width, const HouseAdContent& content = {});

protected:
    // The window's scale changes with its size: the strip keeps its width in pixels.
    void Update() override;

private:
    void FitStrip();

    Object* strip_ = nullptr;
    float width_ = 0;  // screen pixels
};

}  // namespace Engine
