#pragma once
#include <string>
#include <string_view>

// The fixed texts of the game: scene names, praise texts, sound names, analytics event and
// parameter names, timer names, notification channel texts and remote-configuration keys.
struct CommonText {
    static constexpr const char* NAME_SCENE_IN_GAME = "In Game Scene";
    static constexpr const char* NAME_SCENE_MAIN = "Main Scene";
    static constexpr const char* NAME_COMBO_2 = "Good!";
    static constexpr const char* NAME_COMBO_3 = "Great!";
    static constexpr const char* NAME_COMBO_4 = "Excellent!";
    static constexpr const char* NAME_COMBO_5 = "Amazing!";
    static constexpr const char* NAME_COMBO_6 = "Fantastic!";
    static constexpr const char* NAME_BACKGROUND_MUSIC_1 = "BGM_1";
    static constexpr const char* NAME_SFX_DROP_BLOCK = "Drop Block";
    static constexpr const char* NAME_SFX_CRUSH_LINE = "Crush Line";
    static constexpr const char* NAME_SFX_START_GAME = "Start Game";
    static constexpr const char* NAME_SFX_CLEAR_BOARD = "Clear Board";
    static constexpr const char* NAME_SFX_ACHIEVE_HIGH_SCORE = "Achieve High Score";
    static constexpr const char* NAME_SFX_TIMER_TIC = "Timer Tic";
    static constexpr const char* NAME_SFX_BEEP = "Beep";
    static constexpr const char* NAME_SFX_RESULT = "Result";
    static constexpr const char* NAME_SFX_SELECT = "Select";
    static constexpr const char* NAME_SFX_REFUSE_DROP = "Refuse Drop";
    // A prefix rather than a whole name: it ends without a space or separator, so whatever is
    // appended has to bring its own.
    static constexpr const char* PREFIX_SFX_COMBO = "Combo";
    static constexpr const char* NAME_SFX_CLICK_BUTTON = "Click Button";
    // This text begins with the whole of ID_NOTIFICATION, "ztl_notification", so the two can be
    // told apart only by comparing them in full.
    static constexpr const char* NAME_CHANNEL = "ztl_notification_channel";
    static constexpr const char* DESCRIPTION_CHANNEL = "channel for ztl notification";
    static constexpr const char* ID_NOTIFICATION = "ztl_notification";
    // Analytics groups events by their exact text, so changing a value starts a new series and
    // leaves earlier data under the old one. The words are often in another order than in the
    // constant's name: NAME_EVENT_AD_CALL_REWARD is "REWARD_CALL".
    static constexpr const char* NAME_EVENT_BREAK_FIRST = "FIRST_BREAK";
    static constexpr const char* NAME_EVENT_AD_CALL_REWARD = "REWARD_CALL";
    static constexpr const char* NAME_EVENT_AD_CALL_INTERSTITIAL = "INTERSTITIAL_CALL";
    static constexpr const char* NAME_EVENT_AD_COMPLETE_REWARD = "REWARD_COMPLETE";
    static constexpr const char* NAME_EVENT_AD_COMPLETE_INTERSTITIAL = "INTERSTITIAL_COMPLETE";
    static constexpr const char* NAME_EVENT_AD_BANNER = "BANNER";
    static constexpr const char* NAME_EVENT_GAME_START = "START";
    static constexpr const char* NAME_EVENT_GAME_RESULT = "RESULT";
    static constexpr const char* NAME_EVENT_GAME_HIGHSCORE = "HIGH_SCORE";
    static constexpr const char* NAME_EVENT_GAME_ALLCLEAR = "ALL_CLEAR";
    // Just "REWARD", which is also the start of "REWARD_CALL", "REWARD_COMPLETE" and
    // "REWARD_CLICK"; a filter by prefix would mix all of them.
    static constexpr const char* NAME_EVENT_GAME_OPEN_REWARD_POPUP = "REWARD";
    static constexpr const char* NAME_EVENT_GAME_CLICK_REWARD = "REWARD_CLICK";
    // The same text as NAME_PARAM_TIME_PLAY: "playtime" serves both as an event name and as a
    // parameter name, so a search for the text finds two uses.
    static constexpr const char* NAME_EVENT_TIME_PLAY = "playtime";
    // This and the next carry only the kind of advertisement, while the upper-case events above
    // also carry the step, call or complete.
    static constexpr const char* NAME_EVENT_AD_INTERSTITIAL = "ads_interstitial";
    static constexpr const char* NAME_EVENT_AD_REWARD = "ads_reward";
    // Without a suffix this equals NAME_PARAM_SCORE, and it has no separator of its own: appending
    // 500 directly gives "score500".
    static constexpr const char* PREFIX_EVENT_SCORE = "score";
    // The level and pack events hold no number in their text; NAME_PARAM_PACK and NAME_PARAM_LEVEL
    // are the matching parameter names.
    static constexpr const char* NAME_EVENT_GAME_LEVEL_START = "LEVEL_START";
    static constexpr const char* NAME_EVENT_GAME_LEVEL_CLEAR = "LEVEL_CLEAR";
    static constexpr const char* NAME_EVENT_GAME_LEVEL_FAIL = "LEVEL_FAIL";
    static constexpr const char* NAME_EVENT_GAME_PACK_COMPLETE = "PACK_COMPLETE";
    // The adventure texts are the earlier ones plus "_ADVENTURE", as "REWARD_CLICK" and
    // "REWARD_CLICK_ADVENTURE". They are written out, not derived, so a change to one of a pair
    // has to be repeated in the other.
    static constexpr const char* NAME_EVENT_AD_ADVENTURE_CLICK_REWARD = "REWARD_CLICK_ADVENTURE";
    static constexpr const char* NAME_EVENT_AD_ADVENTURE_CALL_REWARD = "REWARD_CALL_ADVENTURE";
    static constexpr const char* NAME_EVENT_AD_ADVENTURE_COMPLETE_REWARD =
        "REWARD_COMPLETE_ADVENTURE";
    static constexpr const char* NAME_EVENT_AD_ADVENTURE_CALL_INTERSTITIAL =
        "INTERSTITIAL_CALL_ADVENTURE";
    static constexpr const char* NAME_EVENT_AD_ADVENTURE_COMPLETE_INTERSTITIAL =
        "INTERSTITIAL_COMPLETE_ADVENTURE";
    // Parameter names are lower case and often shorter than the constant's name: the best combo is
    // sent as "combo", the line count as "line".
    static constexpr const char* NAME_PARAM_DAY_CONNECTED = "connected_days";
    static constexpr const char* NAME_PARAM_WAVE = "wave";
    static constexpr const char* NAME_PARAM_HIGHSCORE = "highscore";
    // A key of its own beside "highscore", so one event can carry both without one value replacing
    // the other.
    static constexpr const char* NAME_PARAM_HIGHSCORE_NEW = "newhighscore";
    static constexpr const char* NAME_PARAM_SCORE = "score";
    static constexpr const char* NAME_PARAM_TIME_PLAY = "playtime";
    static constexpr const char* NAME_PARAM_COUNT_LINE = "line";
    static constexpr const char* NAME_PARAM_COUNT_CONTINUE = "continue";
    static constexpr const char* NAME_PARAM_CATEGORY = "category";
    static constexpr const char* NAME_PARAM_COUNT_PLAY = "playcount";
    static constexpr const char* NAME_PARAM_COUNT_SEQUENCE = "sequence";
    static constexpr const char* NAME_PARAM_COMBO_BEST = "combo";
    static constexpr const char* NAME_PARAM_PACK = "pack";
    static constexpr const char* NAME_PARAM_LEVEL = "level";
    static constexpr const char* NAME_PARAM_RATE_REMAIN = "remain";
    // These three are values for the "category" parameter, not parameter names.
    static constexpr const char* VALUE_PARAM_CATEGORY_FIRST = "first";
    static constexpr const char* VALUE_PARAM_CATEGORY_RESULT = "result";
    static constexpr const char* VALUE_PARAM_CATEGORY_REPLAY = "replay";
    // "PlayTime" differs from the event text "playtime" only in case, and "Play" is its beginning,
    // so timers have to be matched by exact text.
    static constexpr const char* NAME_TIMER_PLAYTIME = "PlayTime";
    static constexpr const char* NAME_TIMER_PLAY = "Play";
    static constexpr const char* NAME_TIMER_LOAD = "Load";
    // From here on the texts are remote-configuration keys. GameConfig registers a default under
    // each key and later reads the value back under the same one, so a changed text points both
    // steps at another remote entry.
    static constexpr const char* NAME_DEFAULT_THRESHOLD_ACTIVE_REWARD = "Threshold_Active_Reward";
    static constexpr const char* NAME_DEFAULT_THRESHOLD_ACTIVE_INTERSTITIAL =
        "Threshold_Active_Interstitial";
    static constexpr const char* NAME_DEFAULT_COUNT_AVAILABLE_REVIVE = "Count_Available_Revive";
    static constexpr const char* NAME_DEFAULT_INTERVAL_AVAILABLE_INTERSTITIAL =
        "Interval_Available_Interstitial";
    // The keys with "Rate" belong to float fields, and their counterparts without it, such as
    // "Threshold_Score_D", to int fields.
    static constexpr const char* NAME_DEFAULT_THRESHOLD_RATE_SCORE_D = "Threshold_Rate_Score_D";
    static constexpr const char* NAME_DEFAULT_THRESHOLD_RATE_SCORE_C = "Threshold_Rate_Score_C";
    static constexpr const char* NAME_DEFAULT_THRESHOLD_RATE_WAVE_D = "Threshold_Rate_Wave_D";
    static constexpr const char* NAME_DEFAULT_THRESHOLD_RATE_WAVE_C = "Threshold_Rate_Wave_C";
    static constexpr const char* NAME_DEFAULT_THRESHOLD_SCORE_D = "Threshold_Score_D";
    static constexpr const char* NAME_DEFAULT_THRESHOLD_SCORE_C = "Threshold_Score_C";
    static constexpr const char* NAME_DEFAULT_THRESHOLD_WAVE_D = "Threshold_Wave_D";
    static constexpr const char* NAME_DEFAULT_THRESHOLD_WAVE_C = "Threshold_Wave_C";
    static constexpr const char* NAME_DEFAULT_RATE_CONTINUOUS_C = "Rate_Continuous_C";
    static constexpr const char* NAME_DEFAULT_MAX_COUNT_HIGH_SCORE_TRY = "Max_Count_High_Score_Try";
    // The text reverses the order of the constant's name and puts the level letter last, so search
    // by value when matching it with the remote side.
    static constexpr const char* NAME_DEFAULT_C_LEVEL_SCORE_RATE_OFFSET_STEP =
        "Step_Offset_Score_Rate_C";
    static constexpr const char* NAME_DEFAULT_D_LEVEL_SCORE_RATE_OFFSET_STEP =
        "Step_Offset_Score_Rate_D";
    static constexpr const char* NAME_DEFAULT_ADVENTURE_COUNT_AVAILABLE_REVIVE =
        "Count_Available_Revive_Adventure";
    static constexpr const char* NAME_DEFAULT_ADVENTURE_THRESHOLD_RATE_QUEST_AVAILABLE_REVIVE =
        "Threshold_Rate_Quest_Available_Revive";
    // TuningFields ties this key to _adventureAdvertisementAvailableLevelThreshold, a field whose
    // name speaks of advertisement where the key speaks of revive.
    static constexpr const char* NAME_DEFAULT_ADVENTURE_THRESHOLD_LEVEL_AVAILABLE_REVIVE =
        "Threshold_Level_Available_Revive";

    // The attribution service's token for an event name. The game has no attribution tokens,
    // so this is empty for every name and no event reaches the attribution service.
    static std::string GetAttributionTokenFrom(std::string_view eventName);
};
