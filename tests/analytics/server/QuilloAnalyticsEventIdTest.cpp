#include "AnalyticsClientFixture.h"

namespace AnalyticsClientTesting {
namespace {

namespace fs = std::filesystem;
using Quillo::Analytics::AppEventBacklog;

// The number of an id "<device>:<number>" of the test's device; 0 when it is not one.
std::uint64_t NumberOf(const std::optional<std::string>& id) {
    const std::string prefix = "device-0001:";
    if (!id || id->rfind(prefix, 0) != 0)
        return 0;
    return std::stoull(id->substr(prefix.size()));
}

class QuilloAnalyticsEventIdTest : public AnalyticsClientTest {
protected:
    std::vector<std::uint64_t> StoredNumbers(const LoopbackCollector& collector) const {
        std::vector<std::uint64_t> numbers;
        for (const auto& event : collector.Stored())
            numbers.push_back(NumberOf(event.eventId));
        return numbers;
    }
};

TEST_F(QuilloAnalyticsEventIdTest, EachEventCarriesTheDeviceIdAndANumberThatRisesAcrossRestarts) {
    LoopbackCollector collector;
    Configure(collector.Url());
    Log("A");
    Log("B");
    ASSERT_TRUE(RunUntilDelivered(2, collector));
    // The queue is empty now: only the file's counter carries the number over.
    ASSERT_TRUE(QueueFile()->empty());
    MakeClient();
    Configure(collector.Url());
    Log("C");
    ASSERT_TRUE(RunUntilDelivered(3, collector));

    const auto numbers = StoredNumbers(collector);
    ASSERT_EQ(numbers.size(), 3u);
    ASSERT_NE(numbers[0], 0u);
    EXPECT_EQ(numbers[1], numbers[0] + 1);
    EXPECT_EQ(numbers[2], numbers[0] + 2);
    EXPECT_EQ(Backlog()->NextEventNumber, numbers[0] + 3);
}

// The collector stored the event but the answer was lost (a kill before the queue was
// rewritten): the next start sends it again with the same id, and it is stored once.
TEST_F(QuilloAnalyticsEventIdTest, AResendAfterALostAnswerIsStoredOnce) {
    LoopbackCollector collector;
    Configure(collector.Url());
    Log("A");
    const AppEventBacklog beforeDelivery = *Backlog();
    ASSERT_TRUE(RunUntilDelivered(1, collector));
    ASSERT_TRUE(backUp_->SaveRestoreFile(beforeDelivery));

    MakeClient();
    Configure(collector.Url());
    Log("B");
    ASSERT_TRUE(RunUntil([&] { return client_->SendDataList().empty() && !client_->IsSending(); }));
    EXPECT_EQ(collector.EventNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(collector.Server().RepeatCount(), 1);
}

// A queue file lost or set aside while the device id stays: new numbers do not come round to
// ones already stored, which the collector would drop as repeats.
TEST_F(QuilloAnalyticsEventIdTest, ALostQueueFileDoesNotMakeNumbersComeRoundAgain) {
    LoopbackCollector collector;
    Configure(collector.Url());
    Log("A");
    ASSERT_TRUE(RunUntilDelivered(1, collector));
    for (const char* damage : {"gone", "corrupt"}) {
        fs::remove(data_ / Quillo::Analytics::QuilloAnalyticsLocalBackUp::kFileName);
        if (std::string(damage) == "corrupt") {
            ASSERT_TRUE(Engine::WriteFileAtomic(
                data_ / Quillo::Analytics::QuilloAnalyticsLocalBackUp::kFileName, "{not json"));
        }
        MakeClient();
        Configure(collector.Url());
        Log(std::string("AFTER_") + damage);
        ASSERT_TRUE(
            RunUntil([&] { return client_->SendDataList().empty() && !client_->IsSending(); }));
    }
    EXPECT_EQ(collector.EventNames(),
              (std::vector<std::string>{"A", "AFTER_gone", "AFTER_corrupt"}));
    const auto numbers = StoredNumbers(collector);
    EXPECT_LT(numbers[0], numbers[1]);
    EXPECT_LT(numbers[1], numbers[2]);
}

// A record queued by a game from before event ids is sent without one and stored as it is.
TEST_F(QuilloAnalyticsEventIdTest, ARecordFromAnOlderQueueIsSentWithoutAnId) {
    const Quillo::Analytics::AppEventDevice device{"0.9", "Linux", "Test OS", std::nullopt};
    Quillo::Analytics::AppEventQueue older;
    older.emplace_back(4, "TestUser", "device-0001", "OLD", nullptr, device);
    ASSERT_TRUE(backUp_->SaveRestoreFile({older, 0}));
    LoopbackCollector collector;
    Configure(collector.Url());
    Log("NEW");
    ASSERT_TRUE(RunUntilDelivered(2, collector));
    const auto stored = collector.Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored[0].eventId);
    EXPECT_NE(NumberOf(stored[1].eventId), 0u);
}

}  // namespace
}  // namespace AnalyticsClientTesting
