#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// The cheer of a cleared adventure level, for Popup_Success.
Engine::Template MakeSuccessPopupTemplate();
