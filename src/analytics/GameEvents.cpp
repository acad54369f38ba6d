/*
 * Turns moments of the game into named analytics events and passes them to LogEventController.
 * Apart from the score milestones, every event goes to the server, either with the default
 * parameters in front of its own or with none at all. A few are also sent to the analytics service
 * or to attribution, in a shorter form. Nothing is stored here, so each call stands alone and the
 * caller decides when and how often an event is logged.
 */
#include "analytics/GameEvents.h"

#include <initializer_list>

#include "analytics/LogEventController.h"
#include "persistence/CommonText.h"

namespace GameEvents {
namespace {

using Quillo::Analytics::EventParam;
using Quillo::Analytics::EventParams;
using T = CommonText;

// The default parameters followed by `extra`, to the server.
void LogWithDefaults(const std::string& eventName, std::initializer_list<EventParam> extra = {}) {
    // Works on a local list, so the extras of one event do not leak into the next. Nothing is
    // merged by name: an extra that shares a default's key would appear as a second entry after
    // it.
    EventParams params = LogEventController::GetDefaultParams();
    params.insert(params.end(), extra);
    LogEventController::LogEventToQuillo(eventName, params);
}

// Sends an empty list, without even the default parameters.
void LogWithoutParams(const char* eventName) {
    LogEventController::LogEventToQuillo(eventName, {});
}

// The server receives the default parameters, the analytics service just the name.
void LogTutorial(const std::string& eventName) {
    LogWithDefaults(eventName);
    LogEventController::LogEventToAnalyticsService(eventName, {});
}

}  // namespace

// The type of each argument decides its form: the two counts are sent as numbers and the category
// as text.
void LogGameStart(int highScore, int playCount, const std::string& category) {
    LogWithDefaults(T::NAME_EVENT_GAME_START, {{T::NAME_PARAM_HIGHSCORE, highScore},
                                               {T::NAME_PARAM_COUNT_PLAY, playCount},
                                               {T::NAME_PARAM_CATEGORY, category}});
}

// All seven arguments are ints, so the compiler does not notice two that are swapped; keep the
// order of the call and of the parameter list in step.
void LogGameResult(int highScore, int score, int playTime, int bestCombo, int removedLine,
                   int reviveCount, int waveCount) {
    LogWithDefaults(T::NAME_EVENT_GAME_RESULT, {{T::NAME_PARAM_HIGHSCORE, highScore},
                                                {T::NAME_PARAM_SCORE, score},
                                                {T::NAME_PARAM_TIME_PLAY, playTime},
                                                {T::NAME_PARAM_COMBO_BEST, bestCombo},
                                                {T::NAME_PARAM_COUNT_LINE, removedLine},
                                                {T::NAME_PARAM_COUNT_CONTINUE, reviveCount},
                                                {T::NAME_PARAM_WAVE, waveCount}});
}

// The plain high score parameter carries the old record here, and the new one has a name of its
// own.
void LogHighScore(int oldTopScore, int newTopScore, int playCount) {
    LogWithDefaults(T::NAME_EVENT_GAME_HIGHSCORE, {{T::NAME_PARAM_HIGHSCORE, oldTopScore},
                                                   {T::NAME_PARAM_HIGHSCORE_NEW, newTopScore},
                                                   {T::NAME_PARAM_COUNT_PLAY, playCount}});
}

void LogAllClear(int score, int waveCount) {
    LogWithDefaults(T::NAME_EVENT_GAME_ALLCLEAR,
                    {{T::NAME_PARAM_SCORE, score}, {T::NAME_PARAM_WAVE, waveCount}});
}

// The wave goes to the server as a number but to the analytics service as text: wave 3 is sent as
// 3 and as "3".
void LogFirstBreak(int waveCount) {
    LogWithDefaults(T::NAME_EVENT_BREAK_FIRST, {{T::NAME_PARAM_WAVE, waveCount}});
    LogEventController::LogEventToAnalyticsService(
        T::NAME_EVENT_BREAK_FIRST, {{T::NAME_PARAM_WAVE, std::to_string(waveCount)}});
}

// The sequence number counts from 1: with no revive used yet the popup is logged as 1, after two
// revives as 3.
void LogRewardPopupOpen(int highScore, int score, int reviveCount) {
    LogWithDefaults(T::NAME_EVENT_GAME_OPEN_REWARD_POPUP,
                    {{T::NAME_PARAM_HIGHSCORE, highScore},
                     {T::NAME_PARAM_SCORE, score},
                     {T::NAME_PARAM_COUNT_SEQUENCE, reviveCount + 1}});
}

// Uses the same numbering as the popup event, so with an unchanged reviveCount a click carries the
// number of the popup it belongs to.
void LogRewardClick(int highScore, int score, int reviveCount) {
    LogWithDefaults(T::NAME_EVENT_GAME_CLICK_REWARD,
                    {{T::NAME_PARAM_HIGHSCORE, highScore},
                     {T::NAME_PARAM_SCORE, score},
                     {T::NAME_PARAM_COUNT_SEQUENCE, reviveCount + 1}});
}

void LogRewardCall() {
    LogWithoutParams(T::NAME_EVENT_AD_CALL_REWARD);
}

void LogInterstitialCall() {
    LogWithoutParams(T::NAME_EVENT_AD_CALL_INTERSTITIAL);
}

// Logged twice under different names: in full to the server, then as a bare event to attribution.
void LogRewardComplete(int highScore, int score, int playTime) {
    LogWithDefaults(T::NAME_EVENT_AD_COMPLETE_REWARD, {{T::NAME_PARAM_HIGHSCORE, highScore},
                                                       {T::NAME_PARAM_SCORE, score},
                                                       {T::NAME_PARAM_TIME_PLAY, playTime}});
    LogEventController::LogEventToAttribution(T::NAME_EVENT_AD_REWARD);
}

// Follows the same two steps as the rewarded ad, with the interstitial's own names.
void LogInterstitialComplete(int highScore, int score, int playTime) {
    LogWithDefaults(T::NAME_EVENT_AD_COMPLETE_INTERSTITIAL, {{T::NAME_PARAM_HIGHSCORE, highScore},
                                                             {T::NAME_PARAM_SCORE, score},
                                                             {T::NAME_PARAM_TIME_PLAY, playTime}});
    LogEventController::LogEventToAttribution(T::NAME_EVENT_AD_INTERSTITIAL);
}

// Goes to attribution only, with the bracket as part of the name: bracket 5 gives the prefix, a
// space and "5". Negative brackets are dropped, while 0 is still logged.
void LogScoreMilestone(int scoreBracket) {
    if (scoreBracket < 0)
        return;
    LogEventController::LogEventToAttribution(std::string(T::PREFIX_EVENT_SCORE) + " " +
                                              std::to_string(scoreBracket));
}

// The pack is sent as text and the level as a number, so together they identify the level.
void LogLevelStart(const std::string& pack, int level) {
    LogWithDefaults(T::NAME_EVENT_GAME_LEVEL_START,
                    {{T::NAME_PARAM_PACK, pack}, {T::NAME_PARAM_LEVEL, level}});
}

void LogLevelClear(int playTime, const std::string& pack, int level) {
    LogWithDefaults(T::NAME_EVENT_GAME_LEVEL_CLEAR, {{T::NAME_PARAM_TIME_PLAY, playTime},
                                                     {T::NAME_PARAM_PACK, pack},
                                                     {T::NAME_PARAM_LEVEL, level}});
}

// The remaining rate is a float and is therefore rounded to six decimal places, so 0.35f arrives
// as 0.35.
void LogLevelFail(int playTime, const std::string& pack, int level, float remain) {
    LogWithDefaults(T::NAME_EVENT_GAME_LEVEL_FAIL, {{T::NAME_PARAM_TIME_PLAY, playTime},
                                                    {T::NAME_PARAM_PACK, pack},
                                                    {T::NAME_PARAM_LEVEL, level},
                                                    {T::NAME_PARAM_RATE_REMAIN, remain}});
}

void LogPackComplete(const std::string& pack) {
    LogWithDefaults(T::NAME_EVENT_GAME_PACK_COMPLETE, {{T::NAME_PARAM_PACK, pack}});
}

// Counts offers from 1 like the classic reward events, but describes the game by pack, level and
// remaining rate instead of scores.
void LogAdventureRewardClick(const std::string& pack, int level, float remain, int reviveCount) {
    LogWithDefaults(T::NAME_EVENT_AD_ADVENTURE_CLICK_REWARD,
                    {{T::NAME_PARAM_PACK, pack},
                     {T::NAME_PARAM_LEVEL, level},
                     {T::NAME_PARAM_RATE_REMAIN, remain},
                     {T::NAME_PARAM_COUNT_SEQUENCE, reviveCount + 1}});
}

void LogAdventureRewardCall() {
    LogWithoutParams(T::NAME_EVENT_AD_ADVENTURE_CALL_REWARD);
}

void LogAdventureRewardComplete(float remainRate, int level, int playTime) {
    LogWithDefaults(T::NAME_EVENT_AD_ADVENTURE_COMPLETE_REWARD,
                    {{T::NAME_PARAM_COUNT_CONTINUE, remainRate},
                     {T::NAME_PARAM_LEVEL, level},
                     {T::NAME_PARAM_TIME_PLAY, playTime}});
}

void LogAdventureInterstitialCall() {
    LogWithoutParams(T::NAME_EVENT_AD_ADVENTURE_CALL_INTERSTITIAL);
}

// Unlike the classic interstitial, this sends nothing to attribution.
void LogAdventureInterstitialComplete(int playTime) {
    LogWithDefaults(T::NAME_EVENT_AD_ADVENTURE_COMPLETE_INTERSTITIAL,
                    {{T::NAME_PARAM_TIME_PLAY, playTime}});
}

void LogPlaytime() {
    LogWithoutParams(T::NAME_EVENT_TIME_PLAY);
}

// Step 2 gives "TUTORIAL_2_START". The step is carried by the name alone, as no parameter repeats
// it.
std::string TutorialStartEventName(int step) {
    return "TUTORIAL_" + std::to_string(step) + "_START";
}

std::string TutorialEndEventName(int step) {
    return "TUTORIAL_" + std::to_string(step) + "_END";
}

// Takes its name from the public builder, so code that compares names through that builder stays
// in step with what is logged.
void LogTutorialStart(int step) {
    LogTutorial(TutorialStartEventName(step));
}

void LogTutorialEnd(int step) {
    LogTutorial(TutorialEndEventName(step));
}

}  // namespace GameEvents
