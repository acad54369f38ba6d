#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

#include "CrossPromotionServer.h"
#include "HouseAdServerFixture.h"
#include "support/TempDir.h"
#include "support/TrickledBodies.h"

namespace {

// Event bodies trickled a byte at a time, more of them than there are workers: each is dropped at
// the body deadline with a 408, and a valid event sent after them all is taken.
TEST(HouseAdServerBodyDeadline, DropsTrickledBodiesAtTheDeadlineWhileAValidEventGetsThrough) {
    TestSupport::TempDir folder;
    std::string error;
    auto catalog =
        CrossPromotionServer::AdCatalog::Load(HouseAdTesting::WriteCatalog(folder.Path()), &error);
    ASSERT_TRUE(catalog) << error;
    CrossPromotionServer::ServerOptions options{"127.0.0.1", 0, HouseAdTesting::kSdkKey, {}};
    options.bodyDeadline = std::chrono::seconds(1);
    CrossPromotionServer::Server server(std::move(*catalog), options);
    const int port = server.Start();
    ASSERT_NE(port, 0);
    TestSupport::TrickledBodies trickled(
        port, 150,
        "PUT /impression HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n",
        std::chrono::milliseconds(200));

    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(20);
    const std::string body =
        std::string(R"({"key":")") + HouseAdTesting::kSdkKey + R"(","ad_id":"inter-1"})";
    const auto reply = client.Put("/impression", body, "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    ASSERT_TRUE(trickled.WaitUntilAllClosed(std::chrono::seconds(20)));
    for (const std::string& answer : trickled.Answers())
        EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << answer;
}

}  // namespace
