/*
 * Checks what the analytics client does from program start until its first events arrive: loading
 * the configuration, sending the registration once, taking over a queue from an earlier run, and
 * staying silent when it is not configured. A test writes a configuration resource, goes through
 * Boot() or Configure(), runs frames until a LoopbackCollector has the events, and compares their
 * names and bodies. MakeClient() stands for a restart: the queue file and PlayerPrefs carry over,
 * so the second client continues from what the first one left. The collector has to exist before
 * the configuration is written, because its port is part of the URL.
 */
#include <cstdlib>

#include "AnalyticsClientFixture.h"
#include "analytics/server/AppEventConst.h"

namespace AnalyticsClientTesting {
namespace {

using Quillo::Analytics::AppEventConst;
using Quillo::Analytics::AppEventDevice;
using Quillo::Analytics::AppEventQueue;
using Quillo::Analytics::AppEventSend;
using Quillo::Analytics::EventParam;
using Quillo::Analytics::EventParams;
using Quillo::Analytics::QuilloAnalyticsConfig;
using Quillo::Analytics::QuilloAnalyticsManager;

// Clears (or sets) the deployment's overrides for the length of a test.
class ScopedOverrides {
public:
    // A null argument unsets the variable. Nothing is saved beforehand: the destructor unsets both
    // variables whatever they held.
    ScopedOverrides(const char* url = nullptr, const char* key = nullptr) {
        Set(QuilloAnalyticsConfig::kUrlVariable, url);
        Set(QuilloAnalyticsConfig::kKeyVariable, key);
    }
    ~ScopedOverrides() {
        ::unsetenv(QuilloAnalyticsConfig::kUrlVariable);
        ::unsetenv(QuilloAnalyticsConfig::kKeyVariable);
    }

private:
    static void Set(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
};

class QuilloAnalyticsStartupTest : public AnalyticsClientTest {
protected:
    // The boot's order: fetch the client, load its configuration by name, wait, Initialize.
    void Boot() {
        bool loaded = false;
        // The callback only sets the flag. It must not run inside this call, because the event
        // logged below has to fall into the time when no configuration is there yet.
        client_->LoadConfig(QuilloAnalyticsConfig::kResourceName, [&] { loaded = true; });
        EXPECT_FALSE(loaded) << "the resource loads over the coming frames";
        Log("LOGGED_WHILE_LOADING");
        ASSERT_TRUE(RunUntilHandedOver([&] { return loaded; }));
        client_->Initialize();
    }

