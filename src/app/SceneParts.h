#pragma once
#include <string>

#include "platform/Object.h"
#include "platform/World.h"

// Pieces every scene of the game is built from.
namespace App::SceneParts {

// A canvas covering the screen, drawn above the canvases of lower sorting order.
Engine::Object* AddCanvas(Engine::World& world, const char* name, int sortingOrder);
// The part of the screen free of notches, where the game and the popups are laid out.
Engine::Object& AddSafeArea(Engine::Object& canvas);
// A canvas at the back holding the game's background picture.
Engine::Object* AddBackdrop(Engine::World& world);
// A popup canvas with the scene's popup controller on its safe area.
void AddPopupLayer(Engine::World& world);
// A canvas above the popups with the scene's pool of flying icons, so an icon leaving a closing
// popup shows over it on its way to the board's goal.
void AddFlyingIconLayer(Engine::World& world);

}  // namespace App::SceneParts
