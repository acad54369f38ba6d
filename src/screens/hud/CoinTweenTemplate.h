#pragma once
#include "platform/Scene.h"

// A flying collect icon (a coin by default; Init sets the sprite) for the sling tween pool.
Engine::Template MakeCoinTweenTemplate();
