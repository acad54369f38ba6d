/*
 * Builds the layers that scenes share, stacked by sorting order: the backdrop at 0, popups at 100,
 * flying icons at 150. Each layer starts from AddCanvas; the popup and icon layers then put a safe
 * area inside the canvas and give it to their controller to work in.
 */
#include "app/SceneParts.h"

#include "framework/SafeArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/PopupController.h"
#include "screens/hud/CoinTweenTemplate.h"
#include "screens/hud/TweenObjectController.h"

namespace App::SceneParts {
namespace {

// These two orders decide what covers what: a canvas meant to lie under the popups needs an order
// below 100, and one between 100 and 150 would hide popups but not the icons.
constexpr int kPopupOrder = 100;
constexpr int kFlyingIconOrder = 150;
// The design's flights pull back in world units of a screen about 19 units tall; ours is 1920
// canvas units tall.
constexpr float kCanvasUnitsPerWorldUnit = 100;

}  // namespace

Engine::Object* AddCanvas(Engine::World& world, const char* name, int sortingOrder) {
    Engine::Object* canvas = world.CreateObject(name);
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->Rect().overrideSorting = true;
    canvas->Rect().sortingOrder = sortingOrder;
    return canvas;
}

// Returns the area, not the canvas, because content is held clear of the notches only when it is
// placed under the area.
Engine::Object& AddSafeArea(Engine::Object& canvas) {
    Engine::Object& area = UiParts::AddStretched(canvas, "Safe Area");
    area.AddComponent<Quillo::Util::SafeArea>();
    return area;
}

Engine::Object* AddBackdrop(Engine::World& world) {
    Engine::Object* backdrop = AddCanvas(world, "Background Canvas", 0);
    // Size and position stay at their defaults because Stretch then makes the picture fill the
    // canvas.
    Engine::UI::Image& background = UiParts::AddImage(*backdrop, "Background", "Background_Default",
                                                      {}, {}, UiPalette::kBackground);
    UiParts::Stretch(*background.GetObject());
    return backdrop;
}

void AddPopupLayer(Engine::World& world) {
    Engine::Object* popupCanvas = AddCanvas(world, "Popup Canvas", kPopupOrder);
    auto* popups = world.CreateObject("Popup Controller")->AddComponent<PopupController>();
    popups->SetPopupCanvasTransform(&AddSafeArea(*popupCanvas));
}

void AddFlyingIconLayer(Engine::World& world) {
    Engine::Object* canvas = AddCanvas(world, "Flying Icon Canvas", kFlyingIconOrder);
    Engine::Object& container = UiParts::AddStretched(AddSafeArea(*canvas), "Tween Container");
    auto* pool = container.AddComponent<TweenObjectController>();
    pool->tweenContainerTransform = &container;
    pool->slingTweenObjectTemplate = MakeCoinTweenTemplate();
    // 1920 canvas units over about 19 world units is roughly 101, rounded to 100, so a distance of
    // 2 world units comes to 200 canvas units.
    pool->worldUnit = kCanvasUnitsPerWorldUnit;
}

}  // namespace App::SceneParts
