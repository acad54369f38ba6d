/*
 * Keeps its whole state in public members: a test fills the granted set beforehand and reads the
 * lists and counters afterwards. Nothing is timed or shown, so an entry stays in the scheduled
 * list until CancelAllScheduled empties it.
 */
#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/notifications/ILocalNotificationService.h"

namespace Engine {

// A local-notification service for tests: it records what it was asked and grants the
// permissions the script lists.
class FakeLocalNotificationService : public ILocalNotificationService {
public:
    bool HasPermission(const std::string& permission) const override {
        return granted.count(permission) > 0;
    }
    void RequestPermission(const std::string& permission) override {
        // Asking does not grant: HasPermission changes its answer only when the name is put into
        // the granted set.
        permissionRequests.push_back(permission);
    }
    void Initialize() override { ++initializeCount; }
    void RegisterChannel(const NotificationChannel& channel) override {
        // Registering one id twice leaves two entries, so a test can see the repeat.
        channels.push_back(channel);
    }
    void Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override { scheduled.clear(); }
    void RemoveAllDisplayed() override { ++removeDisplayedCount; }

    std::set<std::string> granted;
    std::vector<std::string> permissionRequests;
    int initializeCount = 0;
    int removeDisplayedCount = 0;
    std::vector<NotificationChannel> channels;
    std::vector<std::pair<LocalNotification, std::string>> scheduled;
};

}  // namespace Engine
