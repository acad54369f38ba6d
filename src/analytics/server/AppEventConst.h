/*
 * Holds the fixed texts used as event names, parameter keys and a few parameter values in
 * analytics reports. They are compile-time constants with no state or behaviour. Several constants
 * share one text, and some texts differ from their constant's name, so match recorded data by the
 * text. Changing a text changes what is reported under it, while records already written keep the
 * old one.
 */
#pragma once

namespace Quillo::Analytics {

// The library's standard event and parameter names. The server client sends SessionStart and
// Register itself; the rest are for games that report these moments.
struct AppEventConst {
    // These are C string pointers, so == between them compares addresses; convert one side to
    // std::string to compare the text.
    static constexpr const char* SessionStart = "session_start";
    static constexpr const char* Register = "registered";
    // A separate text from Register's "registered", so the two are counted as different events.
    static constexpr const char* RegisterInGame = "registered_ingame";
    static constexpr const char* GameReady = "game_ready";
    static constexpr const char* LevelStart = "level_start";
    static constexpr const char* LevelClear = "level_clear";
    static constexpr const char* LevelFail = "level_fail";
    static constexpr const char* Purchase = "purchase";
    // Holds the same text as LevelIdParamName below, so a parameter written under either constant
    // has the key "level". Changing just one of them would split the data over two keys.
    static constexpr const char* Level = "level";
    // Shares its text with PriceParamName in the same way.
    static constexpr const char* Price = "price";
    static constexpr const char* Platform = "platform";
    static constexpr const char* PlatformLogin = "platform_login";
    static constexpr const char* PlatformLogout = "platform_logout";
    static constexpr const char* PurchaseInitiated = "purchase_initiated";
    static constexpr const char* DailyBonusEventName = "daily_bonus";
    static constexpr const char* ItemUsed = "item_used";
    static constexpr const char* ElapsedTimeParamName = "elapsed_time";
    static constexpr const char* LevelIdParamName = "level";
    static constexpr const char* ProgressParamName = "progress";
    static constexpr const char* OutOfMovesEventName = "out_of_moves";
    static constexpr const char* ReasonEventName = "reason";
    static constexpr const char* MovesEventName = "moves";
    static constexpr const char* UsedMovesEventName = "used_moves";
    // "remain_moves" is a different key from LeftMovesParamName's "left_moves"; a value stored
    // under one is not found under the other.
    static constexpr const char* RemainMovesEventName = "remain_moves";
    static constexpr const char* LevelQuitEventName = "level_quit";
    static constexpr const char* LevelRetry = "level_retry";
    // The text says "booster" where the constant says item, so search reports for
    // "ingame_booster_used".
    static constexpr const char* InGameItemUsedEventName = "ingame_booster_used";
    // The three rewarded names begin with "reward_ads_", without the "ed" of the constants.
    static constexpr const char* RewardedAdImpressionEventName = "reward_ads_impression";
    static constexpr const char* RewardedAdFinishedEventName = "reward_ads_finished";
    static constexpr const char* RewardedAdCanceledEventName = "reward_ads_canceled";
    static constexpr const char* InterstitialAdImpressionEventName = "interstitial_ads_impression";
    static constexpr const char* DailySpinEventName = "daily_spin";
    // Kind of currency and direction are both part of the name, giving four separate events: hard
    // or soft, spent or earned.
    static constexpr const char* HardCurrencySpentEventName = "hard_currency_spent";
    static constexpr const char* HardCurrencyEarnedEventName = "hard_currency_earned";
    static constexpr const char* SoftCurrencySpentEventName = "soft_currency_spent";
    static constexpr const char* SoftCurrencyEarnedEventName = "soft_currency_earned";
    // A prefix for a goal number. Join it as std::string, since Goal + 3 on the bare pointer only
    // skips three characters and yields "l_" instead of "goal_3".
    static constexpr const char* Goal = "goal_";
    static constexpr const char* RemainGoal = "remain_goal_";
    // The numbered names equal prefix plus number: Goal and "1" give "goal_1". Constants exist for
    // goals 1 to 4, and both forms must stay in step if a prefix changes.
    static constexpr const char* Goal1 = "goal_1";
    static constexpr const char* RemainGoal1 = "remain_goal_1";
    static constexpr const char* Goal2 = "goal_2";
    static constexpr const char* RemainGoal2 = "remain_goal_2";
    static constexpr const char* Goal3 = "goal_3";
    static constexpr const char* RemainGoal3 = "remain_goal_3";
    static constexpr const char* Goal4 = "goal_4";
    static constexpr const char* RemainGoal4 = "remain_goal_4";
    static constexpr const char* CrossPromotionLandedEventName = "cross_promo_landed";
    static constexpr const char* CrossPromoImpressionEventName = "cross_promo_impression";
    static constexpr const char* PlayerMoveDetailEventName = "player_move_detail";
    static constexpr const char* PriceParamName = "price";
    static constexpr const char* CurrencyParamName = "currency";
    // A key of its own beside "price" and "currency", so one event can carry all three.
    static constexpr const char* UsdPrice = "usd_price";
    static constexpr const char* SkuParamName = "sku";
    static constexpr const char* InternalSkuParamName = "internal_sku";
    static constexpr const char* TypeParamName = "type";
    static constexpr const char* SessionIdParamName = "session_id";
    static constexpr const char* WasClearedParamName = "was_cleared";
    // The boosters are numbered 1 to 4 like the goals, but have no prefix constant to build
    // further names from.
    static constexpr const char* Booster1UsageParamName = "booster_1_usage";
    static constexpr const char* Booster2UsageParamName = "booster_2_usage";
    static constexpr const char* Booster3UsageParamName = "booster_3_usage";
    static constexpr const char* Booster4UsageParamName = "booster_4_usage";
    static constexpr const char* StarsParamName = "stars";
    static constexpr const char* LeftMovesParamName = "left_moves";
    static constexpr const char* IsFinaleSkippedParamName = "is_finale_skipped";
    static constexpr const char* PurposeParamName = "purpose";
    static constexpr const char* ItemIdParamName = "item_id";
    static constexpr const char* QuantityParamName = "quantity";
    // "source_category" and "source_id" are separate keys from the plain "source" below.
    static constexpr const char* SourceCategoryParamName = "source_category";
    static constexpr const char* SourceIdParamName = "source_id";
    static constexpr const char* IsPaidSpinParamName = "is_paid_spin";
    // Has the same text as SourceParamName, so an event given both would hold the key "source"
    // twice.
    static constexpr const char* SpinSourceParamName = "source";
    // This and the next constant are values for the spin source, not keys: a free spin is reported
    // as "normal", a paid one as "purchased".
    static constexpr const char* SpinSourceFree = "normal";
    static constexpr const char* SpinSourcePaid = "purchased";
    static constexpr const char* SourceParamName = "source";
    static constexpr const char* CrossPromoFromParamName = "from";
    static constexpr const char* CrossPromoDestinationParamName = "destination";
    static constexpr const char* ParsingError = "parsing_error";
    static constexpr const char* JsonParsingError = "error_json_parsing";
    static constexpr const char* LoadError = "load_error";
    // The texts from here on start with "error_", which the constants URL and UID do not show.
    static constexpr const char* URL = "error_url";
    static constexpr const char* UID = "error_uid";
    static constexpr const char* ErrorCode = "error_code";
    static constexpr const char* ErrorValue = "error_value";
    static constexpr const char* ErrorMessage = "error_message";
};

}  // namespace Quillo::Analytics
