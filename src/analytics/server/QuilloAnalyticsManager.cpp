#include "analytics/server/QuilloAnalyticsManager.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "analytics/server/AppEventConst.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/WebRequest.h"
#include "platform/services/DeviceInfo.h"

namespace Quillo::Analytics {

QuilloAnalyticsManager::QuilloAnalyticsManager(
    std::shared_ptr<Util::IAssetManager> assetManager,
    std::shared_ptr<IQuilloAnalyticsLocalBackUp> analyticsLocalBackUp,
    Util::ICoroutineManager* coroutineManager,
    std::shared_ptr<UserId::IUserInformation> userInformation)
    : _analyticsLocalBackUp(std::move(analyticsLocalBackUp)),
      _assetManager(std::move(assetManager)),
      _coroutineManager(coroutineManager),
      _userInformation(std::move(userInformation)) {}

void QuilloAnalyticsManager::Initialize() {
    // Without a complete configuration this returns and queues nothing. A call before SetUpConfig
    // therefore loses the session start, unlike an event given to LogEvent, which is parked.
    if (!IsConfigured() || !_config->SendSessionStartEvent())
        return;
    // The ignore setting only lifts the need for a valid user id. LogEvent still attaches the id
    // when there is one.
    if (_config->IgnoreUserIdForSessionStartEvent() || _userInformation->IsUserIdValid()) {
        LogEvent(AppEventConst::SessionStart, nullptr);
    }
}

void QuilloAnalyticsManager::LoadConfigImmediately(const std::string& configFileName,
                                                   std::function<void()> loadedCallback) {
    const auto text = Engine::Resources::LoadText(configFileName);
    // A missing resource becomes a null configuration, which SetUpConfig treats as not configured.
    // The callback runs in either case.
    SetUpConfig(text ? QuilloAnalyticsConfig::FromResourceText(*text) : nullptr);
    if (loadedCallback)
        loadedCallback();
}

void QuilloAnalyticsManager::LoadConfig(const std::string& configFileName,
                                        std::function<void()> loadedCallback) {
    _assetManager->LoadAsset<QuilloAnalyticsConfig>(
        configFileName, nullptr,
        [this, alive = std::weak_ptr(alive_), loadedCallback = std::move(loadedCallback)](
            std::shared_ptr<QuilloAnalyticsConfig> config) {
            // The load can finish after the client is gone, so this test precedes any use of a
            // member. The caller's callback is then not run either.
            if (alive.expired())
                return;
            SetUpConfig(std::move(config));
            if (loadedCallback)
                loadedCallback();
        });
}

void QuilloAnalyticsManager::SetUpConfig(std::shared_ptr<const QuilloAnalyticsConfig> config) {
    _config = std::move(config);
    // Set even for a null configuration: from here on LogEvent sends or drops events and no longer
    // parks them.
    _configSettled = true;
    // Moved to a local so that the parked events are released on the early return below too;
    // clear() puts the moved-from vector into a known empty state.
    std::vector<EarlyEvent> early = std::move(_earlyEvents);
    _earlyEvents.clear();
    // _isSending is left alone: it is only ever set while a request is in flight, and clearing it
    // then would let a second request start beside the first.
    if (!IsConfigured()) {
        Engine::Debug::Log(
            "System: the analytics server client has no endpoint or key; events are not sent");
        return;
    }
    Engine::Debug::Log("System: analytics events go to " + _config->URL());
    // The order matters: RestoreSendEvent replaces the queue and the index, so it has to run
    // before anything is appended. With restored records 7 and 8, a registered event becomes 9 and
    // the first parked event 10.
    RestoreSendEvent();
    LogRegisteredEvent();
    for (EarlyEvent& event : early)
        SendEvent(event.name, std::move(event.userId), std::move(event.pUserId),
                  event.params ? &*event.params : nullptr);
}

void QuilloAnalyticsManager::LogEvent(const std::string& eventName,
                                      const EventParams* eventParams) {
    // The user id is taken at the moment of logging, so a parked event keeps the id that was valid
    // then, or none, even if the user changes before the configuration arrives.
    auto userId = _userInformation->IsUserIdValid() ? std::optional(_userInformation->UserId())
                                                    : std::nullopt;
    if (!_configSettled) {
        if (!eventName.empty())
            _earlyEvents.push_back({eventName, std::move(userId), _userInformation->PUserId(),
                                    eventParams ? std::optional(*eventParams) : std::nullopt});
        return;
    }
    if (!IsConfigured())
        return;
    SendEvent(eventName, std::move(userId), _userInformation->PUserId(), eventParams);
}

void QuilloAnalyticsManager::SendEvent(const std::string& eventName,
                                       std::optional<std::string> userId, std::string pUserId,
                                       const EventParams* eventParams) {
    if (eventName.empty() || !IsConfigured())
        return;
    // Sequence numbers stay positive: after the largest int they start again at 1.
    _eventIndex = _eventIndex == std::numeric_limits<int>::max() ? 1 : _eventIndex + 1;
    AppEventSend& record = _sendDataList.emplace_back(
        _eventIndex, std::move(userId), std::move(pUserId), eventName, eventParams, ReadDevice());
    record.EventId =
        MakeEventId(Engine::DeviceInfo::Current().DeviceUniqueIdentifier(), _nextEventNumber++);
    SaveQueue();
    SendEventData();
}

void QuilloAnalyticsManager::SendEventData() {
    // Callers need not check the state first: with an empty queue, a request in flight or no
    // configuration the call does nothing.
    if (_sendDataList.empty() || _isSending || !IsConfigured())
        return;
    _coroutineManager->Coroutine(SendRoutine(alive_));
}

Engine::Routine QuilloAnalyticsManager::SendRoutine(std::weak_ptr<const int> alive) {
    _isSending = true;
    const AppEventSend& head = _sendDataList.front();
    const std::string eventName = head.EventData.EventName;
    const int index = head.Index;
    const double retryDuration = _config->RetryDuration();
    auto request =
        Engine::WebRequest::Put(_config->URL(), Engine::ToJsonText(head.EventData.ToJson()));
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("x-api-key", _config->APIKey());
    if (head.EventId)
        request->SetRequestHeader("x-event-id", *head.EventId);
    request->Send();
    // Named, not a temporary in the co_await: GCC 12 destroys a capturing lambda temporary of a
    // co_await operand twice, which here released the request one reference too early.
    const auto requestDone = [request] { return request->IsDone(); };
    co_await Engine::WaitUntil(requestDone);
    if (alive.expired())
        co_return;

    _isSending = false;
    // A redirect or any other answer outside 2xx did not store the event.
    if (request->Succeeded() && request->ResponseCode() / 100 == 2) {
        _retryCount = 0;
        if (!_sendDataList.empty())
            _sendDataList.erase(_sendDataList.begin());
        SaveQueue();
        SendEventData();
        co_return;
    }
    ++_retryCount;
    const double pause = retryDuration * _retryCount;
    Engine::Debug::LogWarning("System: analytics event \"" + eventName + "\" #" +
                              std::to_string(index) + " was not delivered (" +
                              (request->Succeeded()
                                   ? "HTTP/1.1 " + std::to_string(request->ResponseCode())
                                   : request->Error()) +
                              "); trying again in " + std::to_string(pause) + " s");
    SaveQueue();
    co_await Engine::WaitSeconds(pause);
    if (alive.expired())
        co_return;
    SendEventData();
}

void QuilloAnalyticsManager::RestoreSendEvent() {
    auto restored = _analyticsLocalBackUp->LoadRestoreData();
    // Numbers go on from the file's counter. Without one (a first start, an older game's file,
    // or a file lost or set aside while the device id stays) they start at the microseconds
    // since 1970, which no earlier run of this device can have reached.
    if (restored && restored->NextEventNumber > 0) {
        _nextEventNumber = restored->NextEventNumber;
    } else {
        _nextEventNumber =
            static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
    }
    if (!restored || restored->Events.empty())
        return;
    _sendDataList = std::move(restored->Events);
    _eventIndex = 1;
    for (const AppEventSend& record : _sendDataList)
        _eventIndex = std::max(_eventIndex, record.Index);
    SendEventData();
}

void QuilloAnalyticsManager::LogRegisteredEvent() {
    if (!IsConfigured() || !_config->SendRegisteredEvent())
        return;
    if (Engine::PlayerPrefs::GetInt(RegisteredEventRecordDataKey) == 1)
        return;
    // Marked when queued, not when delivered: the queue file carries the event across restarts.
    const EventParams noParams;
    SendEvent(AppEventConst::Register, std::nullopt,
              Engine::DeviceInfo::Current().DeviceUniqueIdentifier(), &noParams);
    // Set only after SendEvent has tried to save the queue. A stop in between can cause a second
    // registered event, whereas the opposite order could lose the only one.
    Engine::PlayerPrefs::SetInt(RegisteredEventRecordDataKey, 1);
    Engine::PlayerPrefs::Save();
}

void QuilloAnalyticsManager::SaveQueue() {
    // A failed write is logged by the backup; the queue in memory stays as it is and the next
    // change writes it again.
    _analyticsLocalBackUp->SaveRestoreFile({_sendDataList, _nextEventNumber});
}

AppEventDevice QuilloAnalyticsManager::ReadDevice() {
    Engine::IDeviceInfo& device = Engine::DeviceInfo::Current();
    Engine::AppSetIdAnswer appSetId = device.AppSetId();
    // A missing id does not hold the event back; the record goes out without it. The flag limits
    // the warning to one per client, as this runs for each queued event.
    if (!appSetId.Id && !appSetIdFailureLogged_) {
        appSetIdFailureLogged_ = true;
        Engine::Debug::LogWarning("[AppSetId load fail] " + appSetId.Error +
                                  "\nMessage: " + appSetId.Message);
    }
    return {device.ApplicationVersion(), device.PlatformName(), device.OperatingSystem(),
            std::move(appSetId.Id)};
}

}  // namespace Quillo::Analytics
