#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// Popup_Question: a question over the screen with a confirm and a cancel button.
Engine::Template MakeQuestionPopupTemplate();
