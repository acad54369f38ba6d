/*
 * Checks the tracking consent code without a real platform or remote server. A mock manager
 * answers its callbacks at once, and the server request is run against an HTTP endpoint on
 * loopback that replies with whatever text a test has set. Ask sends one request and drains the
 * main-thread queue until the answer arrives, as no frame loop runs here. The last test maps
 * bundle ids to app indexes, given directly or taken from a fake device.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "framework/identity/AppIndexByBundleName.h"
#include "framework/identity/AppTrackingTransparency.h"
#include "framework/identity/AppTrackingTransparencyServerRequest.h"
#include "platform/Json.h"
#include "platform/MainThreadQueue.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/FakeDeviceInfo.h"

namespace {

using Quillo::ATT::AppIndexByBundleName;
using Quillo::ATT::AppTrackingTransparencyServerRequest;

TEST(MockUpAppTrackingTransparencyManagerTest, AnswersAsAPlatformWithoutAPrompt) {
    Quillo::ATT::MockUpAppTrackingTransparencyManager manager;
    int calls = 0;
    manager.Initialize([&] { ++calls; });
    manager.Request([&] { ++calls; });
    // Nothing is drained or waited for, so both callbacks must have run inside their calls.
    EXPECT_EQ(calls, 2);
    manager.RefreshStatus();
    EXPECT_FALSE(manager.IsDetermined());
    EXPECT_FALSE(manager.IsEnabled());
    EXPECT_FALSE(manager.IsDenied());
    EXPECT_EQ(manager.CountUpToRequest(), 1);
}

// The configuration endpoint on loopback, answering every post with `reply`.
class ConfigEndpoint {
public:
    ConfigEndpoint() {
        // The handler runs on a server thread and keeps only the latest request, since each post
        // overwrites both fields.
        server_.Post(AppTrackingTransparencyServerRequest::kConfigPath,
                     [this](const httplib::Request& request, httplib::Response& response) {
                         packet_ = request.get_param_value("packet_param");
                         contentType_ = request.get_header_value("Content-Type");
                         response.set_content(reply_, "application/json");
                     });
        // The system picks a free port, so test runs do not collide. Binding comes before the
        // thread starts, so the port is known once the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();  // a stop before this would be lost
    }
    ~ConfigEndpoint() {
        // Stopping makes the listen call return, without which the join would wait forever. The
        // join must end before the members go, because the handler uses them through this.
        server_.stop();
        thread_.join();
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::string reply_;
    std::string packet_;
    std::string contentType_;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Drains the main-thread queue, as the frame loop does, until the answer came.
std::optional<bool> Ask(const std::string& host) {
    // Stays empty until the callback runs. After a timeout it is returned empty, which equals
    // neither true nor false, so a missing answer fails the comparison instead of passing as a
    // refusal.
    std::optional<bool> answer;
    AppTrackingTransparencyServerRequest(host).Send("3", "1.4.0",
                                                    [&](bool enabled) { answer = enabled; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The callback is run from this queue, on the test's own thread, so answer needs no lock.
        Engine::MainThreadQueue::Process().Drain();
    }
    return answer;
}

TEST(AppTrackingTransparencyServerRequestTest, IsEnabledOnlyWhenTheServerSaysOne) {
    ConfigEndpoint endpoint;
    // Only the number 1 enables. The number 2, the string "1", a missing field and a body that is
    // not JSON all give false.
    const struct {
        const char* reply;
        bool enabled;
    } cases[] = {
        {R"({"return_code":0,"return_data":{"ATT_ENABLE":1}})", true},
        {R"({"return_code":0,"return_data":{"ATT_ENABLE":0}})", false},
        {R"({"return_code":0,"return_data":{"ATT_ENABLE":2}})", false},
        {R"({"return_code":0,"return_data":{"ATT_ENABLE":"1"}})", false},
        {R"({"return_code":0})", false},
        {"<html>maintenance</html>", false},
    };
    for (const auto& test : cases) {
        // Set while no request is under way, as the handler reads it on another thread.
        endpoint.reply_ = test.reply;
        EXPECT_EQ(Ask(endpoint.Host()), test.enabled) << test.reply;
    }
    // These belong to the last case's request; every case sends the same index and version.
    EXPECT_EQ(endpoint.contentType_, "application/x-www-form-urlencoded");
    EXPECT_EQ(endpoint.packet_, R"({"game_index":"3","game_version":"1.4.0"})");
}

// A loopback port that was free a moment ago and has no listener now.
int ClosedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind lets the system choose one. The call to getsockname then
    // writes the chosen port back into this struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The socket structure holds the port in network byte order, while the URL needs the host's.
    return ntohs(address.sin_port);
}

TEST(AppTrackingTransparencyServerRequestTest, AnUnreachableServerAnswersFalse) {
    // A failed connection must still produce an answer: an empty optional would not equal false.
    EXPECT_EQ(Ask("http://127.0.0.1:" + std::to_string(ClosedPort())), false);
}

TEST(AppIndexByBundleNameTest, GivesTheIndexOfKnownAppsOnly) {
    const std::string ids[] = {
        AppIndexByBundleName::GetApp1BundleId(), AppIndexByBundleName::GetApp2BundleId(),
        AppIndexByBundleName::GetApp3BundleId(), AppIndexByBundleName::GetApp4BundleId(),
        AppIndexByBundleName::GetApp5BundleId(), AppIndexByBundleName::GetApp6BundleId(),
        AppIndexByBundleName::GetApp7BundleId()};
    // The index is text and starts at 1, so ids[0] gives "1" and ids[6] gives "7".
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(AppIndexByBundleName::GetAppIndex(ids[i]), std::to_string(i + 1)) << ids[i];
    EXPECT_EQ(AppIndexByBundleName::GetAppIndex("com.example.unknown"), "");
    EXPECT_EQ(AppIndexByBundleName::GetAppIndex(""), "");

    auto device = std::make_shared<Engine::FakeDeviceInfo>();
    // The test keeps its own pointer to the fake, so it can change the identifier after installing
    // it. The call without an argument reads that identifier: ids[4] gives "5".
    Engine::DeviceInfo::SetCurrent(device);
    device->applicationIdentifier = ids[4];
    EXPECT_EQ(AppIndexByBundleName::GetAppIndex(), "5");
    device->applicationIdentifier = "com.zentile.viredodeza";
    EXPECT_EQ(AppIndexByBundleName::GetAppIndex(), "");
    // The current device is global; this keeps the fake from reaching later tests.
    Engine::DeviceInfo::SetCurrent(nullptr);
}

}  // namespace
