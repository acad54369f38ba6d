#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"

class CollectQuestElement;

// The quest icons that fly to the in-game collect display: a sling of the scene's flying-icon
// pool that swings back, then lands on a quest's row.
namespace CollectIconFlight {

inline constexpr float kPullPower = 7.5f;
inline constexpr float kDuration = 0.75f;

// Flies `sprite` from `fromWorld` to row `questIndex` of the in-game collect display (to the
// display itself when it has no such row). When the icon lands it is back in the pool and
// `onLand` gets the row, unless the row has gone in the meantime. False, with nothing sent,
// without a display or a pool.
bool ToInGameRow(Engine::Vec2 fromWorld, const std::string& sprite, int questIndex,
                 std::function<void(CollectQuestElement&)> onLand = {});

}  // namespace CollectIconFlight
