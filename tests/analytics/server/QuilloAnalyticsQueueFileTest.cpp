/*
 * Follows the queue file while the client runs: it changes with each logged and each delivered
 * event, may be impossible to write for a time, and may be damaged before the client reads it.
 * Most checks set the names in the file beside the client's list in memory or the names that
 * reached the collector. Stopping the collector first holds events in the queue; starting it again
 * lets them drain in order.
 */
#include "AnalyticsClientFixture.h"

namespace AnalyticsClientTesting {
namespace {

namespace fs = std::filesystem;
using Quillo::Analytics::EventParam;

class QuilloAnalyticsQueueFileTest : public AnalyticsClientTest {
protected:
    fs::path File() const {
        return data_ / Quillo::Analytics::QuilloAnalyticsLocalBackUp::kFileName;
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        // The queue is kept in a variable so that it lives as long as the loop over it. value()
        // throws if there is no readable file, which fails the test instead of reading an empty
        // optional.
        const auto queue = QueueFile();
        for (const auto& record : queue.value())
            names.push_back(record.EventData.EventName);
        return names;
    }
};

TEST_F(QuilloAnalyticsQueueFileTest, IsRewrittenAfterEveryChange) {
    LoopbackCollector collector;
    // The collector has to run once before it is stopped, because that is how it gets the port
    // that Url() names.
    collector.Stop();
    Configure(collector.Url(), kApiKey, 1.0);
    Log("A");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"A"});
    Log("B");
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"A", "B"}));

    collector.Start();
    // The moment "A" is off the queue, while "B" is on its way.
    ASSERT_TRUE(RunUntil([&] { return client_->SendDataList().size() == 1; }));
    EXPECT_EQ(FileNames(), std::vector<std::string>{"B"});
    ASSERT_TRUE(RunUntilDelivered(2, collector));
    EXPECT_TRUE(FileNames().empty());
}

TEST_F(QuilloAnalyticsQueueFileTest,
       AnUnwritableFileLeavesTheQueueInMemoryAndIsWrittenAtTheNextChange) {
    LoopbackCollector collector;
    collector.Stop();
    Configure(collector.Url(), kApiKey, 1.0);
    // A folder in the way of the file: every write of the queue fails.
    fs::create_directories(File());
    Log("A", {EventParam("n", 1)});
    Log("B", {EventParam("n", 2)});
    // Two failed attempts show that sending goes on even though the queue cannot be stored.
    ASSERT_TRUE(RunUntil([&] { return client_->RetryCount() >= 2 && !client_->IsSending(); }));
    Log("C", {EventParam("n", 3)});
    EXPECT_TRUE(log_.Contains("the analytics queue cannot be written"));
    ASSERT_EQ(client_->SendDataList().size(), 3u);
    EXPECT_EQ(client_->SendDataList()[2].EventData.EventName, "C");

    // This removes the folder, which works only while it is empty, so a failed write must not
    // leave anything inside it.
    fs::remove(File());
    Log("D");
    // The write after "D" holds the whole queue, including the three events whose own writes
    // failed.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"A", "B", "C", "D"}));

    collector.Start();
    ASSERT_TRUE(RunUntilDelivered(4, collector));
    EXPECT_EQ(collector.EventNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(QuilloAnalyticsQueueFileTest, ACorruptFileIsSetAsideAndTheClientStartsAfresh) {
    const std::string garbage = "[{\"Index\": 4, \"EventData\": {\"ev_name\": \"HALF";
    // The file has to be there before Configure(), as the queue is expected to have been read by
    // the time that returns.
    ASSERT_TRUE(Engine::WriteFileAtomic(File(), garbage));
    LoopbackCollector collector;
    Configure(collector.Url());
    EXPECT_TRUE(client_->SendDataList().empty());
    EXPECT_TRUE(log_.Contains("starting with an empty queue"));

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(data_.Path())) {
        if (entry.path().filename().string().rfind("AppEventRestore.corrupt-", 0) == 0)
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(*Engine::ReadFileText(aside[0]), garbage);

    Log("AFTER");
    // Numbering begins at 1; the index 4 in the damaged text is not carried on.
    EXPECT_EQ(client_->SendDataList().back().Index, 1);
    ASSERT_TRUE(RunUntilDelivered(1, collector));
    EXPECT_EQ(collector.EventNames(), std::vector<std::string>{"AFTER"});
    EXPECT_TRUE(QueueFile()->empty());
}

}  // namespace
}  // namespace AnalyticsClientTesting
