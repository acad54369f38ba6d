/*
 * Picks the sprite name for a quest colour, using the theme's icon only if the shared sprite
 * library has art under that name.
 */
#include "screens/goals/QuestIcon.h"

#include "core/bricks/Brick.h"
#include "platform/art/DefaultArt.h"
#include "platform/art/SpriteLibrary.h"

std::string QuestIconSprite(int targetIndex) {
    const auto icon = PuzzleGame::Gameplay::Brick::CurrentTheme().GetIconSprite(targetIndex);
    if (icon && Engine::Art::SpriteLibrary::Shared().Has(icon->name))
        return icon->name;
    return Engine::Art::BrickSpriteName(targetIndex);
}
