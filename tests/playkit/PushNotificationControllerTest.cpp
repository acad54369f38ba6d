/*
 * Checks the static notification controller against fake device, local notification and cloud
 * messaging services that record what they are asked to do. A test sets the operating system text
 * or the outcome of the dependency check, calls the controller, and reads the records and the
 * captured log. The API level read from that text decides whether a permission is requested and a
 * channel registered, and a registered channel is needed before anything can be scheduled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/FakeDeviceInfo.h"
#include "platform/services/notifications/FakeCloudMessagingService.h"
#include "platform/services/notifications/FakeLocalNotificationService.h"
#include "playkit/notifications/PushNotificationController.h"

namespace {

using Engine::MessagingDependencyStatus;
using Controller = PushNotificationController;

// Gives each test fresh fakes and puts them behind the controller's static interface.
class PushNotificationControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DeviceInfo::SetCurrent(device_);
        Controller::SetServices(local_, messaging_);
        // Setting the name and description registers nothing yet. They have to be in place before
        // InitializeLocalPush, which builds the channel from them.
        Controller::SetChannelName("ztl_notification_channel");
        Controller::SetChannelDescription("channel for ztl notification");
    }
    void TearDown() override {
        // The controller and the current device are static, so without this the next test would
        // start with this one's channel and services.
        Controller::Reset();
        Engine::DeviceInfo::SetCurrent(nullptr);
    }

    std::shared_ptr<Engine::FakeDeviceInfo> device_ = std::make_shared<Engine::FakeDeviceInfo>();
    std::shared_ptr<Engine::FakeLocalNotificationService> local_ =
        std::make_shared<Engine::FakeLocalNotificationService>();
    std::shared_ptr<Engine::FakeCloudMessagingService> messaging_ =
        std::make_shared<Engine::FakeCloudMessagingService>();
    // Captures from construction on, so it also holds lines logged during SetUp.
    Engine::LogCapture log_;
};

TEST(PushNotificationApiLevel, IsTheNumberAfterTheFirstDashOnlyWhenThatDashIsTheApiMarker) {
    // The Debian row is the tricky one: its first dash stands in 6.1.0-18, and the 18 must not be
    // taken for a level because no API marker comes before that dash. API-XY has the marker but no
    // number, so it gives no level either.
    const struct {
        const char* description;
        std::optional<int> level;
    } cases[] = {
        {"Android OS 13 / API-33 (TP1A.220624.014/G991BXXU5CVK1)", 33},
        {"Android OS 7.1.1 / API-25 (NMF26X/1234)", 25},
        {"API-3", 3},
        {"Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64 x86_64)", std::nullopt},
        {"Linux 6.1.0 x86_64", std::nullopt},
        {"Android OS 14 / API-XY", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Controller::ApiLevelFrom(c.description), c.level) << c.description;
}

TEST_F(PushNotificationControllerTest, AsksForThePermissionOnlyFromApiLevel33WithoutIt) {
    // The permission is requested at level 33 but not at 32, and a channel is made at 26 but not
    // at 25. The last row has no level at all: it gets a channel but no request.
    const struct {
        const char* description;
        bool granted;
        std::size_t requests;
        std::size_t channels;
    } cases[] = {
        {"Android OS 13 / API-33 (x)", false, 1, 1},
        {"Android OS 13 / API-33 (x)", true, 0, 1},
        {"Android OS 12 / API-32 (x)", false, 0, 1},
        {"Android OS 8.0.0 / API-26 (x)", false, 0, 1},  // channels begin at 26
        {"Android OS 7.1.1 / API-25 (x)", false, 0, 0},
        {"Debian GNU/Linux 12 (Linux 6.1.0-18-amd64 x86_64)", false, 0, 1},
    };
    for (const auto& c : cases) {
        // All rows share one fake, so its records are cleared to count only the current call. The
        // granted set goes too, or the permission from the second row would carry over.
        local_->permissionRequests.clear();
        local_->channels.clear();
        local_->granted.clear();
        if (c.granted)
            local_->granted.insert(Controller::kPostNotificationsPermission);
        device_->operatingSystem = c.description;
        Controller::InitializeLocalPush();
        EXPECT_EQ(local_->permissionRequests.size(), c.requests) << c.description;
        EXPECT_EQ(local_->channels.size(), c.channels) << c.description;
    }
}

TEST_F(PushNotificationControllerTest, RegistersOneHighImportancePublicChannelNamedByTheBoot) {
    device_->operatingSystem = "Debian GNU/Linux 12 (Linux 6.1.0-18-amd64 x86_64)";
    Controller::InitializeLocalPush();
    ASSERT_EQ(local_->channels.size(), 1u);
    const Engine::NotificationChannel& channel = local_->channels.front();
    EXPECT_EQ(channel.Id, "ztl_notification_channel");
    // The one name set in SetUp serves as both the channel's id and its visible name.
    EXPECT_EQ(channel.Name, "ztl_notification_channel");
    EXPECT_EQ(channel.Description, "channel for ztl notification");
    EXPECT_EQ(channel.Importance, Engine::NotificationImportance::High);
    EXPECT_TRUE(channel.CanBypassDnd);
    EXPECT_TRUE(channel.CanShowBadge);
    EXPECT_EQ(channel.LockScreen, Engine::LockScreenVisibility::Public);
    EXPECT_EQ(local_->initializeCount, 1);
}

TEST_F(PushNotificationControllerTest, MessagingIsAvailableOnlyAfterTheCheckSaysSo) {
    Controller::InitializeCloudMessaging();
    EXPECT_FALSE(Controller::IsMessagingAvailable());
    // The fake leaves the check open until this call, so the test can look at the state between
    // the request and the answer.
    ASSERT_TRUE(messaging_->CompleteDependencyCheck(MessagingDependencyStatus::Available));
    EXPECT_TRUE(Controller::IsMessagingAvailable());
    EXPECT_TRUE(messaging_->HasTokenHandler());
    EXPECT_TRUE(messaging_->HasMessageHandler());
    EXPECT_EQ(messaging_->PermissionRequestCount(), 1);
    EXPECT_TRUE(log_.Contains("push permission: Authorized"));

    Controller::InitializeCloudMessaging();  // a new check starts unavailable again
    EXPECT_FALSE(Controller::IsMessagingAvailable());
}

TEST_F(PushNotificationControllerTest, AnUnavailableCheckNamesItsStatusAndStaysUnavailable) {
    Controller::InitializeCloudMessaging();
    ASSERT_TRUE(messaging_->CompleteDependencyCheck(MessagingDependencyStatus::UnavailableMissing));
    EXPECT_FALSE(Controller::IsMessagingAvailable());
    EXPECT_TRUE(log_.Contains("UnavailableMissing"));
    // Handlers and the permission request belong to the successful path only, so a device that
    // fails the check never bothers the player with a prompt.
    EXPECT_FALSE(messaging_->HasTokenHandler());
    EXPECT_EQ(messaging_->PermissionRequestCount(), 0);
}

TEST_F(PushNotificationControllerTest, TheTokenGoesToTheLogAfterTheRequestLine) {
    messaging_->token = "abc123";
    Controller::ShowToken();
    // Exactly two lines are expected, so an extra log line in SetUp or ShowToken would break this
    // test.
    const std::vector<std::string> lines = log_.Texts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "System: Request token");
    EXPECT_NE(lines[1].find("abc123"), std::string::npos);
}

TEST_F(PushNotificationControllerTest, SendingOnAnUnregisteredChannelIsALoggedErrorNotACrash) {
    // The channel has a name from SetUp but is not registered, and a name alone is not enough to
    // send.
    Controller::SendNotification("Come back", "Your board waits", {});
    EXPECT_TRUE(local_->scheduled.empty());
    EXPECT_TRUE(log_.Contains("no notification channel"));

    Controller::InitializeLocalPush();
    Controller::SendNotification("Come back", "Your board waits", {});
    ASSERT_EQ(local_->scheduled.size(), 1u);
    EXPECT_EQ(local_->scheduled[0].first.SmallIcon, "icon_0");
    EXPECT_EQ(local_->scheduled[0].first.LargeIcon, "icon_1");
    // Each scheduled entry pairs the notification with the id of the channel it goes out on.
    EXPECT_EQ(local_->scheduled[0].second, "ztl_notification_channel");

    // Cancelling covers both kinds: those still waiting are dropped, and those already on display
    // are removed.
    Controller::CancelAllNotifications();
    EXPECT_TRUE(local_->scheduled.empty());
    EXPECT_EQ(local_->removeDisplayedCount, 1);
}

}  // namespace
