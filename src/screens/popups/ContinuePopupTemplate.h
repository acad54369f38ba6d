#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// The revive offer: the countdown ring and the button that plays a rewarded ad, for
// Popup_Continue.
Engine::Template MakeContinuePopupTemplate();
