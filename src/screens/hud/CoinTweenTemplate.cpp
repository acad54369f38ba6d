/*
 * Describes a flying icon as a template: a sling component on a stretched root, with an offset
 * child that carries a glow and the icon.
 */
#include "screens/hud/CoinTweenTemplate.h"

#include "platform/ui/Image.h"
#include "playkit/look/UiParts.h"
#include "screens/hud/SlingTweenObject.h"

namespace {

void Build(Engine::Object& root) {
    UiParts::Stretch(root);
    auto* sling = root.AddComponent<SlingTweenObject>();
    // Glow and icon are both children of this object, so they move together when it moves.
    Engine::Object& offset = UiParts::AddChild(root, "Offset", {96, 96});
    Engine::UI::Image& glow =
        UiParts::AddImage(offset, "Glow", "Effect_Glow", {170, 170}, {}, UiPalette::kWarmGlow);
    glow.SetBlend(Engine::UI::BlendMode::Additive);
    glow.SetRaycastTarget(false);
    Engine::UI::Image& icon =
        UiParts::AddImage(offset, "Icon", "Coin", {96, 96}, {}, UiPalette::kArt);
    icon.SetRaycastTarget(false);
    // Init can set another sprite, and one that isn't square keeps its shape inside the 96 by 96
    // box.
    icon.SetPreserveAspect(true);
    sling->offsetTransform = &offset;
    sling->iconImage = &icon;
}

}  // namespace

Engine::Template MakeCoinTweenTemplate() {
    return {"Sling Tween Object", Build};
}
