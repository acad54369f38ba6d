/*
 * Drives a running CollectorServer over loopback HTTP and checks its answers against what its
 * SQLite store kept and what its counters say. The fixture opens a store in a temporary folder and
 * starts a server on it, so a test sends a request, waits for the reply and then reads the store
 * or a counter directly. Ordinary requests go through an httplib client; raw sockets and trickled
 * bodies stand in for peers that announce too much, stay silent or send slowly. The body deadline
 * test builds its own server, because it needs a different option.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <regex>
#include <vector>

#include "CollectorServer.h"
#include "EventBodyCheck.h"
#include "SqliteEventStore.h"
#include "platform/Json.h"
#include "support/TempDir.h"
#include "support/TrickledBodies.h"

namespace {

using AnalyticsCollector::CollectorOptions;
using AnalyticsCollector::CollectorServer;
using AnalyticsCollector::SqliteEventStore;

constexpr const char* kKey = "collector-key";
constexpr const char* kValidBody =
    R"({"ev_name":"START","user_id":"TestUser","p_user_id":"dev","app_version":"1.0","device_model":"Linux",)"
    R"("os_version":"Test OS","vendor_identifier":null,"params":[{"key":"highscore","string_value":null,)"
    R"("numeric_value":35.0},{"key":"category","string_value":"first","numeric_value":null}]})";

// The members depend on their order: the store needs the folder, the server needs the store, and
// starting the server yields the port. Destruction runs the other way, so the server goes before
// the store it writes to, and the store before its folder.
class CollectorTest : public ::testing::Test {
protected:
    // An empty key leaves the x-api-key header out altogether, so a test can tell a missing key
    // from a wrong one. Each call makes its own client, so no connection carries over from an
    // earlier request.
    httplib::Result Put(const std::string& body, const std::string& key = kKey,
                        const std::string& contentType = "application/json") {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!key.empty())
            headers.emplace("x-api-key", key);
        return client.Put("/events", headers, body, contentType.c_str());
    }

    TestSupport::TempDir folder_;
    SqliteEventStore store_{folder_ / "events.sqlite"};
    // Port 0 lets the system pick a free port, so test programs can run side by side; Start
    // returns the one picked.
    CollectorServer server_{store_, CollectorOptions{"127.0.0.1", 0, kKey, {}}};
    int port_ = server_.Start();
};

TEST_F(CollectorTest, StoresAnAcceptedEventAsItArrivedWithItsArrivalTime) {
    // Start runs while the fixture is being constructed, where a failure cannot end the test, so
    // the result is checked here.
    ASSERT_NE(port_, 0);
    auto reply = Put(kValidBody);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"({"status":"ok","error":null})");

    const auto stored = store_.All();
    ASSERT_EQ(stored.size(), 1u);
    // The comparison is on the text, byte for byte: parsing the body and writing it out again
    // could change spacing or number forms, such as 35.0, and would fail here.
    EXPECT_EQ(stored[0].body, kValidBody);
    EXPECT_TRUE(std::regex_match(stored[0].received,
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << stored[0].received;
    EXPECT_EQ(server_.AcceptedCount(), 1);
}

TEST_F(CollectorTest, RefusesAWrongOrMissingKeyAndStoresNothing) {
    // Besides a different key and no key, the list holds the right key cut by one character and
    // lengthened by one, which a comparison of just a prefix or of the shorter length would let
    // through.
    for (const char* key : {"wrong-key", "", "collector-ke", "collector-key2"}) {
        auto reply = Put(kValidBody, key);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 401) << key;
    }
    EXPECT_TRUE(store_.All().empty());
    EXPECT_EQ(server_.RejectedCount(), 4);
}

TEST_F(CollectorTest, RefusesBodiesThatAreNotOneEvent) {
    // Sets one field of the valid body and keeps the rest, so the refusal can come from that field
    // alone. A key that is not there yet is added, which is how the "extra" case is made.
    const auto withField = [](const char* key, const Engine::Json& value) {
        Engine::Json body = *Engine::ParseJson(kValidBody);
        body[key] = value;
        return Engine::ToJsonText(body);
    };
    const auto without = [](const char* key) {
        Engine::Json body = *Engine::ParseJson(kValidBody);
        body.erase(key);
        return Engine::ToJsonText(body);
    };
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"not JSON", "{ev_name: START"},
        {"an array", "[]"},
        {"no ev_name", without("ev_name")},
        {"no params", without("params")},
        {"empty ev_name", withField("ev_name", "")},
        {"numeric user_id", withField("user_id", 7)},
        {"null p_user_id", withField("p_user_id", nullptr)},
        {"params an object", withField("params", Engine::Json::object())},
        {"a parameter without a key",
         withField("params",
                   Engine::Json::parse(R"([{"string_value":"a","numeric_value":null}])"))},
        {"a text numeric_value",
         withField("params", Engine::Json::parse(
                                 R"([{"key":"a","string_value":null,"numeric_value":"3"}])"))},
        {"an unexpected key", withField("extra", 1)},
    };
    // Each body is tried twice: directly on the checking function, where a true result means a
    // problem was found, and then through the server, which must turn that problem into a 400.
    for (const auto& test : cases) {
        EXPECT_TRUE(AnalyticsCollector::FindEventBodyProblem(test.body)) << test.what;
        auto reply = Put(test.body);
        ASSERT_TRUE(reply) << test.what;
        EXPECT_EQ(reply->status, 400) << test.what;
    }
    // The body and the key are valid here, so the content type is the one thing left to refuse.
    auto wrongType = Put(kValidBody, kKey, "text/plain");
    ASSERT_TRUE(wrongType);
    EXPECT_EQ(wrongType->status, 400);
    EXPECT_TRUE(store_.All().empty());
}

// A raw connection to the collector, for requests no well-behaved client would send.
class RawConnection {
public:
    // Connects at once and keeps the outcome for Connected, since a constructor cannot use ASSERT.
    // The receive timeout bounds ReceiveAll when the server neither answers nor closes.
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        const timeval wait{30, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~RawConnection() { ::close(fd_); }
    bool Connected() const { return connected_; }
    // The result is dropped because the server may hang up before it has taken everything.
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
    // would end the whole test program.
    void Send(const std::string& bytes) {
        (void)::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // Sends `chunk` again and again until the server stops taking it or `most` bytes went;
    // how many went.
    std::size_t SendUntilRefused(const std::string& chunk, std::size_t most) {
        std::size_t sent = 0;
        // The socket blocks, so a full buffer makes send wait; the loop ends early when send fails
        // because the connection is gone.
        while (sent<most&& ::send(fd_, chunk.data(), chunk.size(), MSG_NOSIGNAL)> 0)
            sent += chunk.size();
        return sent;
    }
    // What the server sends until it closes the connection (or 30 s pass).
    std::string ReceiveAll() {
        std::string received;
        char buffer[4096];
        // recv gives 0 when the peer closes and -1 on a timeout or a reset. Both end the loop, and
        // what arrived until then is returned.
        for (ssize_t n; (n = ::recv(fd_, buffer, sizeof buffer, 0)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
        return received;
    }

private:
    int fd_;
    bool connected_ = false;
};

// A gigabyte announced without the key is answered at once; the body is never read.
TEST_F(CollectorTest, AnswersAnUnauthenticatedHugeBodyBeforeReadingIt) {
    for (const char* key : {"", "x-api-key: wrong\r\n"}) {
        RawConnection raw(port_);
        ASSERT_TRUE(raw.Connected());
        // Just 1 KiB of the announced 1 GiB is sent, so a server that waited for the whole body
        // before checking the key would not answer. The key entry is a complete header line or
        // nothing, which keeps the request well formed in both rounds.
        raw.Send(std::string("PUT /events HTTP/1.1\r\nHost: 127.0.0.1\r\n") + key +
                 "Content-Type: application/json\r\nContent-Length: 1073741824\r\n\r\n" +
                 std::string(1024, '{'));
        const std::string reply = raw.ReceiveAll();
        // rfind with position 0 can match at the very start and nowhere else, so this tests the
        // prefix of the status line.
        EXPECT_EQ(reply.rfind("HTTP/1.1 401", 0), 0u) << reply;
        EXPECT_NE(reply.find(R"("error":"wrong API key")"), std::string::npos) << reply;
    }
    // A request refused before its body was read must still be taken off the count.
    EXPECT_EQ(server_.RequestsInFlight(), 0);
}

// After answering a request whose body it did not read, the collector hangs up: the rest of
// the body is never read as the next request, which kept growing one request line with every
// byte sent and held a gigabyte of memory per flood.
TEST_F(CollectorTest, HangsUpOnTheUnreadBodyOfARefusedRequest) {
    // One mebibyte of '[' without a line break: read as a new request, it would be a request line
    // that does not end.
    const std::string flood(1 << 20, '[');
    constexpr std::size_t kMostSent = std::size_t{256} << 20;
    // Three grounds for refusal: no key, a content type that is not JSON, and, with both of those
    // right, an announced length over the body limit.
    for (const char* refused : {"", "x-api-key: collector-key\r\nContent-Type: text/plain\r\n",
                                "x-api-key: collector-key\r\nContent-Type: application/json\r\n"}) {
        RawConnection raw(port_);
        ASSERT_TRUE(raw.Connected());
        raw.Send(std::string("PUT /events HTTP/1.1\r\nHost: 127.0.0.1\r\n") + refused +
                 "Content-Length: 1073741824\r\n\r\n");
        // What the kernels buffer on both ends is a few megabytes; the server reads no more.
        EXPECT_LT(raw.SendUntilRefused(flood, kMostSent), std::size_t{64} << 20) << refused;
    }
}

TEST_F(CollectorTest, RefusesABodyOverTheLimitAndTakesOneAtIt) {
    const std::string start = R"({"ev_name":")";
    // Cuts the 17 characters up to and including START, so the rest begins with the quote that
    // closes the name. With the 12 characters of the start before it, any number of letters can be
    // put in as the name.
    const std::string rest =
        std::string(kValidBody).substr(std::string(R"({"ev_name":"START)").size());
    const std::size_t limit = CollectorServer::kMaxBodyBytes;
    // The filler makes up the difference between the limit and the two fixed parts, so the body is
    // valid JSON of exactly the limit. The refused body below has one more E and is one byte over.
    const std::string atLimit = start + std::string(limit - start.size() - rest.size(), 'E') + rest;
    ASSERT_EQ(atLimit.size(), limit);
    auto accepted = Put(atLimit);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);

    auto refused = Put(start + std::string(limit - start.size() - rest.size() + 1, 'E') + rest);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    EXPECT_EQ(refused->body, R"({"status":"error","error":"the body is larger than 64 KiB"})");
    // The one event is the body at the limit; the refused one left nothing behind.
    EXPECT_EQ(store_.All().size(), 1u);
}

TEST_F(CollectorTest, AnswersInvalidUtf8WithAJsonErrorAndForgetsTheRequest) {
    std::string badByteInName = kValidBody;
    // Index 13 is the first T of START, inside the string value, so the JSON structure stays whole
    // and just the encoding is wrong. The byte 0xff cannot occur in UTF-8.
    badByteInName[13] = '\xff';
    for (const std::string& bad :
         {badByteInName, std::string("{\"ev_name\":\"\xc3\x28\"}"), std::string("\xfe\xff")}) {
        auto reply = Put(bad);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
        // The answer itself must parse: an error message that quoted the bad bytes unchanged could
        // make the reply invalid too.
        const auto json = Engine::ParseJson(reply->body);
        ASSERT_TRUE(json.has_value()) << reply->body;
        EXPECT_EQ((*json)["status"], "error");
    }
    EXPECT_EQ(server_.RequestsInFlight(), 0);
    EXPECT_TRUE(store_.All().empty());
}

// Connections that open and say nothing cannot hold every worker: a valid event gets through
// well within the client's own five-second wait.
TEST_F(CollectorTest, IdleConnectionsDoNotStarveAValidRequest) {
    // The vector keeps all 40 connections open while the valid event is sent; closing them earlier
    // would free the workers and test nothing.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<RawConnection>(port_));
        ASSERT_TRUE(idle.back()->Connected());
    }
    auto reply = Put(kValidBody);
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    // And the idle ones are let go: the server closes them.
    EXPECT_EQ(idle.front()->ReceiveAll(), "");
}

TEST_F(CollectorTest, DumpsEachEventAsOneLineWithTheBodyKeysInArrivalOrder) {
    ASSERT_EQ(Put(kValidBody)->status, 200);
    const auto stored = store_.All();
    ASSERT_EQ(stored.size(), 1u);
    // The body is expected as the very text that was sent, nested without quotes, which is what
    // keeps its key order. The event id is null because this fixture's Put sends no x-event-id
    // header, and the key shows up as its KeyIdOf value.
    EXPECT_EQ(AnalyticsCollector::DumpLine(stored[0]),
              std::string(R"({"received":")") + stored[0].received +
                  R"(","event_id":null,"key_id":")" + AnalyticsCollector::KeyIdOf(kKey) +
                  R"(","body":)" + kValidBody + "}");
}

// Bodies trickled a byte at a time, more of them than there are workers: each is dropped at the
// body deadline with a 408, and a valid event sent after them all is stored.
TEST(CollectorBodyDeadline, DropsTrickledBodiesAtTheDeadlineWhileAValidEventGetsThrough) {
    TestSupport::TempDir folder;
    SqliteEventStore store(folder / "events.sqlite");
    CollectorOptions options{"127.0.0.1", 0, kKey};
    // The deadline must be set before the server is built from these options.
    options.bodyDeadline = std::chrono::seconds(1);
    CollectorServer server(store, options);
    const int port = server.Start();
    ASSERT_NE(port, 0);
    TestSupport::TrickledBodies trickled(
        port, 150,
        std::string("PUT /events HTTP/1.1\r\nHost: 127.0.0.1\r\nx-api-key: ") + kKey +
            "\r\nContent-Type: application/json\r\n",
        std::chrono::milliseconds(200));

    httplib::Client client("127.0.0.1", port);
    // The valid event may have to wait until deadlines free some workers, so the client is given
    // far longer than the one-second deadline.
    client.set_read_timeout(20);
    const auto reply = client.Put("/events", {{"x-api-key", kKey}}, kValidBody, "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    // The answers are read after all connections have closed, when no more can be added to them.
    ASSERT_TRUE(trickled.WaitUntilAllClosed(std::chrono::seconds(20)));
    for (const std::string& answer : trickled.Answers())
        EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << answer;
    // One row for the valid event: a body cut off at the deadline must not be stored in part.
    EXPECT_EQ(store.All().size(), 1u);
}

TEST_F(CollectorTest, KeepsEventsAcrossARestart) {
    ASSERT_EQ(Put(kValidBody)->status, 200);
    server_.Stop();
    // A second store object on the same file, so the event has to come from disk and not from
    // anything the first one holds in memory.
    SqliteEventStore reopened(folder_ / "events.sqlite");
    ASSERT_TRUE(reopened.Ok()) << reopened.Error();
    ASSERT_EQ(reopened.All().size(), 1u);
    EXPECT_EQ(reopened.All()[0].body, kValidBody);
}

}  // namespace
