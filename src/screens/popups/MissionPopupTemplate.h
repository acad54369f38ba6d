#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// The goal of a new adventure level, for Popup_Mission_Adventure.
Engine::Template MakeMissionPopupTemplate();
