/*
 * Runs the cross-promotion command inside the test process against a reference server on the
 * loopback address, and checks its exit codes, its two output streams and the requests the server
 * received. Setup writes the resource files, parses a catalogue that names them and starts the
 * server; the tests then pass argument lists through Run. Exit code 0 means success, 1 that the
 * exchange, the saving or the showing failed, and 2 that the arguments or the key file could not
 * be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CrossPromotionServer.h"
#include "app/CrossPromoCommand.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/art/Png.h"
#include "support/PngDecoder.h"
#include "support/TempDir.h"

namespace {

// The command against the reference server, as a person would try the protocol by hand.
class CrossPromoCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setter returns the earlier setting, which is kept so that TearDown can put it back.
        echo_ = Engine::Debug::SetEchoToStderr(false);
        std::ofstream(folder / "r.png") << "resource bytes";
        Engine::Art::Bitmap picture(60, 50);
        // A pixel is four bytes, hence the step: the 60 by 50 picture is 3000 pixels of one flat
        // colour, which the show test can find again on the screen by exact comparison.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
            const std::uint8_t teal[4] = {20, 180, 170, 255};
            std::copy(teal, teal + 4, picture.pixels.begin() + static_cast<std::ptrdiff_t>(i));
        }
        ASSERT_TRUE(Engine::Art::WritePng(picture, folder / "i.png"));
        std::string error;
        // Two gaps here are used by the tests: there is no banner ad, so a banner request prints
        // an empty object, and the reward ad states no resource_type, so showing it is refused.
        auto catalog = CrossPromotionServer::AdCatalog::Parse(
            R"({"placement_ratio": {"banner": 0.5, "interstitial": 1},
                "ads": {"reward": {"ad_id": "rw-9", "resource_file": "r.png"},
                        "interstitial": {"ad_id": "in-3", "destination_app_name": "Tile Orchard",
                                         "landing_destination": "https://example.org/to",
                                         "skippable_after": 2, "resource_type": "image",
                                         "resource_file": "i.png"}}})",
            folder.Path(), &error);
        ASSERT_TRUE(catalog) << error;
        // Port 0 lets the system pick a free port, so the tests ask BaseUrl for the address
        // instead of assuming one. The server accepts the key "k".
        server = std::make_unique<CrossPromotionServer::Server>(
            std::move(*catalog), CrossPromotionServer::ServerOptions{"127.0.0.1", 0, "k", {}});
        ASSERT_NE(server->Start(), 0);
    }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }

    // Both streams are emptied first, so a check after a run sees the output of that run alone.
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

    // No kind of event is named, and the command sends an impression, as the request path below
    // shows. The --param text is split at its equals sign into a JSON name and value.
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
    // Only the start is compared, since what follows "Message: " is not fixed by this test.
    EXPECT_TRUE(err.str().starts_with(
        "viredodeza crosspromo: NetworkError: Error: HTTP/1.1 401 / Message: "))
        << err.str();
    // This run gives no --user and still gets as far as the server, whose 401 it reports.
    EXPECT_EQ(Run({"event", "--url", url, "--key", "wrong", "--ad-id", "x"}), 1);
    EXPECT_NE(err.str().find("HTTP/1.1 401"), std::string::npos) << err.str();
    // The output path is an existing folder, so the download can succeed while writing the file
    // cannot: this reaches the saving error, not a network error.
    EXPECT_EQ(Run({"download", "--url", url + "/resources/r.png", "--out", folder.Path().string()}),
              1);
    EXPECT_EQ(err.str(),
              "viredodeza crosspromo: NetworkResultException: Exception occured during saving "
              "resource\n");

    // These stop on their arguments with 2 instead of 1: a --param without an equals sign, an
    // unknown ad type, and a session without a URL.
    EXPECT_EQ(Run({"event", "--url", url, "--param", "no-equals"}), 2);
    EXPECT_EQ(Run({"request", "--url", url, "--type", "video"}), 2);
    EXPECT_EQ(Run({"session"}), 2);
}

// The key can stay off the command line, where `ps` shows it: in the environment or a file.
TEST_F(CrossPromoCommandTest, TakesTheKeyFromTheEnvironmentOrAFile) {
    const std::string url = server->BaseUrl();
    constexpr const char* kVariable = "VIREDODEZA_CROSSPROMO_KEY";
    // The good key file ends in a newline, so exit 0 with it shows that the line ending is not
    // sent as part of the key. A file holding just a newline counts as having no key and exits 2.
    std::ofstream(folder / "key") << "k\n";
    std::ofstream(folder / "wrong-key") << "wrong\n";
    std::ofstream(folder / "empty-key") << "\n";
    // In each row, exit 1 means that the request went out and the server refused the key, and 2
    // that the command stopped at its key options. The row with "k" in the environment and a wrong
    // key in the file exits 1, which proves the file's precedence from the other side.
    const struct {
        const char* environment;  // nullptr: unset
        std::vector<std::string> keyArguments;
        int exit;
    } cases[] = {
        {"k", {}, 0},
        {nullptr, {"--key-file", (folder / "key").string()}, 0},
        {"wrong", {"--key-file", (folder / "key").string()}, 0},  // the file before the variable
        {"wrong", {"--key", "k"}, 0},                             // the command line before both
        {"k", {"--key-file", (folder / "wrong-key").string()}, 1},
        {nullptr, {}, 1},  // no key at all: the server refuses
        {nullptr, {"--key-file", (folder / "missing").string()}, 2},
        {nullptr, {"--key-file", (folder / "empty-key").string()}, 2},
        {nullptr, {"--key", "k", "--key-file", (folder / "key").string()}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment ? c.environment : "(unset)") + " " +
                     (c.keyArguments.empty() ? "" : c.keyArguments.back()));
        // The environment outlives a row, so each row sets or removes the variable itself; the
        // last argument of setenv makes it replace the value from an earlier row.
        if (c.environment)
            ::setenv(kVariable, c.environment, 1);
        else
            ::unsetenv(kVariable);
        std::vector<std::string> arguments = {"session", "--url", url, "--user", "u"};
        arguments.insert(arguments.end(), c.keyArguments.begin(), c.keyArguments.end());
        EXPECT_EQ(Run(arguments), c.exit) << err.str();
    }
    ::unsetenv(kVariable);
}

TEST_F(CrossPromoCommandTest, ShowPutsTheHouseAdOnAnOffscreenScreenAndSavesIt) {
    const std::string url = server->BaseUrl();
    const std::string shot = (folder / "shown.png").string();
    ASSERT_EQ(Run({"show", "--type", "interstitial", "--seconds", "1", "--screenshot", shot,
                   "--url", url, "--key", "k", "--user", "u"}),
              0)
        << err.str();
    EXPECT_EQ(out.str(),
              "showed the interstitial ad \"in-3\" for 1 s; the screen is in " + shot + "\n");
    const auto png = Engine::ReadFileText(shot);
    ASSERT_TRUE(png);
    const Engine::Art::Bitmap screen = TestSupport::DecodePng(*png);
    int teal = 0;
    // The bound i + 3 keeps the reads within whole four-byte pixels. Alpha is not compared, just
    // the creative's exact red, green and blue.
    for (std::size_t i = 0; i + 3 < screen.pixels.size(); i += 4) {
        if (screen.pixels[i] == 20 && screen.pixels[i + 1] == 180 && screen.pixels[i + 2] == 170)
            ++teal;
    }
    // The creative fills the card's picture frame: a good part of the screen.
    EXPECT_GT(teal, screen.width * screen.height / 10) << teal;

    // The server does answer with this ad; the refusal comes afterwards, when the command finds no
    // resource type it can show.
    EXPECT_EQ(Run({"show", "--type", "reward", "--screenshot", shot, "--url", url, "--key", "k",
                   "--user", "u"}),
              1);
    EXPECT_EQ(err.str(),
              "viredodeza crosspromo: NotSupportResource: The reward ad \"rw-9\" has a resource "
              "of no known type; the desktop shows pictures only.\n");
    EXPECT_EQ(Run({"show", "--url", url}), 2);  // where to put the picture is required
}

}  // namespace
