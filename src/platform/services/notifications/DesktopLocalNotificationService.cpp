/*
 * Carries notifications from the main thread to the session bus by way of a queue that a single
 * worker thread reads. Schedule files a copy with its urgency under mutex_; Work takes due entries
 * out in order of fire time and passes them to Show, which keeps the id the server returns so that
 * CloseShown can withdraw the notification later. Requests to remove what is shown reach the
 * worker as a flag. Without a successful Initialize there is no worker, and Schedule only logs.
 */
#include "platform/services/notifications/DesktopLocalNotificationService.h"

#include <systemd/sd-bus.h>

#include <cstring>
#include <stdexcept>

#include "platform/Log.h"

namespace Engine {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

// The desktop's urgencies: 0 low, 1 normal, 2 critical (shown even in do-not-disturb).
std::uint8_t UrgencyOf(const NotificationChannel& channel) {
    // The bypass setting is tested first, so a Low channel that may bypass do-not-disturb still
    // gets 2. Default and High both become 1.
    if (channel.CanBypassDnd)
        return 2;
    return channel.Importance == NotificationImportance::Low ? 0 : 1;
}

}  // namespace

DesktopLocalNotificationService::~DesktopLocalNotificationService() {
    // The worker uses bus_ without holding the lock, so it must have ended before the bus is
    // closed below. Notifications still waiting in the queue are dropped.
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    if (bus_)
        sd_bus_flush_close_unref(bus_);
}

void DesktopLocalNotificationService::Initialize() {
    if (initialized_)
        return;
    // Set before the connection is tried, so a failed attempt is not repeated by a later call.
    initialized_ = true;
    if (const int result = sd_bus_open_user(&bus_); result < 0) {
        // A null bus_ is what the other methods and Connected() take as "off".
        bus_ = nullptr;
        Debug::Log(std::string("System: Desktop notifications are off: no session bus (") +
                   std::strerror(-result) + ")");
        return;
    }
    worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void DesktopLocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.Id] = channel;
}

void DesktopLocalNotificationService::Schedule(const LocalNotification& notification,
                                               const std::string& channelId) {
    // Looked up before the bus is checked, so an unknown channel throws even where notifications
    // are off.
    const auto channel = channels_.find(channelId);
    if (channel == channels_.end())
        throw std::invalid_argument("no notification channel \"" + channelId + "\"");
    if (!bus_) {
        Debug::Log("System: Notification \"" + notification.Title +
                   "\" not shown: desktop notifications are off");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // The urgency is fixed here: registering the channel again later does not alter entries
        // already queued. Entries with equal fire times are all kept, in the order they were
        // scheduled.
        scheduled_.emplace(notification.FireTime,
                           Pending{notification, UrgencyOf(channel->second)});
    }
    wake_.notify_all();
}

void DesktopLocalNotificationService::CancelAllScheduled() {
    std::lock_guard lock(mutex_);
    // An entry the worker has already taken out is no longer here and is still shown.
    scheduled_.clear();
}

void DesktopLocalNotificationService::RemoveAllDisplayed() {
    if (!bus_)
        return;
    {
        std::lock_guard lock(mutex_);
        // Only a flag, because shownIds_ and the bus calls belong to the worker.
        closeRequested_ = true;
    }
    wake_.notify_all();
}

int DesktopLocalNotificationService::ShownCount() const {
    std::lock_guard lock(mutex_);
    return shownCount_;
}

void DesktopLocalNotificationService::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const auto ready = [this] {
            return closeRequested_ || (!scheduled_.empty() && scheduled_.begin()->first <=
                                                                  std::chrono::system_clock::now());
        };
        if (scheduled_.empty() || closeRequested_) {
            wake_.wait(lock, stop, ready);
        } else {
            // A copy: the entry may be cancelled while the lock is let go.
            const auto nextFire = scheduled_.begin()->first;
            wake_.wait_until(lock, stop, nextFire, ready);
        }
        if (stop.stop_requested())
            return;
        if (closeRequested_) {
            // Cleared before the lock is released, so a request made while CloseShown runs sets it
            // again and is served on the next round.
            closeRequested_ = false;
            lock.unlock();
            CloseShown();
            lock.lock();
            continue;
        }
        // The wait can end with nothing due, for instance when the entry it waited for was
        // cancelled meanwhile.
        if (scheduled_.empty() || scheduled_.begin()->first > std::chrono::system_clock::now())
            continue;
        // Copied and erased under the lock, then shown without it: the bus call waits for the
        // server's reply, and the main thread must not be held up on mutex_ for that long.
        const Pending due = scheduled_.begin()->second;
        scheduled_.erase(scheduled_.begin());
        lock.unlock();
        Show(due);
        lock.lock();
    }
}

void DesktopLocalNotificationService::Show(const Pending& pending) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const LocalNotification& n = pending.notification;
    // app name, id to replace (none), icon, summary, body, actions (none), hints, expiry (the
    // server's default).
    const int result = sd_bus_call_method(bus_, kService, kPath, kInterface, "Notify", &error,
                                          &reply, "susssasa{sv}i", kApplicationName, 0u,
                                          n.LargeIcon.c_str(), n.Title.c_str(), n.Text.c_str(), 0,
                                          1, "urgency", "y", pending.urgency, -1);
    std::uint32_t id = 0;
    if (result >= 0 && sd_bus_message_read(reply, "u", &id) >= 0) {
        // The id list needs no lock, being the worker's own; the counter does, since ShownCount
        // reads it from another thread.
        shownIds_.push_back(id);
        std::lock_guard lock(mutex_);
        ++shownCount_;
    } else {
        Debug::LogError("System: Notification \"" + n.Title + "\" not shown: " +
                        (error.message ? error.message : std::strerror(-result)));
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
}

void DesktopLocalNotificationService::CloseShown() {
    for (const std::uint32_t id : shownIds_) {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        // A notification the player already dismissed is no error worth a line.
        sd_bus_call_method(bus_, kService, kPath, kInterface, "CloseNotification", &error, nullptr,
                           "u", id);
        sd_bus_error_free(&error);
    }
    // Each id is asked to close once, whatever the server answered. shownCount_ stays as it is,
    // since it counts what was ever handed over.
    shownIds_.clear();
}

}  // namespace Engine
