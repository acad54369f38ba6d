#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/notifications/ILocalNotificationService.h"

struct sd_bus;

namespace Engine {

// Local notifications on a desktop: shown by the desktop's notification server, reached over
// the session bus (through libsystemd's sd-bus) with the standard desktop-notification calls.
// A desktop has no channels; a registered channel keeps its settings, and its importance and
// do-not-disturb setting become the urgency of its notifications. Nobody is asked for
// permission. Without a session bus (a server, a container) the service says so once in the
// log and shows nothing; it never fails.
//
// The bus is used by one worker thread, which shows each scheduled notification at its time.
class DesktopLocalNotificationService : public ILocalNotificationService {
public:
    static constexpr const char* kApplicationName = "ViredOdeza";

    DesktopLocalNotificationService() = default;
    ~DesktopLocalNotificationService() override;

    bool HasPermission(const std::string&) const override { return true; }
    void RequestPermission(const std::string&) override {}
    // Connects to the session bus and starts the worker; a second call does nothing.
    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override;
    void RemoveAllDisplayed() override;

    bool Connected() const { return bus_ != nullptr; }
    // Notifications handed to the server so far (for tests and the log).
    int ShownCount() const;

private:
    struct Pending {
        LocalNotification notification;
        std::uint8_t urgency;
    };

    void Work(std::stop_token stop);
    void Show(const Pending& pending);
    void CloseShown();

    sd_bus* bus_ = nullptr;
    bool initialized_ = false;
    std::map<std::string, NotificationChannel> channels_;  // main thread only

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::multimap<std::chrono::system_clock::time_point, Pending> scheduled_;
    bool closeRequested_ = false;
    std::vector<std::uint32_t> shownIds_;  // worker only
    int shownCount_ = 0;
    std::jthread worker_;
};

}  // namespace Engine
