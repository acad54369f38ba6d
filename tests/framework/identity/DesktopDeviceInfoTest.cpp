/*
 * Runs the desktop device information against a scratch data folder and checks how the device id
 * is made, stored and replaced. The first request makes an id and writes it to a file, and later
 * objects read it back, so a new object stands for the next run of the program. Other tests damage
 * or block that file, and the last one follows the id up into the default user identity. The log
 * is captured with its echo off.
 */
#include <gtest/gtest.h>

#include <regex>

#include "framework/identity/UserInformation.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/services/DeviceInfo.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class DesktopDeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override { echo_ = Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }
    fs::path IdFile() const { return folder_ / Engine::DesktopDeviceInfo::kDeviceIdFileName; }
    // The whole string has to match, so upper-case digits, a wrong length or a trailing newline
    // all fail.
    static bool LooksLikeAnId(const std::string& id) {
        return std::regex_match(id, std::regex("[0-9a-f]{32}"));
    }

    TestSupport::ScratchFolder folder_{TestSupport::ScratchFolder::Role::PersistentData};
    Engine::LogCapture log_;
    bool echo_ = true;
};

TEST_F(DesktopDeviceInfoTest, MakesTheDeviceIdOnceAndKeepsItInTheDataFolder) {
    const std::string id = Engine::DesktopDeviceInfo().DeviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeAnId(id)) << id;
    // The file holds the id and a newline; the returned id has none.
    EXPECT_EQ(*Engine::ReadFileText(IdFile()), id + "\n");
    EXPECT_EQ(Engine::DesktopDeviceInfo().DeviceUniqueIdentifier(), id) << "the next run";

    TestSupport::TempDir otherFolder;
    Engine::DesktopDeviceInfo device;
    // Asking once before the switch matters: the same object has already answered for the old
    // folder and must not repeat that id for the new one.
    EXPECT_EQ(device.DeviceUniqueIdentifier(), id);
    Engine::Paths::SetPersistentData(otherFolder.Path());
    const std::string other = device.DeviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeAnId(other));
    EXPECT_NE(other, id) << "a fresh data folder is a fresh install";
}

TEST_F(DesktopDeviceInfoTest, ReplacesAFileThatHoldsNoId) {
    // Each text breaks the format differently: empty, not hexadecimal, 32 digits in upper case,
    // and only 16 digits.
    for (const std::string text :
         {"", "not an id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef"}) {
        ASSERT_TRUE(Engine::WriteFileAtomic(IdFile(), text));
        // Without this, the message from an earlier round would satisfy the check below.
        log_.Clear();
        const std::string id = Engine::DesktopDeviceInfo().DeviceUniqueIdentifier();
        EXPECT_TRUE(LooksLikeAnId(id)) << text;
        EXPECT_NE(id, text);
        EXPECT_EQ(*Engine::ReadFileText(IdFile()), id + "\n");
        EXPECT_TRUE(log_.Contains("new id")) << text;
    }
}

TEST_F(DesktopDeviceInfoTest, AnIdThatCannotBeStoredStillServesTheRun) {
    // A file cannot be written under a folder's name, and the child keeps a plain remove from
    // clearing the folder away.
    fs::create_directories(IdFile() / "in-the-way");  // a folder where the file should be
    Engine::DesktopDeviceInfo device;
    const std::string id = device.DeviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeAnId(id));
    // With nothing on disk to read back, the same object must repeat the id from memory.
    EXPECT_EQ(device.DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log_.Contains("the device id could not be stored"));
}

TEST_F(DesktopDeviceInfoTest, DescribesTheDesktopWithoutAnAppSetId) {
    Engine::DesktopDeviceInfo device;
    EXPECT_EQ(device.PlatformName(), "Linux");
    EXPECT_NE(device.OperatingSystem().find("Linux"), std::string::npos)
        << device.OperatingSystem();
    EXPECT_TRUE(std::regex_match(device.ApplicationVersion(), std::regex(R"(\d+\.\d+\.\d+)")));
    const Engine::AppSetIdAnswer answer = device.AppSetId();
    // The missing id is reported as an answer with an error and a message.
    EXPECT_FALSE(answer.Id);
    EXPECT_FALSE(answer.Error.empty());
    EXPECT_FALSE(answer.Message.empty());
}

TEST_F(DesktopDeviceInfoTest, TheDefaultIdentityOfADesktopIsValid) {
    // With no device set, the default one has to be the desktop, as the id is compared with its
    // file.
    Engine::DeviceInfo::SetCurrent(nullptr);
    Quillo::UserId::DefaultUserInformation user;
    EXPECT_TRUE(user.IsUserIdValid());
    // The first 32 characters are the id without the newline.
    EXPECT_EQ(user.UserId(), Engine::ReadFileText(IdFile())->substr(0, 32));
}

}  // namespace
