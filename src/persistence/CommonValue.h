/*
 * Collects the game's numbers as compile-time constants. Those starting with DEFAULT_ fill the
 * remote-default column of GameConfig::TuningFields, each beside its key from CommonText. The
 * initial values of the GameConfig fields are separate literals, so an edit here changes what
 * remote configuration falls back to and not what a new GameConfig starts with.
 */
#pragma once
#include <array>

// The fixed numbers of the game, among them the defaults handed to remote configuration. Rates
// are single precision, as the tuning fields they default.
struct CommonValue {
    static constexpr int LIFE_COMBO = 3;
    static constexpr int SCORE_SWIPE = 300;
    static constexpr int MAX_LEVEL_LOGIC = 4;
    static constexpr int MAX_BUDGET_SIZE = 7;
    static constexpr int MIN_EMPTY_THRESHOLD = 1;
    static constexpr int MAX_EMPTY_THRESHOLD = 3;
    static constexpr int WEIGHT_GENERATION_FIGURE_PRESET = 5;
    static constexpr int WEIGHT_GENERATION_FIGURE_RULE = 5;
    static constexpr float VOLUME_SFX = 1.0f;
    static constexpr float VOLUME_BGM = 0.5f;
    static constexpr int TIME_WAIT_CONTINUE = 5;
    static constexpr float DURATION_ANIMATION_SCORE = 1.0f;
    static constexpr int COUNT_BEEP_SOUND = 32;
    static constexpr float INTERVAL_TUTORIAL_DEMONSTRATION = 2.0f;
    static constexpr float MAX_TIMEOUT = 3.0f;
    // Keep the size and the list in step: with fewer than eight entries the rest would be filled
    // with zeros, repeating index 0.
    static constexpr std::array<int, 8> INDEXES_NORMAL_BLOCK = {0, 1, 2, 3, 4, 5, 6, 7};
    static constexpr int DEFAULT_THRESHOLD_ACTIVE_REWARD = 3;
    static constexpr int DEFAULT_THRESHOLD_ACTIVE_INTERSTITIAL = 6;
    static constexpr int DEFAULT_COUNT_AVAILABLE_REVIVE = 2;
    static constexpr int DEFAULT_INTERVAL_AVAILABLE_INTERSTITAL = 0;
    // The type matters as much as the value: the table stores defaults in a variant of int and
    // float, so 0.9f is registered as a float, while a plain 1 would be registered as an int.
    static constexpr float DEFAULT_THRESHOLD_RATE_SCORE_D = 0.9f;
    static constexpr float DEFAULT_THRESHOLD_RATE_SCORE_C = 0.8f;
    static constexpr float DEFAULT_THRESHOLD_RATE_WAVE_D = 0.9f;
    static constexpr float DEFAULT_THRESHOLD_RATE_WAVE_C = 0.8f;
    static constexpr int DEFAULT_THRESHOLD_SCORE_D = 2500;
    static constexpr int DEFAULT_THRESHOLD_SCORE_C = 2500;
    static constexpr int DEFAULT_THRESHOLD_WAVE_D = 30;
    static constexpr int DEFAULT_THRESHOLD_WAVE_C = 30;
    static constexpr float DEFAULT_RATE_CONTINUOUS_C = 0.85f;
    static constexpr int DEFAULT_MAX_COUNT_HIGH_SCORE_TRY = 5;
    static constexpr float DEFAULT_C_LEVEL_SCORE_RATE_OFFSET_STEP = 0.02f;
    static constexpr float DEFAULT_D_LEVEL_SCORE_RATE_OFFSET_STEP = 0.02f;
    static constexpr int DEFAULT_ADVENTURE_COUNT_AVAILABLE_REVIVE = 1;
    static constexpr float DEFAULT_ADVENTURE_THRESHOLD_RATE_QUEST_AVAILABLE_REVIVE = 0.6f;
    static constexpr int DEFAULT_ADVENTURE_THRESHOLD_LEVEL_AVAILABLE_REVIVE = 2;
    static constexpr int INDEX_QUEST_SCORE = 999;
};
