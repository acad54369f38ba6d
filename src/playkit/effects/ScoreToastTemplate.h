#pragma once
#include "platform/Scene.h"

// A score toast: "+score", and for combos the combo digits and the praise, popping up and
// drifting upwards; it frees itself for its pool when the animation ends. The code places the
// toast's root; the animation moves its "Body".
Engine::Template MakeScoreToastTemplate();
