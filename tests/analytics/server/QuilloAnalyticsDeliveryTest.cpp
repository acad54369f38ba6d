/*
 * Drives the client against servers on loopback and checks when a record leaves the queue, in
 * which order records arrive, what their bodies look like and how failed attempts are spaced. A
 * test configures the client, logs events, and runs frames until a condition holds; then it
 * compares the client's list in memory, the queue file and what the server saw. Some tests wait
 * for the request to be over as well as for the server's count, because the server counts a
 * request before the client has handled the answer.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "AnalyticsClientFixture.h"

namespace AnalyticsClientTesting {
namespace {

using Quillo::Analytics::EventParam;
using Quillo::Analytics::EventParams;

using QuilloAnalyticsDeliveryTest = AnalyticsClientTest;

// A loopback endpoint that answers every PUT with one status (a redirect names a second
// endpoint, which counts what reaches it).
class FixedAnswerServer {
public:
    // The order of the steps matters. The handlers are in place before the thread starts, and
    // binding happens on this thread so that port_ is known to Url(). The wait at the end makes
    // sure that the server is running before the destructor can stop it; otherwise the stop could
    // be lost and the join would wait forever.
    explicit FixedAnswerServer(int status) {
        server_.Put("/events",
                    [this, status](const httplib::Request&, httplib::Response& response) {
                        // The handlers run on the server's threads while the test reads the
                        // counters, hence the atomics.
                        ++answered_;
                        response.status = status;
                        // The header goes out with every status, so the status alone decides
                        // whether the answer is a redirect.
                        response.set_header("Location", Url("/moved"));
                    });
        server_.Put("/moved",
                    [this](const httplib::Request&, httplib::Response&) { ++redirected_; });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FixedAnswerServer() {
        // listen_after_bind() returns only once the server is stopped, so the join has to come
        // second.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path = "/events") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::atomic<int> answered_{0}, redirected_{0};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Only a 2xx answer means the server stored the event; anything else keeps it queued.
TEST_F(QuilloAnalyticsDeliveryTest, OnlyA2xxAnswerDelivers) {
    struct Case {
        int status;
        bool delivered;
    };
    for (const Case& test :
         {Case{200, true}, Case{201, true}, Case{204, true}, Case{301, false}, Case{302, false},
          Case{307, false}, Case{304, false}, Case{404, false}, Case{500, false}}) {
        SCOPED_TRACE(test.status);
        MakeClient();
        FixedAnswerServer server(test.status);
        // The long pause keeps a second attempt from starting while the outcome of the first is
        // examined.
        Configure(server.Url(), kApiKey, 100);
        Log("LEVEL_START");
        // answered_ rises before the response has left the server, so the client must also have
        // finished the request before its queue says anything about the outcome.
        ASSERT_TRUE(RunUntil([&] { return server.answered_ >= 1 && !client_->IsSending(); }));
        EXPECT_EQ(client_->SendDataList().empty(), test.delivered);
        // A missing file counts as an empty queue here.
        EXPECT_EQ(QueueFile().value_or(Quillo::Analytics::AppEventQueue{}).empty(), test.delivered);
        EXPECT_EQ(server.redirected_, 0) << "a PUT is never redirected";
        if (!test.delivered) {
            // Each status occurs once in the table, so a line logged for an earlier case cannot
            // satisfy this check.
            EXPECT_TRUE(log_.Contains("HTTP/1.1 " + std::to_string(test.status)));
        }
        // The next round makes a new client, which would otherwise restore this undelivered record
        // and send it ahead of its own.
        std::filesystem::remove(data_ / "AppEventRestore.json");
    }
}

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
    // The text is compared whole, so the order of the keys counts too. Each parameter carries both
    // value keys, with null in the one that does not apply, and the integer 35 is written as 35.0.
    // The value 0.25 is exact in binary, so no rounding digits appear.
    EXPECT_EQ(
        stored[0].body,
        R"({"ev_name":"RESULT","user_id":"TestUser","p_user_id":"device-0001","app_version":"1.2.3",)"
        R"("device_model":"Linux","os_version":"Test OS 1.0","vendor_identifier":null,"params":[)"
        R"({"key":"score","string_value":null,"numeric_value":35.0},)"
        R"({"key":"pack","string_value":"Spring","numeric_value":null},)"
        R"({"key":"remain","string_value":null,"numeric_value":0.25}]})");
    // Null parameters stay null in the body and do not become an empty array.
    EXPECT_EQ(collector.Bodies()[1]["params"], nullptr);

    // The app-set id is asked for every new record, and its absence is reported once.
    EXPECT_EQ(device_->appSetIdReads, 2);
    int reports = 0;
    for (const std::string& line : log_.Texts())
        reports += line.rfind("[AppSetId load fail] NotSupported\nMessage: ", 0) == 0;
    EXPECT_EQ(reports, 1);
}

TEST_F(QuilloAnalyticsDeliveryTest, SendsStrictlyInOrderWithOneRequestAtATime) {
    // The delay holds each request open for a while, so that overlapping requests would show up in
    // the server's count.
    LoopbackCollector collector(kApiKey, std::chrono::milliseconds(10));
    Configure(collector.Url());
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("EVENT_" + std::to_string(i));
        Log(names.back(), {EventParam("n", i)});
        // The condition never holds, so this only lets 0.05 seconds pass, about three frames at 60
        // per second. It happens after events 0, 4 and 8.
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
    // With a pause of 2.0 the gaps are 2, 4 and 6, which puts the four attempts at about 0, 2, 6
    // and 12 after the first. A retry can only start on a frame, hence the tolerance of one and a
    // half frames.
    for (std::size_t i = 1; i < attemptTimes_.size(); ++i) {
        EXPECT_NEAR(attemptTimes_[i] - attemptTimes_[i - 1], 2.0 * static_cast<double>(i),
                    1.5 * kFrame)
            << i;
    }
    EXPECT_EQ(client_->RetryCount(), 4);
    // Repeated failure drops nothing: "A" is still at the head, with "B" and "C" behind it.
    ASSERT_EQ(client_->SendDataList().size(), 3u);
    EXPECT_EQ(QueueFile()->size(), 3u);

    // Logged during the pause: queued behind the head, which is tried again at once.
    Log("D");
    ASSERT_TRUE(RunUntil([&] { return !client_->IsSending(); }));
    EXPECT_EQ(client_->SendDataList().back().EventData.EventName, "D");
    EXPECT_TRUE(collector.Stored().empty());

    collector.Start();
    ASSERT_TRUE(RunUntilDelivered(4, collector));
    // This is 36 in all, six times the longest gap measured above.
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
    // Each refusal counts as one retry. The two numbers can be compared only because no request is
    // in flight any more.
    EXPECT_EQ(client_->RetryCount(), collector.Server().RejectedCount());
    EXPECT_TRUE(log_.Contains("401"));
}

TEST_F(QuilloAnalyticsDeliveryTest, AClientGoneWhileARequestIsInFlightIsLeftAlone) {
    // The delayed reply keeps the request open long enough for the client to be destroyed in the
    // middle of it.
    LoopbackCollector collector(kApiKey, std::chrono::milliseconds(100));
    Configure(collector.Url());
    Log("LAST_WORDS");
    ASSERT_TRUE(client_->IsSending());
    client_.reset();
    // The limit is in real time, because the server answers on its own threads however many frames
    // have run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (collector.Stored().empty() && std::chrono::steady_clock::now() < deadline)
        world_->RunFrame();
    // These frames give the completion of the request a chance to arrive while the client no
    // longer exists.
    world_->RunFrames(5);
    EXPECT_EQ(collector.EventNames(), std::vector<std::string>{"LAST_WORDS"});
}

}  // namespace
}  // namespace AnalyticsClientTesting
