#include "platform/services/ads/BannerAdView.h"

#include <algorithm>

#include "platform/World.h"
#include "platform/services/ads/AdViewParts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

namespace Engine {

BannerAdView* BannerAdView::Create(World& world, BannerPosition position, Color background,
                                   float width, const HouseAdContent& content) {
    Object* root = world.CreateObject(kObjectName);
    world.DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);

    const UI::CanvasViewport& viewport = UI::Screen::Viewport();
    const float stripWidth = std::min(width / viewport.scaleFactor, viewport.CanvasWidth());
    const float edge = position == BannerPosition::BottomCenter ? 0.0f : 1.0f;
    Object* strip = AdViewParts::AddChild(*root, "Strip", {0.5f, edge}, {0.5f, edge}, {0.5f, edge},
                                          {}, {stripWidth, kHeight});
    AdViewParts::AddPlainImage(*strip, background);
    Object* plate = AdViewParts::AddFill(*strip, "Content", 12);
    if (content.pictureSprite.empty()) {
        AdViewParts::AddPlainImage(*plate, {1.0f, 0.78f, 0.22f, 1}, 20);
        AdViewParts::AddLabel(*AdViewParts::AddFill(*plate, "Label", 8), content.bannerLine, 40,
                              {0.13f, 0.17f, 0.31f, 1}, true);
    } else {
        auto* picture = plate->AddComponent<UI::Image>();
        picture->SetSprite(content.pictureSprite);
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
    }
    return root->AddComponent<BannerAdView>();
}

}  // namespace Engine
