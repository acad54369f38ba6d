/*
 * Checks the user identity and the advertising id, both of which fall back on the device id on a
 * desktop. A scope object installs a fake device with a chosen id, so the expected values are
 * known in advance. Plain identities are tested without any device.
 */
#include <gtest/gtest.h>

#include "framework/identity/AdvertisementIdentifier.h"
#include "framework/identity/UserInformation.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/FakeDeviceInfo.h"

namespace {

using Quillo::UserId::DefaultUserInformation;
using Quillo::UserId::UserInformation;

// Makes a fake the global current device for as long as the object lives. The destructor also runs
// when an ASSERT leaves the test early, so the fake does not reach later tests.
class DeviceScope {
public:
    explicit DeviceScope(std::string deviceId)
        : device_(std::make_shared<Engine::FakeDeviceInfo>()) {
        device_->deviceUniqueIdentifier = std::move(deviceId);
        Engine::DeviceInfo::SetCurrent(device_);
    }
    ~DeviceScope() { Engine::DeviceInfo::SetCurrent(nullptr); }

private:
    std::shared_ptr<Engine::FakeDeviceInfo> device_;
};

TEST(UserInformationTest, AnIdIsValidWhenItIsNotEmpty) {
    // The four rows cover each mix of empty and filled, showing that one id's validity does not
    // depend on the other.
    const struct {
        std::string userId, pUserId;
        bool userValid, pUserValid;
    } cases[] = {{"TestUser", "device", true, true},
                 {"", "device", false, true},
                 {"TestUser", "", true, false},
                 {"", "", false, false}};
    for (const auto& test : cases) {
        UserInformation user(test.userId, test.pUserId);
        EXPECT_EQ(user.IsUserIdValid(), test.userValid) << test.userId;
        EXPECT_EQ(user.IsPUserIdValid(), test.pUserValid) << test.pUserId;
    }
    // Made without ids, so it starts invalid and becomes valid through the setters.
    UserInformation user;
    EXPECT_FALSE(user.IsUserIdValid());
    user.SetUserId("later");
    user.SetPUserId("device");
    EXPECT_EQ(user.UserId(), "later");
    EXPECT_TRUE(user.IsPUserIdValid());
}

TEST(UserInformationTest, TheDefaultIdentityIsTheDevice) {
    // Must come before the user object, so that the fake is in place whenever the id is read.
    DeviceScope device("0123456789abcdef0123456789abcdef");
    DefaultUserInformation user;
    EXPECT_EQ(user.UserId(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(user.PUserId(), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(user.IsUserIdValid());
}

TEST(AdvertisementIdentifierTest, TheDesktopAnswersAtOnceWithTheDeviceId) {
    DeviceScope device("fedcba98765432100123456789abcdef");
    std::optional<std::pair<std::string, bool>> answer;
    Quillo::AdId::GetAdId(
        [&](const std::string& id, bool tracking) { answer.emplace(id, tracking); });
    // No queue is drained here, so this holds only if the callback ran inside GetAdId. It also
    // guards the dereferences below.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, "fedcba98765432100123456789abcdef");
    EXPECT_TRUE(answer->second);
}

}  // namespace
