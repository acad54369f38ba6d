#pragma once
#include "platform/Object.h"

class PlayTopHUD;
class ScoreDisplay;
class BestScoreDisplay;
class ComboCounter;

// What the in-game top bar is made of, for the scene set-up to reach.
struct PlayTopHudParts {
    PlayTopHUD* hud = nullptr;
    ScoreDisplay* score = nullptr;
    BestScoreDisplay* bestScore = nullptr;
    ComboCounter* combo = nullptr;
};

// Builds the top bar along the top edge of `parent`: the best score with its crown, the score,
// the settings button and, under the score, the combo counter.
PlayTopHudParts BuildPlayTopHud(Engine::Object& parent);
