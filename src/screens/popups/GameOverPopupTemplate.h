#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// The classic result with the score and the best score, for Popup_GameOver.
Engine::Template MakeGameOverPopupTemplate();
// The classic result of a new best score, crowned, for Popup_GameOver_Best.
Engine::Template MakeBestScorePopupTemplate();
