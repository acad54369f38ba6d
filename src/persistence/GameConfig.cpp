#include "persistence/GameConfig.h"

#include <chrono>
#include <set>

#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/JsonFields.h"
#include "persistence/PackCadence.h"
#include "persistence/RemoteConfigController.h"
#include "platform/Json.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/ads/HouseAdContent.h"

namespace {

// The mode is kept outside GameConfig, so all instances share it and replacing Current() does not
// reset it. It starts as Classic.
GameMode& CurrentMode() {
    static GameMode mode = GameMode::Classic;
    return mode;
}

// Parse uses this list only to mark the keys as known and names them again when reading, so a new
// preset has to be added in both places.
const char* const kPresetKeys[] = {"_classicModePreset", "_adventureModePreset"};
const char* const kPackPeriodsKey = "packPeriods";

// Why a value could not be read; empty when it could.
std::string ReadPreset(const Engine::Json& asset, const char* key, std::optional<GamePreset>& out) {
    auto it = asset.find(key);
    if (it == asset.end() || it->is_null())
        return std::string("\"") + key + "\" is missing";
    GamePreset preset;
    // The order of the tests matters: fields are read only from a value known to be an object, and
    // the emptiness checks run only after both reads succeeded.
    if (!it->is_object() || !PuzzleGame::JsonFields::Read(*it, "name", preset.name) ||
        !PuzzleGame::JsonFields::Read(*it, "gameTemplate", preset.gameTemplate) ||
        preset.name.empty() || preset.gameTemplate.empty()) {
        return std::string("\"") + key +
               "\" must be an object with a non-empty \"name\" and \"gameTemplate\"";
    }
    out = std::move(preset);
    return {};
}

std::string ReadPackPeriods(const Engine::Json& asset, std::vector<PackPeriodData>& out) {
    auto it = asset.find(kPackPeriodsKey);
    // Unlike the presets, the periods are optional: a missing key or null gives no error and
    // leaves the list as it was.
    if (it == asset.end() || it->is_null())
        return {};
    if (!it->is_array())
        return "\"packPeriods\" must be an array";
    std::vector<PackPeriodData> periods;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Engine::Json& entry = (*it)[i];
        const std::string where = "\"packPeriods\"[" + std::to_string(i) + "]";
        PackPeriodData period;
        if (!entry.is_object() || !PuzzleGame::JsonFields::Read(entry, "key", period.key) ||
            !PuzzleGame::JsonFields::Read(entry, "startDate", period.startDate) ||
            !PuzzleGame::JsonFields::Read(entry, "endDate", period.endDate) || period.key.empty()) {
            return where + " must be an object with a non-empty \"key\" and text dates";
        }
        // The dates were read as plain text above; converting them here rejects a bad date at load
        // time, with the index of its entry in the message.
        const auto start = period.StartDate();
        const auto end = period.EndDate();
        if (!start || !end)
            return where + " has a date that is not \"YYYY-MM-DD HH:MM:SS\"";
        // Equal dates pass, so a period may start and end in the same second.
        if (*end < *start)
            return where + " ends before it starts";
        periods.push_back(std::move(period));
    }
    // The list is handed over only when each entry was good; one bad entry leaves `out` untouched.
    out = std::move(periods);
    return {};
}

}  // namespace

