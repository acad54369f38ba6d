#pragma once
#include "platform/Object.h"

class PlayTopHUD;
class ScoreDisplay;
class BestScoreDisplay;
class ComboCounter;
class CoinCounter;

// What the in-game top bar is made of, for the scene set-up to reach.
struct PlayTopHudParts {
    PlayTopHUD* hud = nullptr;
    ScoreDisplay* score = nullptr;
    BestScoreDisplay* bestScore = nullptr;
    ComboCounter* combo = nullptr;
    CoinCounter* coins = nullptr;
};

// A top bar along the top edge of `parent` with the settings button in its right corner; the
// adventure's goal display sits in the middle of its own.
PlayTopHUD& BuildTopBar(Engine::Object& parent, const char* name);

// The adventure's top bar: the level's number in the left corner, the settings button in the
// right one.
PlayTopHUD& BuildAdventureTopBar(Engine::Object& parent);

// Builds the classic top bar along the top edge of `parent`: the best score with its crown, the
// coins, the settings button and the score under its caption; and, in the band between the board
// and the tray, the combo counter.
PlayTopHudParts BuildPlayTopHud(Engine::Object& parent);
