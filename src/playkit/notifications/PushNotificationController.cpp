/*
 * Keeps two notification services, the channel texts and an availability flag in one process-wide
 * state, and forwards static calls to whichever service is set. The services and texts have to be
 * set before InitializeLocalPush, which copies the channel name and description into the channel
 * it registers. InitializeCloudMessaging lowers the flag and starts an asynchronous check, whose
 * completion raises the flag that IsMessagingAvailable reads. SendNotification posts to the
 * channel by its current name, so the name must not change after registration.
 */
#include "playkit/notifications/PushNotificationController.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/services/DeviceInfo.h"

namespace {

struct ControllerState {
    std::shared_ptr<Engine::ILocalNotificationService> localNotifications;
    std::shared_ptr<Engine::ICloudMessagingService> cloudMessaging;
    std::string channelName;
    std::string channelDescription;
    std::string notificationID;
    // Written by the messaging check's worker thread, polled by the boot on the main thread.
    std::atomic<bool> isMessagingAvailable = false;
};

// Built on first use, so it works whatever the order of static initialisation. The text getters
// return references into it, which show a new value after the next setter or Reset.
ControllerState& State() {
    static ControllerState state;
    return state;
}

}  // namespace

void PushNotificationController::SetServices(
    std::shared_ptr<Engine::ILocalNotificationService> localNotifications,
    std::shared_ptr<Engine::ICloudMessagingService> cloudMessaging) {
    // Only the services are replaced: the texts stay, and the availability flag keeps its value
    // until InitializeCloudMessaging or Reset.
    State().localNotifications = std::move(localNotifications);
    State().cloudMessaging = std::move(cloudMessaging);
}

void PushNotificationController::Reset() {
    ControllerState& state = State();
    // Dropping the messaging service waits for its check; only then is the flag cleared.
    state.cloudMessaging.reset();
    state.localNotifications.reset();
    state.channelName.clear();
    state.channelDescription.clear();
    state.notificationID.clear();
    state.isMessagingAvailable = false;
}

const std::string& PushNotificationController::ChannelName() {
    return State().channelName;
}
void PushNotificationController::SetChannelName(std::string value) {
    State().channelName = std::move(value);
}
const std::string& PushNotificationController::ChannelDescription() {
    return State().channelDescription;
}
void PushNotificationController::SetChannelDescription(std::string value) {
    State().channelDescription = std::move(value);
}
const std::string& PushNotificationController::NotificationID() {
    return State().notificationID;
}
void PushNotificationController::SetNotificationID(std::string value) {
    State().notificationID = std::move(value);
}

bool PushNotificationController::IsMessagingAvailable() {
    return State().isMessagingAvailable.load();
}

std::optional<int> PushNotificationController::ApiLevelFrom(const std::string& operatingSystem) {
    static constexpr std::string_view kMarker = "API-";
    const std::size_t dash = operatingSystem.find('-');
    // In "Android OS 13 / API-33" the first dash is at 19, so the four characters from 16 are
    // compared with the marker. The size test comes first because with fewer than three characters
    // before the dash the unsigned start position would wrap round.
    if (dash == std::string::npos || dash + 1 < kMarker.size() ||
        operatingSystem.compare(dash + 1 - kMarker.size(), kMarker.size(), kMarker) != 0)
        return std::nullopt;
    // The (up to) two characters after the dash, as the platform writes its level.
    const std::string digits = operatingSystem.substr(dash + 1, 2);
    // A text that ends at the dash gives an empty string, for which all_of is true and stoi would
    // throw, hence the separate test.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    // At most two digits get here, so the result lies between 0 and 99 and cannot overflow.
    return std::stoi(digits);
}

void PushNotificationController::InitializeLocalPush() {
    Engine::ILocalNotificationService* service = State().localNotifications.get();
    if (!service) {
        Engine::Debug::Log("System: No local-notification service; no channel is registered.");
        return;
    }
    const std::optional<int> apiLevel =
        ApiLevelFrom(Engine::DeviceInfo::Current().OperatingSystem());
    // Level 33 asks if the permission is not yet held and then registers; 30 registers without
    // asking; 25 returns before Initialize. No level fails both tests and registers. The channel
    // does not wait for the user's answer.
    if (apiLevel && *apiLevel >= kPermissionApiLevel &&
        !service->HasPermission(kPostNotificationsPermission))
        service->RequestPermission(kPostNotificationsPermission);
    if (apiLevel && *apiLevel < kChannelApiLevel)
        return;
    service->Initialize();
    Engine::NotificationChannel channel;
    // The name doubles as the identifier, because SendNotification passes ChannelName() to say
    // which channel it means.
    channel.Id = ChannelName();
    channel.Name = ChannelName();
    channel.Description = ChannelDescription();
    channel.Importance = Engine::NotificationImportance::High;
    channel.CanBypassDnd = true;
    channel.CanShowBadge = true;
    channel.LockScreen = Engine::LockScreenVisibility::Public;
    service->RegisterChannel(channel);
}

void PushNotificationController::InitializeCloudMessaging() {
    // Lowered before the service is looked up, so a repeated call or a null service cannot leave
    // an earlier result standing.
    State().isMessagingAvailable = false;
    Engine::ICloudMessagingService* service = State().cloudMessaging.get();
    if (!service) {
        Engine::Debug::LogError("System: No cloud-messaging service; messaging stays unavailable.");
        return;
    }
    // The completion holds a plain pointer and no share of ownership, so the service must outlive
    // the check.
    service->CheckAndFixDependenciesAsync([service](Engine::MessagingDependencyStatus status) {
        if (status != Engine::MessagingDependencyStatus::Available) {
            Engine::Debug::LogError(std::string("System: Could not resolve all messaging "
                                                "dependencies: ") +
                                    Engine::ToString(status));
            return;
        }
        // Raised before the handlers are installed and the permission is requested: true means
        // only that the dependencies are available, not that a token or a permission exists.
        State().isMessagingAvailable = true;
        service->SetTokenReceived([](const std::string& token) {
            Engine::Debug::Log("Received Registration Token: " + token);
        });
        service->SetMessageReceived([](const Engine::CloudMessage&) {});
        service->RequestPermissionAsync([](Engine::MessagingAuthorization authorization) {
            Engine::Debug::Log(std::string("push permission: ") + Engine::ToString(authorization));
        });
    });
}

void PushNotificationController::ShowToken() {
    Engine::Debug::Log("System: Request token");
    Engine::ICloudMessagingService* service = State().cloudMessaging.get();
    if (!service)
        return;
    service->GetTokenAsync([](const std::string& token) {
        // The parentheses are needed because + binds tighter than the conditional operator.
        Engine::Debug::Log("System: Token: " + (token.empty() ? "(none)" : token));
    });
}

void PushNotificationController::SendNotification(const std::string& title,
                                                  const std::string& description,
                                                  std::chrono::system_clock::time_point fireTime) {
    // A null service is thrown as an error so that it ends in the same log line as a standard
    // exception from Schedule. The caller gets no sign of failure.
    try {
        Engine::ILocalNotificationService* service = State().localNotifications.get();
        if (!service)
            throw std::runtime_error("no local-notification service");
        service->Schedule({title, description, "icon_0", "icon_1", fireTime}, ChannelName());
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("System: ") + error.what());
    }
}

void PushNotificationController::CancelAllNotifications() {
    if (Engine::ILocalNotificationService* service = State().localNotifications.get()) {
        service->CancelAllScheduled();
        service->RemoveAllDisplayed();
    }
}
