#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/IQuilloAnalyticsManager.h"
#include "analytics/server/IQuilloAnalyticsLocalBackUp.h"
#include "analytics/server/QuilloAnalyticsConfig.h"
#include "framework/CoroutineManager.h"
#include "framework/ResourcesAssetManager.h"
#include "framework/identity/IUserInformation.h"
#include "platform/Routine.h"

namespace Quillo::Analytics {

// Delivers events to the maker's analytics server: each event is one record in a queue that is
// written to the local backup after every change and sent strictly one at a time, in order, as
// one PUT, with its event id in "x-event-id" (the same id on every resend). A failed send is
// retried after RetryDuration x the number of consecutive failures, in game time; records left over
// at exit are read back and sent at the next start. Only a 2xx answer delivers. Events logged while
// the configuration is still loading wait for it; once it turns out "not configured" (no endpoint
// or key) they, and every later event, are dropped without a word.
class QuilloAnalyticsManager : public IQuilloAnalyticsManager {
public:
    static constexpr const char* RegisteredEventRecordDataKey = "quillo_app_event_registered_event";

    QuilloAnalyticsManager(std::shared_ptr<Util::IAssetManager> assetManager,
                           std::shared_ptr<IQuilloAnalyticsLocalBackUp> analyticsLocalBackUp,
                           Util::ICoroutineManager* coroutineManager,
                           std::shared_ptr<UserId::IUserInformation> userInformation);

    void Initialize() override;
    void LoadConfigImmediately(const std::string& configFileName,
                               std::function<void()> loadedCallback) override;
    void LoadConfig(const std::string& configFileName,
                    std::function<void()> loadedCallback) override;
    void LogEvent(const std::string& eventName, const EventParams* eventParams) override;

    // Runs the configuration steps with a configuration already in hand (null: not configured).
    void SetUpConfig(std::shared_ptr<const QuilloAnalyticsConfig> config);

    // The state of the client, for the cheat panel, the driver and tests.
    bool IsConfigured() const { return _config && _config->IsComplete(); }
    bool IsSending() const { return _isSending; }
    int RetryCount() const { return _retryCount; }
    int EventIndex() const { return _eventIndex; }
    const AppEventQueue& SendDataList() const { return _sendDataList; }

private:
    void SendEvent(const std::string& eventName, std::optional<std::string> userId,
                   std::string pUserId, const EventParams* eventParams);
    void SendEventData();
    Engine::Routine SendRoutine(std::weak_ptr<const int> alive);
    void RestoreSendEvent();
    void LogRegisteredEvent();
    void SaveQueue();
    AppEventDevice ReadDevice();

    std::shared_ptr<const QuilloAnalyticsConfig> _config;
    std::shared_ptr<IQuilloAnalyticsLocalBackUp> _analyticsLocalBackUp;
    std::shared_ptr<Util::IAssetManager> _assetManager;
    Util::ICoroutineManager* _coroutineManager;
    std::shared_ptr<UserId::IUserInformation> _userInformation;
    // An event logged before the configuration was in, as it was logged.
    struct EarlyEvent {
        std::string name;
        std::optional<std::string> userId;
        std::string pUserId;
        std::optional<EventParams> params;
    };
    AppEventQueue _sendDataList;
    std::vector<EarlyEvent> _earlyEvents;
    bool _configSettled = false;
    bool _isSending = false;
    int _retryCount = 0;
    int _eventIndex = 0;
    std::uint64_t _nextEventNumber = 1;  // the number of the next event id, from the queue file
    bool appSetIdFailureLogged_ = false;
    // Expires with the client; a routine or load that outlives it stops without touching it.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Quillo::Analytics
