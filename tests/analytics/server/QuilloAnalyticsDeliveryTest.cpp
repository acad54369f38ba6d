#include "AnalyticsClientFixture.h"

namespace AnalyticsClientTesting {
namespace {

using Quillo::Analytics::EventParam;
using Quillo::Analytics::EventParams;

using QuilloAnalyticsDeliveryTest = AnalyticsClientTest;

TEST_F(QuilloAnalyticsDeliveryTest, SendsOnePutPerEventWithTheBodyKeysInOrder) {
    LoopbackCollector collector;
    Configure(collector.Url());
    Log("RESULT", {EventParam("score", 35), EventParam("pack", std::string("Spring")),
                   EventParam("remain", 0.25f)});
    client_->LogEvent("session_start", nullptr);
    ASSERT_TRUE(RunUntilDelivered(2, collector));

    const auto stored = collector.Stored();
    ASSERT_EQ(stored.size(), 2u);
    // Accepted means the PUT carried "x-api-key" and "Content-Type: application/json".
    EXPECT_EQ(collector.Server().RejectedCount(), 0);
    EXPECT_EQ(
        stored[0].body,
        R"({"ev_name":"RESULT","user_id":"TestUser","p_user_id":"device-0001","app_version":"1.2.3",)"
        R"("device_model":"Linux","os_version":"Test OS 1.0","vendor_identifier":null,"params":[)"
        R"({"key":"score","string_value":null,"numeric_value":35.0},)"
        R"({"key":"pack","string_value":"Spring","numeric_value":null},)"
        R"({"key":"remain","string_value":null,"numeric_value":0.25}]})");
    EXPECT_EQ(collector.Bodies()[1]["params"], nullptr);

    // The app-set id is asked for every new record, and its absence is reported once.
    EXPECT_EQ(device_->appSetIdReads, 2);
    int reports = 0;
    for (const std::string& line : log_.Texts())
        reports += line.rfind("[AppSetId load fail] NotSupported\nMessage: ", 0) == 0;
    EXPECT_EQ(reports, 1);
}

TEST_F(QuilloAnalyticsDeliveryTest, SendsStrictlyInOrderWithOneRequestAtATime) {
    LoopbackCollector collector(kApiKey, std::chrono::milliseconds(10));
    Configure(collector.Url());
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("EVENT_" + std::to_string(i));
        Log(names.back(), {EventParam("n", i)});
        if (i % 4 == 0)
            RunUntil([] { return false; }, 0.05);  // some are logged while one is in flight
    }
    ASSERT_TRUE(RunUntilDelivered(names.size(), collector));
    EXPECT_EQ(collector.EventNames(), names);
    EXPECT_EQ(collector.Server().MostConcurrentRequests(), 1);
    EXPECT_TRUE(QueueFile()->empty());
    EXPECT_EQ(client_->EventIndex(), 12);
}

TEST_F(QuilloAnalyticsDeliveryTest, AnOutageQueuesEventsAndBacksOffOneTwoThreeTimesThePause) {
    LoopbackCollector collector;
    collector.Stop();
    Configure(collector.Url(), kApiKey, 2.0);
    Log("A");
    Log("B");
    Log("C");
    ASSERT_TRUE(RunUntil([&] { return attemptTimes_.size() == 4 && !client_->IsSending(); }));
    ASSERT_EQ(attemptTimes_.size(), 4u);
    constexpr double kFrame = 1.0 / 60;
    for (std::size_t i = 1; i < attemptTimes_.size(); ++i) {
        EXPECT_NEAR(attemptTimes_[i] - attemptTimes_[i - 1], 2.0 * static_cast<double>(i),
                    1.5 * kFrame)
            << i;
    }
    EXPECT_EQ(client_->RetryCount(), 4);
    ASSERT_EQ(client_->SendDataList().size(), 3u);
    EXPECT_EQ(QueueFile()->size(), 3u);

    // Logged during the pause: queued behind the head, which is tried again at once.
    Log("D");
    ASSERT_TRUE(RunUntil([&] { return !client_->IsSending(); }));
    EXPECT_EQ(client_->SendDataList().back().EventData.EventName, "D");
    EXPECT_TRUE(collector.Stored().empty());

    collector.Start();
    ASSERT_TRUE(RunUntilDelivered(4, collector));
    RunFor(3 * 2.0 * 6);  // every pause still running ends without sending anything twice
    EXPECT_EQ(collector.EventNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(client_->RetryCount(), 0);
    EXPECT_TRUE(QueueFile()->empty());
}

TEST_F(QuilloAnalyticsDeliveryTest, ARefusedKeyKeepsTheRecordAndRetries) {
    LoopbackCollector collector("the-collector-expects-another-key");
    Configure(collector.Url(), kApiKey, 1.0);
    Log("LEVEL_START");
    ASSERT_TRUE(
        RunUntil([&] { return collector.Server().RejectedCount() >= 3 && !client_->IsSending(); }));
    EXPECT_TRUE(collector.Stored().empty());
    ASSERT_EQ(client_->SendDataList().size(), 1u);
    EXPECT_EQ(client_->SendDataList()[0].EventData.EventName, "LEVEL_START");
    EXPECT_EQ(QueueFile()->size(), 1u);
    EXPECT_EQ(client_->RetryCount(), collector.Server().RejectedCount());
    EXPECT_TRUE(log_.Contains("401"));
}

TEST_F(QuilloAnalyticsDeliveryTest, AClientGoneWhileARequestIsInFlightIsLeftAlone) {
    LoopbackCollector collector(kApiKey, std::chrono::milliseconds(100));
    Configure(collector.Url());
    Log("LAST_WORDS");
    ASSERT_TRUE(client_->IsSending());
    client_.reset();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (collector.Stored().empty() && std::chrono::steady_clock::now() < deadline)
        world_->RunFrame();
    world_->RunFrames(5);
    EXPECT_EQ(collector.EventNames(), std::vector<std::string>{"LAST_WORDS"});
}

}  // namespace
}  // namespace AnalyticsClientTesting
