/*
 * Builds the banner strip on a canvas of its own and keeps its width right while the window
 * changes. Create makes the objects once, with either a picture or a text plate as content, and
 * FitStrip then recomputes the width in each Update.
 */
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

    // Anchors and pivot share this edge, so with a zero offset the strip lies flush against the
    // bottom (0) or the top (1).
    const float edge = position == BannerPosition::BottomCenter ? 0.0f : 1.0f;
    Object* strip = AdViewParts::AddChild(*root, "Strip", {0.5f, edge}, {0.5f, edge}, {0.5f, edge},
                                          {}, {0, kHeight});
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
    auto* view = root->AddComponent<BannerAdView>();
    view->strip_ = strip;
    view->width_ = width;
    // Needs strip_ and width_ set; called here so the width is right before the first Update.
    view->FitStrip();
    return view;
}

void BannerAdView::Update() {
    FitStrip();
}

void BannerAdView::FitStrip() {
    const UI::CanvasViewport& viewport = UI::Screen::Viewport();
    // Pixels become canvas units by dividing by the scale: 1080 pixels at scale 2 are 540 units,
    // cut to 500 if the canvas is only that wide.
    strip_->Rect().sizeDelta.x = std::min(width_ / viewport.scaleFactor, viewport.CanvasWidth());
}

}  // namespace Engine
