/*
 * Files a notification with its channel id once the channel proves to be registered; an unknown id
 * throws the same exception type as the desktop service.
 */
#include "platform/services/notifications/FakeLocalNotificationService.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void FakeLocalNotificationService::Schedule(const LocalNotification& notification,
                                            const std::string& channelId) {
    const bool known = std::any_of(channels.begin(), channels.end(),
                                   [&](const NotificationChannel& c) { return c.Id == channelId; });
    if (!known)
        throw std::invalid_argument("no notification channel \"" + channelId + "\"");
    scheduled.emplace_back(notification, channelId);
}

}  // namespace Engine
