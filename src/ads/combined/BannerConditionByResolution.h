#pragma once

namespace Quillo::Ads {

// Whether the screen is tall enough for a banner: height / width above the ratio.
class BannerConditionByResolution {
public:
    void SetCondition(float aspectRatio) { _aspectRatio = aspectRatio; }
    bool CanShowBanner() const;

private:
    float _aspectRatio = 1.5f;
};

// Where a medium rectangle goes on screen.
struct AdMRECData {
    float X = 0;
    float Y = 0;
};

}  // namespace Quillo::Ads
