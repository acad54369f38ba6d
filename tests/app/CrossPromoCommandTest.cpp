#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CrossPromotionServer.h"
#include "app/CrossPromoCommand.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace {

// The command against the reference server, as a person would try the protocol by hand.
class CrossPromoCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        std::ofstream(folder / "r.png") << "resource bytes";
        std::string error;
        auto catalog = CrossPromotionServer::AdCatalog::Parse(
            R"({"placement_ratio": {"banner": 0.5},
                "ads": {"reward": {"ad_id": "rw-9", "resource_file": "r.png"}}})",
            folder.Path(), &error);
        ASSERT_TRUE(catalog) << error;
        server = std::make_unique<CrossPromotionServer::Server>(
            std::move(*catalog), CrossPromotionServer::ServerOptions{"127.0.0.1", 0, "k", {}});
        ASSERT_NE(server->Start(), 0);
    }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }

    int Run(std::vector<std::string> arguments) {
        out.str("");
        err.str("");
        return App::RunCrossPromoCommand(arguments, out, err);
    }

    TestSupport::TempDir folder;
    std::unique_ptr<CrossPromotionServer::Server> server;
    std::ostringstream out, err;

private:
    bool echo_ = true;
};

TEST_F(CrossPromoCommandTest, PrintsEachParsedReply) {
    const std::string url = server->BaseUrl();
    ASSERT_EQ(Run({"session", "--url", url, "--key", "k", "--user", "u"}), 0) << err.str();
    EXPECT_NE(out.str().find("\"banner_placement_ratio\": 0.5"), std::string::npos) << out.str();

    ASSERT_EQ(Run({"request", "--type", "reward", "--url", url, "--key", "k", "--user", "u"}), 0);
    EXPECT_NE(out.str().find("\"ad_id\": \"rw-9\""), std::string::npos) << out.str();
    ASSERT_EQ(Run({"request", "--type", "banner", "--url", url, "--key", "k", "--user", "u"}), 0);
    EXPECT_EQ(out.str(), "{}\n");

    const std::string saved = (folder / "saved.png").string();
    ASSERT_EQ(Run({"download", "--url", url + "/resources/r.png", "--out", saved}), 0);
    EXPECT_EQ(out.str(), "saved " + saved + "\n");

    ASSERT_EQ(Run({"event", "--url", url, "--key", "k", "--user", "u", "--ad-id", "rw-9", "--param",
                   "placement=menu"}),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "sent impression\n");
    const auto last = server->Requests().back();
    EXPECT_EQ(last.path, "/impression");
    EXPECT_NE(last.body.find(R"("params":{"placement":"menu"})"), std::string::npos) << last.body;
}

TEST_F(CrossPromoCommandTest, FailuresPrintTheProtocolsTextAndUsageErrorsExitTwo) {
    const std::string url = server->BaseUrl();
    EXPECT_EQ(Run({"session", "--url", url, "--key", "wrong", "--user", "u"}), 1);
    EXPECT_TRUE(err.str().starts_with(
        "viredodeza crosspromo: NetworkError: Error: HTTP/1.1 401 / Message: "))
        << err.str();
    EXPECT_EQ(Run({"event", "--url", url, "--key", "wrong", "--ad-id", "x"}), 1);
    EXPECT_NE(err.str().find("HTTP/1.1 401"), std::string::npos) << err.str();
    EXPECT_EQ(Run({"download", "--url", url + "/resources/r.png", "--out", folder.Path().string()}),
              1);
    EXPECT_EQ(err.str(),
              "viredodeza crosspromo: NetworkResultException: Exception occured during saving "
              "resource\n");

    EXPECT_EQ(Run({"event", "--url", url, "--param", "no-equals"}), 2);
    EXPECT_EQ(Run({"request", "--url", url, "--type", "video"}), 2);
    EXPECT_EQ(Run({"session"}), 2);
}

}  // namespace
