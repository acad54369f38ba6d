/*
 * Launches a quest icon from the flying-icon pool towards a row of the in-game collect display and
 * hands that row to the caller's callback on arrival. The landing point is fixed at launch, while
 * the row itself is fetched again when the icon lands.
 */
#include "screens/goals/CollectIconFlight.h"

#include "platform/Object.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/CollectQuestElement.h"
#include "screens/hud/TweenObjectController.h"
#include "screens/ingame/InGameController.h"

namespace CollectIconFlight {

bool ToInGameRow(Engine::Vec2 fromWorld, const std::string& sprite, int questIndex,
                 std::function<void(CollectQuestElement&)> onLand) {
    CollectGoalDisplay* display =
        InGameController::IsLive() ? InGameController::Instance()->collectGoalDisplay : nullptr;
    if (!display || !TweenObjectController::IsLive())
        return false;
    // The row is looked up when the icon lands: the display may have changed its rows by then.
    auto landed = [display, alive = display->Token(), questIndex, onLand = std::move(onLand)] {
        // The callback holds the display as a raw pointer, so the token must be tested before that
        // pointer is used.
        if (alive.expired() || !onLand)
            return;
        if (CollectQuestElement* row = display->GetCollectQuestElement(questIndex))
            onLand(*row);
    };
    return TweenObjectController::Instance()->SendSling(
        fromWorld, display->GetCollectQuestIconPositionFrom(questIndex), sprite, kPullPower,
        kDuration, std::move(landed));
}

}  // namespace CollectIconFlight
