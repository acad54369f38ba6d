/*
 * Builds a brick object from the template and sets its pivot, but only after checking that the
 * object really carries a NumberedBrick, since callers use the result unchecked.
 */
#include "core/bricks/BrickTemplate.h"

#include <stdexcept>

#include "platform/Object.h"
#include "platform/World.h"

namespace PuzzleGame::Gameplay {

NumberedBrick* BrickTemplate::Instantiate(Engine::Object* parent) const {
    Engine::Object* object = Engine::World::Current().Instantiate(prefab, parent);
    auto* brick = object->GetComponent<NumberedBrick>();
    if (!brick)
        throw std::logic_error("brick template '" + prefab.name + "' makes no numbered brick");
    object->Rect().pivot = pivot;
    return brick;
}

}  // namespace PuzzleGame::Gameplay
