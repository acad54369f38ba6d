/*
 * Tests two desktop services: the cloud messaging service, which keeps an install token in a file,
 * and the local notification service when no session bus answers. The messaging tests start a
 * dependency check, wait for the background work to go idle, then drain the main thread queue
 * before they read a token. What carries a token from one service object to the next is the file
 * path handed to both. The notification test changes the process environment for its own length
 * and reads the captured log to see what the service reported.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/QuickWork.h"
#include "platform/services/notifications/DesktopCloudMessagingService.h"
#include "platform/services/notifications/DesktopLocalNotificationService.h"
#include "support/TempDir.h"

namespace {

using Engine::DesktopCloudMessagingService;
using Engine::MessagingDependencyStatus;

struct CheckOutcome {
    MessagingDependencyStatus status;
    std::string token;
};

// One check of a fresh service on `file`, and the token it then hands out on the main thread.
CheckOutcome CheckAndAskToken(const std::filesystem::path& file) {
    DesktopCloudMessagingService service(file);
    // Atomic because the handler may run on a worker thread. If it is never called the optional
    // stays empty, and value() below throws instead of returning a made-up status.
    std::atomic<std::optional<MessagingDependencyStatus>> status;
    service.CheckAndFixDependenciesAsync([&status](MessagingDependencyStatus s) { status = s; });
    // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_TRUE(Engine::QuickWork::WaitUntilIdle(std::chrono::seconds(5)));
    // Differs from the empty string, so a handler that never ran can be told from one that was
    // given an empty token.
    std::string token = "unanswered";
    service.GetTokenAsync([&token](const std::string& t) { token = t; });
    // The handler writes to a local by reference, so the queue has to be emptied before this
    // function returns.
    Engine::MainThreadQueue::Process().Drain();
    return {status.load().value(), token};
}

TEST(DesktopCloudMessaging, TheTokenIsMadeOncePerInstallAndKept) {
    TestSupport::TempDir data;
    // The two calls build separate service objects on the same file, so an equal token must have
    // come from the disk.
    const CheckOutcome first =
        CheckAndAskToken(data / DesktopCloudMessagingService::kTokenFileName);
    const CheckOutcome again =
        CheckAndAskToken(data / DesktopCloudMessagingService::kTokenFileName);
    EXPECT_EQ(first.status, MessagingDependencyStatus::Available);
    EXPECT_EQ(first.token.size(), 32u) << first.token;
    EXPECT_EQ(again.token, first.token);

    // A second empty folder stands for a second install, which must get a token of its own.
    TestSupport::TempDir otherInstall;
    EXPECT_NE(CheckAndAskToken(otherInstall / DesktopCloudMessagingService::kTokenFileName).token,
              first.token);
}

TEST(DesktopCloudMessaging, AFolderThatCannotKeepTheTokenMakesMessagingUnavailable) {
    TestSupport::TempDir data;
    const std::filesystem::path file = data / DesktopCloudMessagingService::kTokenFileName;
    std::filesystem::create_directory(file);  // where the token should be, a folder stands
    Engine::LogCapture log;
    const CheckOutcome outcome = CheckAndAskToken(file);
    EXPECT_EQ(outcome.status, MessagingDependencyStatus::UnavailableDisabled);
    EXPECT_EQ(outcome.token, "");
    EXPECT_TRUE(log.Contains("messaging token could not be stored"));
}

TEST(DesktopCloudMessaging, TheTokenHandlerHearsTheTokenOnTheMainThread) {
    TestSupport::TempDir data;
    DesktopCloudMessagingService service(data / DesktopCloudMessagingService::kTokenFileName);
    std::string heard;
    // Registered before the check starts, so the handler is in place when the token becomes ready.
    service.SetTokenReceived([&heard](const std::string& token) { heard = token; });
    service.CheckAndFixDependenciesAsync([](MessagingDependencyStatus) {});
    ASSERT_TRUE(Engine::QuickWork::WaitUntilIdle(std::chrono::seconds(5)));
    // The background work is done by now, so an empty string shows that the token is queued for
    // the main thread and not delivered from the worker.
    EXPECT_EQ(heard, "") << "not before the main thread drains its queue";
    Engine::MainThreadQueue::Process().Drain();
    EXPECT_EQ(heard.size(), 32u);
}

// The session bus the test's process sees, put back at the end.
class SessionBusAddress {
public:
    // Both variables are saved before either is changed. XDG_RUNTIME_DIR has to go too, as D-Bus
    // clients can fall back to the bus socket in that folder.
    explicit SessionBusAddress(const char* address) {
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
            const char* value = std::getenv(name);
            // Copies the text, because setenv may invalidate the pointer getenv returned; nullopt
            // keeps "not set" apart from "set to empty".
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~SessionBusAddress() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DesktopLocalNotifications, WithoutASessionBusTheServiceSaysSoOnceAndShowsNothing) {
    TestSupport::TempDir nowhere;
    // The folder exists but holds no such socket, so connecting fails.
    const std::string address = "unix:path=" + (nowhere / "no-bus").string();
    // Made before the service, so the service connects under this address and is destroyed before
    // the old environment returns.
    SessionBusAddress bus(address.c_str());
    Engine::LogCapture log;
    Engine::DesktopLocalNotificationService service;
    service.Initialize();
    service.Initialize();
    EXPECT_FALSE(service.Connected());
    int offLines = 0;
    for (const std::string& line : log.Texts())
        offLines += line.find("Desktop notifications are off") != std::string::npos;
    EXPECT_EQ(offLines, 1);

    // Schedule below accepts this channel id; the unregistered "other" throws even though there is
    // no bus.
    service.RegisterChannel(
        {"ztl_notification_channel", "ztl_notification_channel", "", {}, {}, {}, {}});
    EXPECT_NO_THROW(
        service.Schedule({"Title", "Text", "icon_0", "icon_1", {}}, "ztl_notification_channel"));
    EXPECT_TRUE(log.Contains("not shown"));
    EXPECT_THROW(service.Schedule({"Title", "Text", "", "", {}}, "other"), std::invalid_argument);
    service.CancelAllScheduled();
    service.RemoveAllDisplayed();
    EXPECT_EQ(service.ShownCount(), 0);
}

}  // namespace
