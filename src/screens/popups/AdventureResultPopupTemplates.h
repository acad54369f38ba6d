#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// The cleared level's result with the next level, for Popup_GameOver_Adventure_Success.
Engine::Template MakeGameOverSuccessPopupTemplate();
// The failed level's result with the goal reached so far, for Popup_GameOver_Adventure_Fail.
Engine::Template MakeGameOverFailPopupTemplate();
