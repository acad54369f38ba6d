/*
 * Puts a loopback ad server and a fake device behind each test, so that web requests can be made
 * for real and then inspected. SetUp installs the device before StartServer writes the catalog,
 * loads it and replaces the server. A test then lets RunUntil drive the world until its condition
 * holds, and OnlyRequest reads back what the server recorded.
 */
#include "crosspromotion/HouseAdServerFixture.h"

#include <chrono>
#include <fstream>

#include "crosspromotion/BaseRequestData.h"
#include "platform/RunFramesUntil.h"
#include "platform/services/DeviceInfo.h"

namespace HouseAdTesting {

std::string WriteCatalog(const std::filesystem::path& folder) {
    // The size less one drops the literal's closing zero but keeps the zero byte inside it. Both
    // streams are temporaries, so each file is closed before the path is returned.
    std::ofstream(folder / "inter.png", std::ios::binary)
        .write(kResourceBytes, sizeof(kResourceBytes) - 1);
    const std::string file = (folder / "catalog.json").string();
    std::ofstream(file) << R"({
        "placement_ratio": {"banner": 0.25, "interstitial": 0.5, "reward": 1},
        "ads": {
            "interstitial": {"ad_id": "inter-1", "destination_app_name": "Other Game",
                             "landing_type": "store", "landing_destination": "https://example.org/g",
                             "impression_postback": "https://example.org/p", "skippable_after": 4,
                             "start_as_muted": 1, "resource_type": "image",
                             "resource_file": "inter.png"},
            "reward": {"ad_id": "reward-1", "landing_destination": "https://example.org/r",
                       "resource_type": "video", "skippable_after": 2.5, "start_as_muted": 0},
            "banner": {"ad_id": "banner-1"}
        }
    })";
    return file;
}

void HouseAdServerTest::SetUp() {
    echo_ = Engine::Debug::SetEchoToStderr(false);
    Engine::DeviceInfo::SetCurrent(device);
    Quillo::CrossPromotion::BaseRequestData::ForgetDeviceFacts();
    StartServer();
}

void HouseAdServerTest::TearDown() {
    server.reset();
    Quillo::CrossPromotion::BaseRequestData::ForgetDeviceFacts();
    Engine::DeviceInfo::SetCurrent(nullptr);
    Engine::Debug::SetEchoToStderr(echo_);
}

void HouseAdServerTest::StartServer(std::optional<std::string> fixedReply) {
    // A restart takes over the old port, so an address a test has already read stays valid; the
    // first start passes 0. The old server must go before the new one can listen there.
    const int port = server ? server->Port() : 0;
    server.reset();
    std::string error;
    auto catalog = CrossPromotionServer::AdCatalog::Load(WriteCatalog(folder.Path()), &error);
    ASSERT_TRUE(catalog) << error;
    server = std::make_unique<CrossPromotionServer::Server>(
        std::move(*catalog),
        CrossPromotionServer::ServerOptions{"127.0.0.1", port, kSdkKey, std::move(fixedReply)});
    ASSERT_NE(server->Start(), 0);
}

bool HouseAdServerTest::RunUntil(const std::function<bool()>& condition) {
    return Engine::RunFramesUntil(world, condition, std::chrono::seconds(10));
}

CrossPromotionServer::RecordedRequest HouseAdServerTest::OnlyRequest() const {
    const auto requests = server->Requests();
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. With no request
    // an empty record comes back instead of the front of an empty list.
    EXPECT_EQ(requests.size(), 1u);
    return requests.empty() ? CrossPromotionServer::RecordedRequest{} : requests.front();
}

}  // namespace HouseAdTesting
