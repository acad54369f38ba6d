/*
 * Checks the fake ad network's settings along both ways they arrive: as a JSON patch applied to an
 * object, and as a file read from disk. The patch tests pin that a refused patch leaves the object
 * untouched and explains itself. The file tests expect a missing file to be silent, while a broken
 * one falls back to the defaults with one error line in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "support/TempDir.h"

namespace {

using Engine::AdNetworkSettings;
using Engine::Json;

// The keys are compared as a vector, so their order counts as well as their names, and an added
// setting fails here until it is listed.
TEST(AdNetworkSettings, TheStateHasExactlyTheSixSettings) {
    const Json state = AdNetworkSettings{}.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"rewardedFill", "interstitialFill", "displayFails",
                                              "neverDisplays", "duration", "loadDelay"}));
}

TEST(AdNetworkSettings, APatchChangesOnlyTheKeysItNames) {
    AdNetworkSettings settings;
    std::string error;
    ASSERT_TRUE(settings.Apply(
        {{"rewardedFill", false}, {"neverDisplays", true}, {"duration", 2.5}}, &error));
    AdNetworkSettings expected;
    expected.rewardedFill = false;
    expected.neverDisplays = true;
    expected.duration = 2.5;
    EXPECT_EQ(settings, expected);
    // An empty object is a valid patch: it succeeds and keeps what the first patch set rather than
    // going back to the defaults.
    ASSERT_TRUE(settings.Apply(Json::object(), &error));
    EXPECT_EQ(settings, expected);
}

TEST(AdNetworkSettings, ABadPatchIsRefusedWithItsReasonAndChangesNothing) {
    struct Case {
        Json patch;
        std::string reason;
    };
    // Types are strict: the number 1 is no boolean and the string "1" is no number. Reasons are
    // matched as substrings, so a case may give just the part that matters.
    const std::vector<Case> cases = {
        {Json::array(), "must be a JSON object"},
        {{{"fill", true}}, "unknown ad network setting \"fill\""},
        {{{"displayFails", "yes"}}, "\"displayFails\" must be true or false"},
        {{{"interstitialFill", 1}}, "\"interstitialFill\" must be true or false"},
        {{{"duration", -1}}, "\"duration\" must be a number of seconds, 0 or more"},
        {{{"loadDelay", "1"}}, "\"loadDelay\" must be a number of seconds, 0 or more"},
        // A good key before a bad one is not taken either.
        {{{"rewardedFill", false}, {"duration", nullptr}}, "\"duration\""},
    };
    for (const Case& c : cases) {
        AdNetworkSettings settings;
        std::string error;
        EXPECT_FALSE(settings.Apply(c.patch, &error)) << c.patch.dump();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Each case starts from fresh settings, so comparing with the defaults shows that nothing
        // was taken, not even the valid rewardedFill of the last case.
        EXPECT_EQ(settings, AdNetworkSettings{}) << c.patch.dump();
    }
}

class AdNetworkSettingsFile : public ::testing::Test {
protected:
    // The echo switch is process-wide, so its previous value is kept and put back for later tests.
    void SetUp() override { echo_ = Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir / AdNetworkSettings::kFileName;
        EXPECT_TRUE(Engine::WriteFileAtomic(file, text));
        return file;
    }

    TestSupport::TempDir dir;
    Engine::LogCapture log;

private:
    bool echo_ = true;
};

TEST_F(AdNetworkSettingsFile, AMissingFileGivesTheDefaultsQuietly) {
    EXPECT_EQ(AdNetworkSettings::LoadFile(dir / AdNetworkSettings::kFileName), AdNetworkSettings{});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdNetworkSettingsFile, TheFileInTheDataFolderIsRead) {
    const auto previous = Engine::Paths::PersistentData();
    Engine::Paths::SetPersistentData(dir.Path());
    Write(R"({"interstitialFill": false, "loadDelay": 0.25, "duration": 8})");
    const AdNetworkSettings settings = AdNetworkSettings::LoadFromDataFolder();
    // The data folder is process-wide too and is restored as soon as the load is done. The keys
    // absent from the file, such as rewardedFill, are expected to keep their defaults.
    Engine::Paths::SetPersistentData(previous);
    EXPECT_FALSE(settings.interstitialFill);
    EXPECT_TRUE(settings.rewardedFill);
    EXPECT_EQ(settings.loadDelay, 0.25);
    EXPECT_EQ(settings.duration, 8);
}

TEST_F(AdNetworkSettingsFile, ABrokenFileGivesTheDefaultsAndAnErrorNamingFileAndFault) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"duration": 5,)", "is broken"},
        {R"({"duration": "long"})", "\"duration\" must be a number of seconds"},
        {R"({"rewardedFill": false, "colour": "red"})", "unknown ad network setting \"colour\""},
        {R"([true])", "must be a JSON object"},
    };
    for (const auto& [text, fault] : cases) {
        // One capture serves all the cases, so it is emptied before each; otherwise the count of
        // exactly one line would include earlier errors.
        log.Clear();
        const auto file = Write(text);
        EXPECT_EQ(AdNetworkSettings::LoadFile(file), AdNetworkSettings{}) << text;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
        EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(fault), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("default settings are used"), std::string::npos);
    }
}

}  // namespace
