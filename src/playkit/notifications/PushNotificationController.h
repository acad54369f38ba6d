#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/notifications/ICloudMessagingService.h"
#include "platform/services/notifications/ILocalNotificationService.h"

// The game's notifications over the two platform services: the local-notification channel
// the boot registers, and cloud messaging, whose availability the boot waits for and whose
// token it writes to the log. Main thread, except the messaging check's completion.
class PushNotificationController {
public:
    static constexpr const char* kPostNotificationsPermission =
        "android.permission.POST_NOTIFICATIONS";
    // The first API level that asks for the permission to post, and the first with channels.
    static constexpr int kPermissionApiLevel = 33;
    static constexpr int kChannelApiLevel = 26;
    // Declared empty and read by nothing: the boot sets the texts from the common texts of the
    // same names.
    static constexpr const char* NAME_CHANNEL = "";
    static constexpr const char* DESCRIPTION_CHANNEL = "";
    static constexpr const char* ID_NOTIFICATION = "";

    // The app installs the desktop services; tests install fakes. Null leaves that side off.
    static void SetServices(std::shared_ptr<Engine::ILocalNotificationService> localNotifications,
                            std::shared_ptr<Engine::ICloudMessagingService> cloudMessaging);
    // Forgets the services, the texts and the availability: a fresh start within one process.
    static void Reset();

    // Empty until set (an unset text reads as empty).
    static const std::string& ChannelName();
    static void SetChannelName(std::string value);
    static const std::string& ChannelDescription();
    static void SetChannelDescription(std::string value);
    static const std::string& NotificationID();
    static void SetNotificationID(std::string value);

    // Set by the messaging check's completion on its worker thread.
    static bool IsMessagingAvailable();

    // The platform API level in an operating-system description: the number after "API-"
    // ("Android OS 13 / API-33 (...)"). None when the first "-" of the text is not that
    // marker's: a desktop's description ("Debian ... (Linux 6.1.0-18-amd64 x86_64)") has
    // dashes of its own that are no API level.
    static std::optional<int> ApiLevelFrom(const std::string& operatingSystem);

    // Asks for the permission to post on API level 33 and up, then registers the channel
    // (from API level 26, or where there is no API level, as on a desktop).
    static void InitializeLocalPush();
    // Starts the messaging check; see IsMessagingAvailable.
    static void InitializeCloudMessaging();
    // Asks for the registration token and writes it to the log.
    static void ShowToken();

    static void SendNotification(const std::string& title, const std::string& description,
                                 std::chrono::system_clock::time_point fireTime);
    static void CancelAllNotifications();
};
