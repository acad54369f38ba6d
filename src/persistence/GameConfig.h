#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "persistence/GameMode.h"
#include "persistence/GamePreset.h"
#include "persistence/PackPeriodData.h"

// The game's tuning asset: the two game presets, the advertising identifiers, the tuning values
// of the game-over, revive, advertising and difficulty rules (19 of them overridden by remote
// configuration) and the adventure pack periods. The shipped values come from the resource
// "GameConfig" (assets/Resources/GameConfig.json), whose keys are the field names.
class GameConfig {
public:
    static constexpr const char* kResourceName = "GameConfig";

    // One remotely tuned field: its asset key, its remote key and remote default, and where it
    // lives.
    struct TuningField {
        const char* field;
        const char* remoteKey;
        std::variant<int GameConfig::*, float GameConfig::*> member;
        std::variant<int, float> remoteDefault;
    };
    static const std::array<TuningField, 19>& TuningFields();

    // The process-wide asset: the shipped values once LoadShipped succeeded, before that the
    // initial values of a new asset.
    static GameConfig& Current();
    // Reads the shipped asset into Current(). On a missing or malformed file: false, an error
    // naming the file in the log and in `error`, and Current() unchanged.
    static bool LoadShipped(std::string* error = nullptr);
    // Reads an asset's text; `source` names it in the error.
    static std::optional<GameConfig> Parse(std::string_view text, const std::string& source,
                                           std::string* error);

    static GameMode CurrentGameMode();
    static void SetCurrentGameMode(GameMode mode);
    // The preset of the current mode; none for GameMode::None.
    const GamePreset* CurrentGamePreset() const;

    // Starts remote configuration with the 19 defaults; every load or announced update then
    // reloads the tuning values. Call once, on the object that stays alive, until
    // RemoteConfigController::Reset (each call adds its handlers).
    void InitRemoteControllerWithDefault();
    // Copies the current remote values (or their defaults) of the 19 keys into the fields.
    void LoadConfigFromRemote();
    // The pack period that is live now, or none.
    std::optional<PackPeriodData> GetCurrentAvailablePack() const;

    const GamePreset* ClassicModePreset() const { return Preset(_classicModePreset); }
    const GamePreset* AdventureModePreset() const { return Preset(_adventureModePreset); }

    const std::string& MediationSdkKey() const { return _mediationSdkKey; }
    const std::string& RewardADUnitID() const { return _googleRewardADUnitID; }
    const std::string& InterstitialADUnitID() const { return _googleInterstitialADUnitID; }
    const std::string& BannerADUnitID() const { return _googleBannerADUnitID; }

    int RewardActiveThreshold() const { return _rewardActiveThreshold; }
    int InterstitialActiveThreshold() const { return _interstitialActiveThreshold; }
    int ReviveAvailableCount() const { return _reviveAvailableCount; }
    int InterstitialAvailableInterval() const { return _interstitialAvailableInterval; }
    float DLevelScoreRateThreshold() const { return _dLevelScoreRateThreshold; }
    float DLevelWaveRateThreshold() const { return _dLevelWaveRateThreshold; }
    int DLevelScoreThreshold() const { return _dLevelScoreThreshold; }
    int DLevelWaveThreshold() const { return _dLevelWaveThreshold; }
    float CLevelScoreRateThreshold() const { return _cLevelScoreRateThreshold; }
    float CLevelWaveRateThreshold() const { return _cLevelWaveRateThreshold; }
    int CLevelScoreThreshold() const { return _cLevelScoreThreshold; }
    int CLevelWaveThreshold() const { return _cLevelWaveThreshold; }
    float CLevelContinuousRate() const { return _cLevelContinuousRate; }
    int MaxHighScoreTryCount() const { return _maxHighScoreTryCount; }
    float CLevelScoreRateOffsetStep() const { return _cLevelScoreRateOffsetStep; }
    float DLevelScoreRateOffsetStep() const { return _dLevelScoreRateOffsetStep; }
    int AdventureReviveAvailableCount() const { return _adventureReviveAvailableCount; }
    float AdventureReviveAvailableQuestThresholdRate() const {
        return _adventureReviveAvailableQuestThresholdRate;
    }
    int AdventureAdvertisementAvailableLevelThreshold() const {
        return _adventureAdvertisementAvailableLevelThreshold;
    }

    const std::vector<PackPeriodData>& PackPeriods() const { return packPeriods; }

private:
    static const GamePreset* Preset(const std::optional<GamePreset>& preset) {
        return preset ? &*preset : nullptr;
    }

    std::optional<GamePreset> _classicModePreset;
    std::optional<GamePreset> _adventureModePreset;

    std::string _mediationSdkKey;
    std::string _googleRewardADUnitID;
    std::string _googleInterstitialADUnitID;
    std::string _googleBannerADUnitID;

    int _rewardActiveThreshold = 3;
    int _interstitialActiveThreshold = 6;
    int _reviveAvailableCount = 2;
    int _interstitialAvailableInterval = 0;
    float _dLevelScoreRateThreshold = 0.9f;
    float _dLevelWaveRateThreshold = 0.9f;
    int _dLevelScoreThreshold = 2500;
    int _dLevelWaveThreshold = 30;
    float _cLevelScoreRateThreshold = 0.8f;
    float _cLevelWaveRateThreshold = 0.8f;
    int _cLevelScoreThreshold = 2500;
    int _cLevelWaveThreshold = 20;
    float _cLevelContinuousRate = 0.85f;
    int _maxHighScoreTryCount = 5;
    float _cLevelScoreRateOffsetStep = 0.02f;
    float _dLevelScoreRateOffsetStep = 0.02f;
    int _adventureReviveAvailableCount = 1;
    float _adventureReviveAvailableQuestThresholdRate = 0.6f;
    int _adventureAdvertisementAvailableLevelThreshold = 2;

    std::vector<PackPeriodData> packPeriods;
};
