#pragma once
#include "platform/Math.h"

namespace Engine {
class Object;
}
class CollectGoalDisplay;
class ScoreGoalDisplay;

// The make of the two goal displays, shared by the in-game panel and the result popups.
namespace GoalDisplayLook {

inline constexpr Engine::Vec2 kScoreGoalSize{620, 150};
inline constexpr Engine::Vec2 kCollectRowSize{140, 170};

// A plate with the score over the target and the gauge under them.
ScoreGoalDisplay& AddScoreGoalDisplay(Engine::Object& parent, Engine::Vec2 position,
                                      bool manualControl);
// A strip of quest rows (icon, count or check mark), one row made; more are copied as needed.
CollectGoalDisplay& AddCollectGoalDisplay(Engine::Object& parent, Engine::Vec2 position,
                                          bool manualControl);

}  // namespace GoalDisplayLook
