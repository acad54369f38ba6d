#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// The live pack's picture and its next level, for Popup_Pack_Adventure.
Engine::Template MakePackAdventurePopupTemplate();
