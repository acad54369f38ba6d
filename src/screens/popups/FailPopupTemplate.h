#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// The notice that a game is lost ("no more space"), for Popup_Fail.
Engine::Template MakeFailPopupTemplate();
// The notice that no rewarded ad can be shown now, for Popup_AdFail.
Engine::Template MakeAdFailPopupTemplate();
