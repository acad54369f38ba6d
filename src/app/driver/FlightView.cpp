/*
 * Reports the icons in flight and the goal rows they head for, as JSON in screen points. Flights
 * walks the pool of tween objects, and CollectRows walks the rows of the goal display; both put
 * their points through Point, so a flight's target can be compared with a row's "screen". Nothing
 * here changes the game.
 */
#include "app/driver/FlightView.h"

#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Screen.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/CollectQuestElement.h"
#include "screens/hud/TweenObject.h"
#include "screens/hud/TweenObjectController.h"
#include "screens/ingame/InGameController.h"

namespace App::FlightView {
namespace {

Engine::Json Point(Engine::Vec2 screen) {
    return Engine::Json::array({screen.x, screen.y});
}

}  // namespace

Engine::Json Flights() {
    Engine::Json flights = Engine::Json::array();
    if (!TweenObjectController::IsLive())
        return flights;
    const auto& icons = TweenObjectController::Instance()->SlingTweenObjects();
    // The index is reported as "icon", so skipped entries leave gaps: with only places 0 and 2 in
    // the air, the reply lists icons 0 and 2. A client can thus follow one icon from call to call.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto* icon = icons[i]->GetComponent<TweenObject>();
        if (!icons[i]->ActiveInHierarchy() || !icon || !icon->offsetTransform)
            continue;
        // Position and target are both relative to this transform, so both are converted through
        // it.
        const Engine::Object& offset = *icon->offsetTransform;
        flights.push_back(
            {{"icon", i},
             {"sprite", icon->iconImage ? icon->iconImage->Sprite() : std::string()},
             {"position", Point(Engine::RectGeometry::ScreenPointFor(offset, icon->Position()))},
             {"target", Point(Engine::RectGeometry::ScreenPointFor(offset, icon->Target()))}});
    }
    return flights;
}

Engine::Json CollectRows() {
    const CollectGoalDisplay* display =
        InGameController::IsLive() ? InGameController::Instance()->collectGoalDisplay : nullptr;
    // Null means the goal is not on show, which differs from an empty list: a shown goal with no
    // active rows.
    if (!display || !display->GetObject()->ActiveInHierarchy())
        return nullptr;
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    Engine::Json rows = Engine::Json::array();
    // Only the active rows are listed, and each index below that count must yield an element,
    // since it is dereferenced at once.
    for (int i = 0; i < display->ActivateCount(); ++i) {
        const CollectQuestElement& row = *display->GetCollectQuestElement(i);
        // The icon position is in canvas coordinates, so the viewport converts it to screen
        // points. A row without a collect effect reports false.
        rows.push_back({{"sprite", row.CurrentImageSprite()},
                        {"screen", Point(viewport.CanvasToScreen(
                                       display->GetCollectQuestIconPositionFrom(i)))},
                        {"effect", row.collectEffect && row.collectEffect->IsAlive()}});
    }
    return rows;
}

}  // namespace App::FlightView
