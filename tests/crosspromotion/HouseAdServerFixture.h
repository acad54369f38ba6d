#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CrossPromotionServer.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/FakeDeviceInfo.h"
#include "support/TempDir.h"

namespace HouseAdTesting {

inline constexpr const char* kSdkKey = "sdk-key-of-the-test";
inline constexpr char kResourceBytes[] = "\x89PNG not really, but bytes\x00\x01";

// An ad catalog with an interstitial (and its resource file), a reward and a banner ad that has
// neither a resource nor a landing destination, in `folder`.
std::string WriteCatalog(const std::filesystem::path& folder);

// The reference server on loopback, with the catalog above, device facts of a fake device and a
// virtual-clock world that hands web request completions back.
class HouseAdServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (or restarts, with new options) the server.
    void StartServer(std::optional<std::string> fixedReply = std::nullopt);
    std::string BaseUrl() const { return server->BaseUrl(); }
    // Runs frames, with short real pauses, until the condition holds (at most ten seconds).
    bool RunUntil(const std::function<bool()>& condition);
    // The one request the server received; fails the test when there was not exactly one.
    CrossPromotionServer::RecordedRequest OnlyRequest() const;

    TestSupport::TempDir folder;
    std::shared_ptr<Engine::FakeDeviceInfo> device = std::make_shared<Engine::FakeDeviceInfo>();
    std::unique_ptr<CrossPromotionServer::Server> server;
    Engine::World world;
    Engine::LogCapture log;

private:
    bool echo_ = true;
};

}  // namespace HouseAdTesting
