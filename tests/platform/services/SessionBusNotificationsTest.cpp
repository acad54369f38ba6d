/*
 * Runs the notification service against a dbus-daemon started for the test, with a small server on
 * that bus answering Notify and CloseNotification. The server's handlers run on a thread of their
 * own and write what they were asked into one shared record, which the test reads under the
 * record's mutex. The test lets the service connect, schedules one notification that is due and
 * one an hour away, waits for the due one to arrive, then withdraws it and checks the id that
 * comes back. Delivery crosses threads and processes, so results are polled for with a time limit.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/notifications/DesktopLocalNotificationService.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// What the stand-in notification server was asked.
struct Received {
    // Guards the vectors below: the server thread appends while the test reads. The first three
    // grow together, so one index describes one notification.
    std::mutex mutex;
    std::vector<std::string> summaries;
    std::vector<std::string> bodies;
    std::vector<int> urgencies;
    // Ids as OnNotify handed them out, in the order they were closed.
    std::vector<std::uint32_t> closed;
};

// Reads the hints a{sv} and returns the "urgency" byte, or -1.
int ReadUrgency(sd_bus_message* message) {
    // Stays -1 if the hints cannot be entered or hold no "urgency" key.
    int urgency = -1;
    if (sd_bus_message_enter_container(message, 'a', "{sv}") < 0)
        return urgency;
    // Entering returns 0 at the end of the array and a negative number on error, so both end the
    // loop.
    while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        sd_bus_message_read(message, "s", &key);
        if (std::string(key) == "urgency") {
            std::uint8_t value = 0;
            sd_bus_message_read(message, "v", "y", &value);
            urgency = value;
        } else {
            // An entry's value must be consumed even when it is not wanted, or leaving the
            // container fails.
            sd_bus_message_skip(message, "v");
        }
        sd_bus_message_exit_container(message);
    }
    sd_bus_message_exit_container(message);
    return urgency;
}

// Reads the arguments in signature order, since a message is read from front to back: five basic
// values, the skipped list of actions, then the hints. The trailing integer is left unread. The
// reply id is the number of notifications so far, so the first gets 1.
int OnNotify(sd_bus_message* message, void* data, sd_bus_error*) {
    auto& received = *static_cast<Received*>(data);
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    std::uint32_t replaces = 0;
    sd_bus_message_read(message, "susss", &app, &replaces, &icon, &summary, &body);
    sd_bus_message_skip(message, "as");
    const int urgency = ReadUrgency(message);
    // Taken after the message is parsed and held through the reply, so the size used as the id
    // belongs to this call. The strings point into the message and are copied here.
    std::lock_guard lock(received.mutex);
    received.summaries.push_back(summary);
    received.bodies.push_back(body);
    received.urgencies.push_back(urgency);
    return sd_bus_reply_method_return(message, "u",
                                      static_cast<std::uint32_t>(received.summaries.size()));
}

int OnClose(sd_bus_message* message, void* data, sd_bus_error*) {
    auto& received = *static_cast<Received*>(data);
    std::uint32_t id = 0;
    sd_bus_message_read(message, "u", &id);
    std::lock_guard lock(received.mutex);
    received.closed.push_back(id);
    return sd_bus_reply_method_return(message, "");
}

// Handlers receive the pointer given when the table is added to the bus, here the address of the
// Received record.
const sd_bus_vtable kServerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("CloseNotification", "u", "", OnClose, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

// A private session bus (its own dbus-daemon on a socket in a temporary folder) with a
// stand-in desktop notification server on it, answering on a thread of its own.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        address_ = "unix:path=" + (folder_ / "bus").string();
        // With --nofork the daemon stays the direct child, so the stored pid is the process to
        // signal and wait for.
        daemon_ = TestSupport::SpawnWithoutDisplay({"/usr/bin/dbus-daemon", "--session", "--nofork",
                                                    "--nopidfile", "--address=" + address_},
                                                   folder_ / "daemon.log");
        // The daemon needs time to open its socket, so serving is retried up to 200 times at 25
        // ms, about five seconds.
        for (int attempt = 0; attempt < 200 && !Serve(); ++attempt)
            std::this_thread::sleep_for(25ms);
    }
    // The order matters: the server thread uses the connection until it is joined, so the bus is
    // released after that, and the daemon is ended last.
    ~PrivateSessionBus() {
        stop_ = true;
        if (server_.joinable())
            server_.join();
        if (bus_)
            sd_bus_flush_close_unref(bus_);
        // The check also keeps -1 away from kill, which would signal every process it may reach.
        if (daemon_ > 0) {
            ::kill(daemon_, SIGTERM);
            ::waitpid(daemon_, nullptr, 0);
        }
    }
    bool Ready() const { return ready_; }
    const std::string& Address() const { return address_; }
    // Lock the record's mutex before reading, as the server thread may be writing.
    Received& Got() { return received_; }

private:
    // Makes one attempt on a fresh connection. A failure drops the connection and sets the pointer
    // to null, so the next attempt starts anew and the destructor has nothing to release.
    bool Serve() {
        if (sd_bus_new(&bus_) < 0)
            return false;
        sd_bus_set_address(bus_, address_.c_str());
        // Makes sd-bus greet the daemon as a bus client, which is needed before a name can be
        // requested.
        sd_bus_set_bus_client(bus_, 1);
        // The object is added before the name is requested, so whoever finds the name also finds
        // its methods.
        if (sd_bus_start(bus_) < 0 ||
            sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", kServerTable,
                                     &received_) < 0 ||
            sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0) {
            bus_ = sd_bus_flush_close_unref(bus_);
            return false;
        }
        ready_ = true;
        server_ = std::thread([this] {
            while (!stop_) {
                // A positive result means something was handled and more may be queued, so it
                // waits only when nothing is left.
                if (sd_bus_process(bus_, nullptr) > 0)
                    continue;
                sd_bus_wait(bus_, 50'000);  // microseconds: the stop flag is read as often
            }
        });
        return true;
    }

    // Declared first and so destroyed last; the destructor body has ended the daemon before its
    // folder goes.
    TestSupport::TempDir folder_;
    std::string address_;
    pid_t daemon_ = -1;
    sd_bus* bus_ = nullptr;
    bool ready_ = false;
    std::atomic<bool> stop_ = false;
    Received received_;
    std::thread server_;
};

// Polls up to 400 times at 10 ms, about four seconds. The condition is called once more for the
// result, so it must stay true once met and may not have side effects.
template <class Condition>
bool WaitFor(Condition condition) {
    for (int attempt = 0; attempt < 400 && !condition(); ++attempt)
        std::this_thread::sleep_for(10ms);
    return condition();
}

TEST(SessionBusNotifications, ADueNotificationReachesTheDesktopServerAndCanBeTakenBack) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.Ready()) << "no private session bus";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    // Declared after the bus, so it is destroyed while the daemon still runs.
    Engine::DesktopLocalNotificationService service;
    // The address is in the environment only while the service connects; the connection then lasts
    // without it.
    service.Initialize();
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(service.Connected());

    Engine::NotificationChannel channel{"ztl_notification_channel", "ztl_notification_channel",
                                        "channel for ztl notification"};
    channel.Importance = Engine::NotificationImportance::High;
    channel.CanBypassDnd = true;
    service.RegisterChannel(channel);
    const auto now = std::chrono::system_clock::now();
    // Scheduled first but due later, so if it arrived below, the due time would have been ignored.
    service.Schedule({"Later", "Not yet", "icon_0", "icon_1", now + std::chrono::hours(1)},
                     channel.Id);
    service.Schedule({"Your board waits", "Come back and clear a line", "icon_0", "icon_1", now},
                     channel.Id);
    ASSERT_TRUE(WaitFor([&] { return service.ShownCount() == 1; }));
    {
        // Locked in a block of its own: the mutex is not recursive, and the wait further down
        // locks it again on this same thread.
        std::lock_guard lock(bus.Got().mutex);
        EXPECT_EQ(bus.Got().summaries, (std::vector<std::string>{"Your board waits"}));
        EXPECT_EQ(bus.Got().bodies, (std::vector<std::string>{"Come back and clear a line"}));
        EXPECT_EQ(bus.Got().urgencies, (std::vector<int>{2})) << "it may show in do-not-disturb";
    }
    service.CancelAllScheduled();  // the one an hour away never shows
    service.RemoveAllDisplayed();
    // Locks anew on each try, which lets the server thread record the call in between.
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(bus.Got().mutex);
        return !bus.Got().closed.empty();
    }));
    std::lock_guard lock(bus.Got().mutex);
    // The due notification was the first to arrive, so OnNotify gave it id 1.
    EXPECT_EQ(bus.Got().closed, (std::vector<std::uint32_t>{1}));
    // The count is of notifications shown so far; taking one back does not lower it.
    EXPECT_EQ(service.ShownCount(), 1);
}

}  // namespace