const std::array<GameConfig::TuningField, 19>& GameConfig::TuningFields() {
    using T = CommonText;
    using V = CommonValue;
    // A row holds the asset key, the remote key, the member and the remote default. The member's
    // type decides how a value is parsed and fetched, the default's type how it is registered, so
    // both must be int or both float. The size 19 is repeated in the header: an extra row does not
    // compile, while a missing one leaves a row of null pointers that Parse would use as a key.
    static const std::array<TuningField, 19> fields = {{
        {"_rewardActiveThreshold", T::NAME_DEFAULT_THRESHOLD_ACTIVE_REWARD,
         &GameConfig::_rewardActiveThreshold, V::DEFAULT_THRESHOLD_ACTIVE_REWARD},
        {"_interstitialActiveThreshold", T::NAME_DEFAULT_THRESHOLD_ACTIVE_INTERSTITIAL,
         &GameConfig::_interstitialActiveThreshold, V::DEFAULT_THRESHOLD_ACTIVE_INTERSTITIAL},
        {"_reviveAvailableCount", T::NAME_DEFAULT_COUNT_AVAILABLE_REVIVE,
         &GameConfig::_reviveAvailableCount, V::DEFAULT_COUNT_AVAILABLE_REVIVE},
        {"_interstitialAvailableInterval", T::NAME_DEFAULT_INTERVAL_AVAILABLE_INTERSTITIAL,
         &GameConfig::_interstitialAvailableInterval, V::DEFAULT_INTERVAL_AVAILABLE_INTERSTITAL},
        {"_dLevelScoreRateThreshold", T::NAME_DEFAULT_THRESHOLD_RATE_SCORE_D,
         &GameConfig::_dLevelScoreRateThreshold, V::DEFAULT_THRESHOLD_RATE_SCORE_D},
        {"_dLevelWaveRateThreshold", T::NAME_DEFAULT_THRESHOLD_RATE_WAVE_D,
         &GameConfig::_dLevelWaveRateThreshold, V::DEFAULT_THRESHOLD_RATE_WAVE_D},
        {"_dLevelScoreThreshold", T::NAME_DEFAULT_THRESHOLD_SCORE_D,
         &GameConfig::_dLevelScoreThreshold, V::DEFAULT_THRESHOLD_SCORE_D},
        {"_dLevelWaveThreshold", T::NAME_DEFAULT_THRESHOLD_WAVE_D,
         &GameConfig::_dLevelWaveThreshold, V::DEFAULT_THRESHOLD_WAVE_D},
        {"_cLevelScoreRateThreshold", T::NAME_DEFAULT_THRESHOLD_RATE_SCORE_C,
         &GameConfig::_cLevelScoreRateThreshold, V::DEFAULT_THRESHOLD_RATE_SCORE_C},
        {"_cLevelWaveRateThreshold", T::NAME_DEFAULT_THRESHOLD_RATE_WAVE_C,
         &GameConfig::_cLevelWaveRateThreshold, V::DEFAULT_THRESHOLD_RATE_WAVE_C},
        {"_cLevelScoreThreshold", T::NAME_DEFAULT_THRESHOLD_SCORE_C,
         &GameConfig::_cLevelScoreThreshold, V::DEFAULT_THRESHOLD_SCORE_C},
        {"_cLevelWaveThreshold", T::NAME_DEFAULT_THRESHOLD_WAVE_C,
         &GameConfig::_cLevelWaveThreshold, V::DEFAULT_THRESHOLD_WAVE_C},
        {"_cLevelContinuousRate", T::NAME_DEFAULT_RATE_CONTINUOUS_C,
         &GameConfig::_cLevelContinuousRate, V::DEFAULT_RATE_CONTINUOUS_C},
        {"_maxHighScoreTryCount", T::NAME_DEFAULT_MAX_COUNT_HIGH_SCORE_TRY,
         &GameConfig::_maxHighScoreTryCount, V::DEFAULT_MAX_COUNT_HIGH_SCORE_TRY},
        {"_cLevelScoreRateOffsetStep", T::NAME_DEFAULT_C_LEVEL_SCORE_RATE_OFFSET_STEP,
         &GameConfig::_cLevelScoreRateOffsetStep, V::DEFAULT_C_LEVEL_SCORE_RATE_OFFSET_STEP},
        {"_dLevelScoreRateOffsetStep", T::NAME_DEFAULT_D_LEVEL_SCORE_RATE_OFFSET_STEP,
         &GameConfig::_dLevelScoreRateOffsetStep, V::DEFAULT_D_LEVEL_SCORE_RATE_OFFSET_STEP},
        {"_adventureReviveAvailableCount", T::NAME_DEFAULT_ADVENTURE_COUNT_AVAILABLE_REVIVE,
         &GameConfig::_adventureReviveAvailableCount, V::DEFAULT_ADVENTURE_COUNT_AVAILABLE_REVIVE},
        {"_adventureReviveAvailableQuestThresholdRate",
         T::NAME_DEFAULT_ADVENTURE_THRESHOLD_RATE_QUEST_AVAILABLE_REVIVE,
         &GameConfig::_adventureReviveAvailableQuestThresholdRate,
         V::DEFAULT_ADVENTURE_THRESHOLD_RATE_QUEST_AVAILABLE_REVIVE},
        {"_adventureAdvertisementAvailableLevelThreshold",
         T::NAME_DEFAULT_ADVENTURE_THRESHOLD_LEVEL_AVAILABLE_REVIVE,
         &GameConfig::_adventureAdvertisementAvailableLevelThreshold,
         V::DEFAULT_ADVENTURE_THRESHOLD_LEVEL_AVAILABLE_REVIVE},
    }};
    return fields;
}

GameConfig& GameConfig::Current() {
    static GameConfig config;
    return config;
}

bool GameConfig::LoadShipped(std::string* error) {
    const std::string file = Engine::Resources::PathOf(kResourceName).string();
    std::string why;
    std::optional<GameConfig> loaded;
    if (const std::optional<std::string> text = Engine::ReadFileText(file, &why)) {
        loaded = Parse(*text, file, &why);
    } else {
        why = "GameConfig: " + why;
    }
    if (!loaded) {
        Engine::Debug::LogError("System: " + why);
        if (error)
            *error = why;
        return false;
    }
    Current() = std::move(*loaded);
    // Our own house ad tells players how often a pack comes: the shipped periods say it.
    Engine::HouseAdContent::SetPackCadence(PackCadence::Of(Current().PackPeriods()));
    return true;
}

