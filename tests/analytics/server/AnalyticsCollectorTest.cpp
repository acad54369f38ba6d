#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>

#include "CollectorServer.h"
#include "CollectorStore.h"
#include "EventBodyCheck.h"
#include "platform/Json.h"
#include "support/TempDir.h"

namespace {

using AnalyticsCollector::CollectorOptions;
using AnalyticsCollector::CollectorServer;
using AnalyticsCollector::CollectorStore;

constexpr const char* kKey = "collector-key";
constexpr const char* kValidBody =
    R"({"ev_name":"START","user_id":"TestUser","p_user_id":"dev","app_version":"1.0","device_model":"Linux",)"
    R"("os_version":"Test OS","vendor_identifier":null,"params":[{"key":"highscore","string_value":null,)"
    R"("numeric_value":35.0},{"key":"category","string_value":"first","numeric_value":null}]})";

class CollectorTest : public ::testing::Test {
protected:
    httplib::Result Put(const std::string& body, const std::string& key = kKey,
                        const std::string& contentType = "application/json") {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!key.empty())
            headers.emplace("x-api-key", key);
        return client.Put("/events", headers, body, contentType.c_str());
    }

    TestSupport::TempDir folder_;
    CollectorStore store_{folder_ / "events.sqlite"};
    CollectorServer server_{store_, CollectorOptions{"127.0.0.1", 0, kKey, {}}};
    int port_ = server_.Start();
};

TEST_F(CollectorTest, StoresAnAcceptedEventAsItArrivedWithItsArrivalTime) {
    ASSERT_NE(port_, 0);
    auto reply = Put(kValidBody);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"({"status":"ok","error":null})");

    const auto stored = store_.All();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].body, kValidBody);
    EXPECT_TRUE(std::regex_match(stored[0].received,
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << stored[0].received;
    EXPECT_EQ(server_.AcceptedCount(), 1);
}

TEST_F(CollectorTest, RefusesAWrongOrMissingKeyAndStoresNothing) {
    for (const char* key : {"wrong-key", "", "collector-ke", "collector-key2"}) {
        auto reply = Put(kValidBody, key);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 401) << key;
    }
    EXPECT_TRUE(store_.All().empty());
    EXPECT_EQ(server_.RejectedCount(), 4);
}

TEST_F(CollectorTest, RefusesBodiesThatAreNotOneEvent) {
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
    for (const auto& test : cases) {
        EXPECT_TRUE(AnalyticsCollector::FindEventBodyProblem(test.body)) << test.what;
        auto reply = Put(test.body);
        ASSERT_TRUE(reply) << test.what;
        EXPECT_EQ(reply->status, 400) << test.what;
    }
    auto wrongType = Put(kValidBody, kKey, "text/plain");
    ASSERT_TRUE(wrongType);
    EXPECT_EQ(wrongType->status, 400);
    EXPECT_TRUE(store_.All().empty());
}

TEST_F(CollectorTest, DumpsEachEventAsOneLineWithTheBodyKeysInArrivalOrder) {
    ASSERT_EQ(Put(kValidBody)->status, 200);
    const auto stored = store_.All();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(
        AnalyticsCollector::DumpLine(stored[0]),
        std::string(R"({"received":")") + stored[0].received + R"(","body":)" + kValidBody + "}");
}

TEST_F(CollectorTest, KeepsEventsAcrossARestart) {
    ASSERT_EQ(Put(kValidBody)->status, 200);
    server_.Stop();
    CollectorStore reopened(folder_ / "events.sqlite");
    ASSERT_TRUE(reopened.Ok()) << reopened.Error();
    ASSERT_EQ(reopened.All().size(), 1u);
    EXPECT_EQ(reopened.All()[0].body, kValidBody);
}

}  // namespace
