#pragma once
#include <string>

// Every event of the game's catalogue, with its parameters in the catalogue's order. Events that
// carry "default" parameters start with "connected_days" (LogEventController::GetDefaultParams).
// Values: "highscore" the mode's top score, "score" the current score, "playtime" the seconds of
// the game's "PlayTime" timer, "wave" the waves dealt, "line" the lines removed, "playcount" the
// game tries, "pack"/"level" the adventure position, "remain" the outstanding quest share.
namespace GameEvents {

// "START": category "first", "result" or "replay" (CommonText VALUE_PARAM_CATEGORY_...).
void LogGameStart(int highScore, int playCount, const std::string& category);
// "RESULT" at the end of a classic game.
void LogGameResult(int highScore, int score, int playTime, int bestCombo, int removedLine,
                   int reviveCount, int waveCount);
// "HIGH_SCORE" when the score first passes a non-zero best score after the first game.
void LogHighScore(int oldTopScore, int newTopScore, int playCount);
// "ALL_CLEAR", with the score after the clear bonus.
void LogAllClear(int score, int waveCount);
// "FIRST_BREAK" to the server, and to the analytics service with "wave" as text.
void LogFirstBreak(int waveCount);

// Classic revive offer: "REWARD" when it opens, "REWARD_CLICK" on its button; "sequence" is
// reviveCount + 1.
void LogRewardPopupOpen(int highScore, int score, int reviveCount);
void LogRewardClick(int highScore, int score, int reviveCount);
// "REWARD_CALL" and "INTERSTITIAL_CALL": no parameters at all, not even "connected_days".
void LogRewardCall();
void LogInterstitialCall();
// "REWARD_COMPLETE", then the attribution event "ads_reward".
void LogRewardComplete(int highScore, int score, int playTime);
// "INTERSTITIAL_COMPLETE", then the attribution event "ads_interstitial".
void LogInterstitialComplete(int highScore, int score, int playTime);
// The attribution milestone "score <bracket>" for a new best score's bracket; nothing for a
// score without a bracket (bracket -1).
void LogScoreMilestone(int scoreBracket);

// Adventure.
void LogLevelStart(const std::string& pack, int level);
void LogLevelClear(int playTime, const std::string& pack, int level);
void LogLevelFail(int playTime, const std::string& pack, int level, float remain);
void LogPackComplete(const std::string& pack);
void LogAdventureRewardClick(const std::string& pack, int level, float remain, int reviveCount);
void LogAdventureRewardCall();
// "REWARD_COMPLETE_ADVENTURE": "continue" is the outstanding quest share, not a revive count.
void LogAdventureRewardComplete(float remainRate, int level, int playTime);
void LogAdventureInterstitialCall();
void LogAdventureInterstitialComplete(int playTime);

// "playtime", once a minute, without parameters.
void LogPlaytime();
// "TUTORIAL_<step>_START" / "TUTORIAL_<step>_END" (step = tutorial level + 1) to the server with
// the default parameters and to the analytics service without parameters.
void LogTutorialStart(int step);
void LogTutorialEnd(int step);
std::string TutorialStartEventName(int step);
std::string TutorialEndEventName(int step);

}  // namespace GameEvents
