#pragma once
#include <chrono>
#include <string>

namespace Engine {

enum class NotificationImportance { Low, Default, High };
enum class LockScreenVisibility { Secret, Private, Public };

// A channel groups notifications that the player can silence together.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    LockScreenVisibility LockScreen = LockScreenVisibility::Private;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::chrono::system_clock::time_point FireTime;
};

// The device's local notifications: channels, the permission to post, notifications shown at a
// time of their own. Main thread only.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;

    virtual bool HasPermission(const std::string& permission) const = 0;
    // Asks the player; does not wait for the answer.
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Throws std::invalid_argument for a channel that was never registered.
    virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RemoveAllDisplayed() = 0;
};

}  // namespace Engine