std::optional<GameConfig> GameConfig::Parse(std::string_view text, const std::string& source,
                                            std::string* error) {
    // Failures leave through this lambda, which allows a null `error` and names the source. The
    // half-filled local config is dropped with the return, so a caller never sees it.
    auto fail = [&](const std::string& why) -> std::optional<GameConfig> {
        if (error)
            *error = "GameConfig: " + source + ": " + why;
        return std::nullopt;
    };
    std::string parseError;
    const std::optional<Engine::Json> asset = Engine::ParseJson(text, &parseError);
    if (!asset)
        return fail("not valid JSON: " + parseError);
    if (!asset->is_object())
        return fail("not a JSON object");

    GameConfig config;
    // Gathers the expected keys while they are read; the loop at the end reports what is left
    // over.
    std::set<std::string> known = {kPackPeriodsKey};
    for (const char* key : kPresetKeys)
        known.insert(key);
    if (auto why = ReadPreset(*asset, "_classicModePreset", config._classicModePreset);
        !why.empty()) {
        return fail(why);
    }
    if (auto why = ReadPreset(*asset, "_adventureModePreset", config._adventureModePreset);
        !why.empty()) {
        return fail(why);
    }
    const std::pair<const char*, std::string*> texts[] = {
        {"_mediationSdkKey", &config._mediationSdkKey},
        {"_googleRewardADUnitID", &config._googleRewardADUnitID},
        {"_googleInterstitialADUnitID", &config._googleInterstitialADUnitID},
        {"_googleBannerADUnitID", &config._googleBannerADUnitID},
    };
    for (const auto& [key, field] : texts) {
        known.insert(key);
        if (!PuzzleGame::JsonFields::Read(*asset, key, *field)) {
            return fail(std::string("\"") + key + "\" must be a text");
        }
    }
    for (const TuningField& tuning : TuningFields()) {
        known.insert(tuning.field);
        // The visit passes either an int or a float member pointer, so `config.*member` selects
        // the Read for that type and the value lands directly in the field.
        const bool read = std::visit(
            [&](auto member) {
                return PuzzleGame::JsonFields::Read(*asset, tuning.field, config.*member);
            },
            tuning.member);
        if (!read) {
            // The held type only chooses the wording: "_reviveAvailableCount" must be a 32-bit
            // integer, "_dLevelScoreRateThreshold" a number.
            const bool isInt = std::holds_alternative<int GameConfig::*>(tuning.member);
            return fail(std::string("\"") + tuning.field + "\" must be " +
                        (isInt ? "a 32-bit integer" : "a number"));
        }
    }
    if (auto why = ReadPackPeriods(*asset, config.packPeriods); !why.empty())
        return fail(why);

    // An unknown key is a warning and not an error, so an asset with extra keys still loads and a
    // misspelt key shows up in the log.
    for (const auto& [key, value] : asset->items()) {
        if (!known.contains(key)) {
            Engine::Debug::LogWarning("System: GameConfig: " + source + ": unknown key \"" + key +
                                      "\" ignored");
        }
    }
    return config;
}

GameMode GameConfig::CurrentGameMode() {
    return CurrentMode();
}

void GameConfig::SetCurrentGameMode(GameMode mode) {
    CurrentMode() = mode;
}

const GamePreset* GameConfig::CurrentGamePreset() const {
    switch (CurrentGameMode()) {
        case GameMode::Classic:
            return ClassicModePreset();
        case GameMode::Adventure:
            return AdventureModePreset();
        case GameMode::None:
            return nullptr;
    }
    // Reached only when the mode holds a value outside the three cases, for instance after a cast
    // from an integer.
    return nullptr;
}

void GameConfig::InitRemoteControllerWithDefault() {
    RemoteConfigController::Defaults defaults;
    for (const TuningField& tuning : TuningFields()) {
        std::visit(
            [&](auto value) {
                // The type held by the variant is kept in the default: 3 goes out as an int, 0.9f
                // as a float.
                defaults.emplace_back(tuning.remoteKey,
                                      RemoteConfigController::DefaultValue(value));
            },
            tuning.remoteDefault);
    }
    RemoteConfigController::Init(defaults);
    // Neither handler looks at its arguments: whatever the event reports, the full set of keys is
    // read again.
    RemoteConfigController::LoadCompleteAction().Add(
        [this](const Engine::ServiceTask&) { LoadConfigFromRemote(); });
    RemoteConfigController::ConfigUpdateAction().Add(
        [this](Engine::IRemoteConfigService&, const Engine::RemoteConfigUpdate&) {
            LoadConfigFromRemote();
        });
}

void GameConfig::LoadConfigFromRemote() {
    for (const TuningField& tuning : TuningFields()) {
        // get_if gives null for a float member, so the else branch can only meet a float and its
        // std::get cannot throw. Each pass overwrites the whole table's fields, so a value from
        // the asset lasts only until the first remote load.
        if (auto member = std::get_if<int GameConfig::*>(&tuning.member)) {
            this->*(*member) = RemoteConfigController::GetIntValue(tuning.remoteKey);
        } else {
            this->*std::get<float GameConfig::*>(tuning.member) =
                RemoteConfigController::GetFloatValue(tuning.remoteKey);
        }
    }
}

std::optional<PackPeriodData> GameConfig::GetCurrentAvailablePack() const {
    return GetAvailablePackAt(packPeriods, Engine::LocalClock::Now());
}