    // Built before the test body runs, so values set in the environment of the machine cannot
    // replace the test's URL and key.
    ScopedOverrides noOverrides_;
};

// Events logged while the configuration loads wait for it instead of being dropped.
TEST_F(QuilloAnalyticsStartupTest, AFreshInstallSendsRegisteredFirstAndKeepsWhatWasLoggedEarly) {
    LoopbackCollector collector;
    WriteConfigResource(Settings(collector.Url(), kApiKey, 2, true));
    Log("LOGGED_BEFORE_CONFIGURATION", {EventParam("level", 3)});
    Boot();
    // Four events: Register, the two logged before Initialize(), and the session start.
    ASSERT_TRUE(RunUntilDelivered(4, collector));
    auto bodies = collector.Bodies();
    ASSERT_EQ(bodies.size(), 4u);
    // Register comes first although two events were logged before Initialize() ran. It carries no
    // user, while the events after it have one.
    EXPECT_EQ(bodies[0]["ev_name"], AppEventConst::Register);
    EXPECT_EQ(bodies[0]["user_id"], nullptr);
    EXPECT_EQ(bodies[0]["p_user_id"], device_->deviceUniqueIdentifier);
    // Register sends an empty list of parameters and the session start sends null. The two forms
    // are distinct in the JSON, so both are pinned.
    EXPECT_EQ(bodies[0]["params"], Engine::Json::array());
    EXPECT_EQ(bodies[1]["ev_name"], "LOGGED_BEFORE_CONFIGURATION");
    EXPECT_EQ(bodies[1]["user_id"], "TestUser");
    EXPECT_EQ(bodies[1]["params"].size(), 1u);
    EXPECT_EQ(bodies[2]["ev_name"], "LOGGED_WHILE_LOADING");
    EXPECT_EQ(bodies[3]["ev_name"], AppEventConst::SessionStart);
    EXPECT_EQ(bodies[3]["user_id"], "TestUser");
    EXPECT_EQ(bodies[3]["params"], nullptr);
    // This stored flag outlives the client. With it set, the second boot adds only two events,
    // which makes six in all and no second Register.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(QuilloAnalyticsManager::RegisteredEventRecordDataKey), 1);

    MakeClient();  // the next start of the program
    Boot();
    ASSERT_TRUE(RunUntilDelivered(6, collector));
    EXPECT_EQ(collector.EventNames(),
              (std::vector<std::string>{AppEventConst::Register, "LOGGED_BEFORE_CONFIGURATION",
                                        "LOGGED_WHILE_LOADING", AppEventConst::SessionStart,
                                        "LOGGED_WHILE_LOADING", AppEventConst::SessionStart}));
}

TEST_F(QuilloAnalyticsStartupTest, ARegistrationQueuedButUndeliveredStillArrivesAfterARestart) {
    LoopbackCollector collector;
    // The constructor has already started the collector, so its port is known and Url() stays
    // right while it is down.
    collector.Stop();
    WriteConfigResource(Settings(collector.Url(), kApiKey, 2, true));
    Boot();
    ASSERT_TRUE(RunUntil([&] { return !client_->IsSending(); }));
    // Register, the event logged while loading and the session start are all still in the file
    // after the failed attempt.
    ASSERT_EQ(QueueFile()->size(), 3u);

    collector.Start();
    MakeClient();
    Boot();
    // Three events from the first run and two from the second. Register is not queued again,
    // although it had not been delivered when the program restarted.
    ASSERT_TRUE(RunUntilDelivered(5, collector));
    EXPECT_EQ(collector.EventNames(),
              (std::vector<std::string>{AppEventConst::Register, "LOGGED_WHILE_LOADING",
                                        AppEventConst::SessionStart, "LOGGED_WHILE_LOADING",
                                        AppEventConst::SessionStart}));
}

TEST_F(QuilloAnalyticsStartupTest, TheDeploymentsEnvironmentOverridesTheShippedEndpointAndKey) {
    LoopbackCollector collector;
    ScopedOverrides overrides(collector.Url().c_str(), kApiKey);
    // The resource names another endpoint and another key, so an event can reach this collector
    // only through the overriding URL.
    WriteConfigResource(Settings("http://127.0.0.1:9/not-here", "shipped-key"));
    bool loaded = false;
    // Unlike LoadConfig() in Boot(), this call runs the callback before it returns, so no frames
    // are needed.
    client_->LoadConfigImmediately(QuilloAnalyticsConfig::kResourceName, [&] { loaded = true; });
    EXPECT_TRUE(loaded);
    client_->Initialize();
    ASSERT_TRUE(RunUntilDelivered(1, collector));
    EXPECT_EQ(collector.EventNames(), std::vector<std::string>{AppEventConst::SessionStart});
}

struct UnconfiguredCase {
    const char* what;
    std::optional<std::string> resource;  // nothing: no resource at all
};

class QuilloAnalyticsUnconfiguredTest : public QuilloAnalyticsStartupTest,
                                        public ::testing::WithParamInterface<UnconfiguredCase> {};

TEST_P(QuilloAnalyticsUnconfiguredTest, DropsEveryEventWithoutAWord) {
    LoopbackCollector collector;
    if (GetParam().resource) {
        std::string resource = *GetParam().resource;
        // Puts the collector's real address in place of the mark, which is 5 characters long. The
        // loop ends because the address does not contain the mark itself. The "no key" case thus
        // has a working endpoint, and a request sent in spite of the missing key would be noticed.
        for (std::size_t at; (at = resource.find("{URL}")) != std::string::npos;)
            resource.replace(at, 5, collector.Url());
        std::filesystem::create_directories(data_ / "assets" / "Resources");
        ASSERT_TRUE(Engine::WriteFileAtomic(
            Engine::Resources::PathOf(QuilloAnalyticsConfig::kResourceName), resource));
    }
    Boot();
    // From here on, nothing may be left behind: no queued event, no used index, no file and no
    // request, not even a rejected one. The registration flag also stays 0, so Register does not
    // count as done.
    EXPECT_FALSE(client_->IsConfigured());
    Log("LEVEL_START", {EventParam("level", 1)});
    RunFor(1);
    EXPECT_TRUE(client_->SendDataList().empty());
    EXPECT_EQ(client_->EventIndex(), 0);
    EXPECT_FALSE(std::filesystem::exists(data_ / "AppEventRestore.json"));
    EXPECT_TRUE(collector.Stored().empty());
    EXPECT_EQ(collector.Server().RejectedCount(), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(QuilloAnalyticsManager::RegisteredEventRecordDataKey), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, QuilloAnalyticsUnconfiguredTest,
    ::testing::Values(UnconfiguredCase{"as shipped", R"({"_liveURL":"","_liveAndroidAPIKey":""})"},
                      UnconfiguredCase{"no key", R"({"_liveURL":"{URL}","_liveAndroidAPIKey":""})"},
                      UnconfiguredCase{"no endpoint",
                                       R"({"_liveURL":"","_liveAndroidAPIKey":"k3y"})"},
                      UnconfiguredCase{"no resource", std::nullopt},
                      UnconfiguredCase{"not JSON", "{\"_liveURL\": "}));

// The indices of the records left in the file, in file order, and the index the next logged event
// must get.
struct RestoreCase {
    std::vector<int> storedIndices;
    int nextIndex;
};

class QuilloAnalyticsRestoreTest : public AnalyticsClientTest,
                                   public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(QuilloAnalyticsRestoreTest, SendsWhatAnEarlierRunLeftAndNumbersOnFromTheHighest) {
    // Logged by an older version of the game: the restored records keep the body built then.
    const AppEventDevice olderBuild{"0.9.0", "Linux", "Test OS 0.9", std::nullopt};
    AppEventQueue left;
    std::vector<std::string> names;
    for (int index : GetParam().storedIndices) {
        names.push_back("LEFT_" + std::to_string(index));
        const EventParams params{EventParam("index", index)};
        left.emplace_back(index, "TestUser", device_->deviceUniqueIdentifier, names.back(), &params,
                          olderBuild);
    }
    // The counter is 0, as in a queue without event numbers. The indices under test are a separate
    // count.
    ASSERT_TRUE(backUp_->SaveRestoreFile({left, 0}));

    LoopbackCollector collector;
    Configure(collector.Url());
    Log("NEW");
    names.push_back("NEW");
    EXPECT_EQ(client_->SendDataList().back().Index, GetParam().nextIndex);
    ASSERT_TRUE(RunUntilDelivered(names.size(), collector));
    // Records go out in file order, not by index: 12, 3, 5 arrive as LEFT_12, LEFT_3, LEFT_5 and
    // then NEW.
    EXPECT_EQ(collector.EventNames(), names);
    const auto bodies = collector.Bodies();
    EXPECT_EQ(bodies.front()["app_version"], "0.9.0");
    EXPECT_EQ(bodies.back()["app_version"], "1.2.3");
    EXPECT_TRUE(QueueFile()->empty());
}

// With 12, 3, 5 the highest index is not the last one, so 13 shows that the whole queue is
// searched. 2147483647 is the largest 32-bit int, and adding one would overflow, so numbering
// starts again at 1.
INSTANTIATE_TEST_SUITE_P(Queues, QuilloAnalyticsRestoreTest,
                         ::testing::Values(RestoreCase{{7, 8, 9}, 10}, RestoreCase{{12, 3, 5}, 13},
                                           RestoreCase{{2147483646, 2147483647}, 1},
                                           RestoreCase{{1}, 2}));

}  // namespace
}  // namespace AnalyticsClientTesting
