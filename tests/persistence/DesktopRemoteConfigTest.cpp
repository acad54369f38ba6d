/*
 * Runs DesktopRemoteConfigService against a real HTTP server on the loopback interface and checks
 * what GameConfig holds afterwards. Each fetch test installs a service in the static
 * RemoteConfigController, starts the fetch through the config and then runs World frames until the
 * outcome shows. The served numbers are chosen to differ from both the initial value and the
 * remote default, so the value read back tells which source won. The last test uses no server and
 * checks only how the URL is read from the asset folder.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <thread>

#include "persistence/GameConfig.h"
#include "persistence/RemoteConfigController.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/World.h"
#include "platform/services/DesktopRemoteConfigService.h"
#include "support/TempDir.h"

namespace {

// Serves one configurable answer for GET /config on a loopback port.
class ConfigServer {
public:
    ConfigServer() {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            // Runs on the server's thread, while Requests() is read by the test; hence the atomic
            // counter.
            ++requests_;
            response.status = status_;
            response.set_content(body_, "application/json");
        });
        // The system picks a free port, so tests running side by side don't collide. Binding comes
        // before the thread starts because Url() needs the port.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the accept loop, so that neither a first request nor an early stop() can come
        // before the server is listening.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        // stop() makes listen_after_bind() return; without it the join would block forever.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
    void Answer(int status, std::string body) {
        status_ = status;
        body_ = std::move(body);
    }
    int Requests() const { return requests_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> requests_ = 0;
    int status_ = 200;
    std::string body_ = "{}";
};

// Holds the world whose frames drive a test and a config that starts with its initial values.
class DesktopRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override {
        // The controller's state is static, so a service or handler left here would reach the next
        // test.
        RemoteConfigController::Reset();
        Engine::Debug::SetEchoToStderr(true);
    }

    // Runs frames until `done` holds (or a few seconds have passed).
    void RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, and running out of turns is not reported.
        // Callers therefore have to check the outcome themselves afterwards.
        for (int i = 0; i < 5000 && !done(); ++i) {
            world_.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Hands the same service to the controller and to the test, which reads the fetch status from
    // it.
    std::shared_ptr<Engine::DesktopRemoteConfigService> Install(std::string url) {
        auto service = std::make_shared<Engine::DesktopRemoteConfigService>(std::move(url));
        RemoteConfigController::SetService(service);
        return service;
    }

    Engine::World world_;
    GameConfig config_;
};

TEST_F(DesktopRemoteConfigTest, WithoutAUrlTheFetchFailsOnceInTheLogAndTheAssetValuesStay) {
    Install("");
    Engine::LogCapture log;
    config_.InitRemoteControllerWithDefault();
    world_.RunFrames(3);
    const auto lines = log.Lines();
    // Stops here on a wrong count, because the next lines index both entries.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "System: Remote config fetching...");
    EXPECT_EQ(lines[1].level, Engine::LogLevel::Error);
    EXPECT_EQ(lines[1].text,
              std::string("OnFetchComplete was not success\nLastFetchStatus: Failure\n") +
                  Engine::DesktopRemoteConfigService::kNoUrlReason);
    // 20 is the initial value and 30 the remote default, so 20 shows that not even the defaults
    // were loaded.
    EXPECT_EQ(config_.CLevelWaveThreshold(), 20);
}

TEST_F(DesktopRemoteConfigTest, AServedObjectIsFetchedActivatedAndLoaded) {
    ConfigServer server;
    server.Answer(200, R"({"Threshold_Wave_C": 25, "Rate_Continuous_C": 0.5})");
    auto service = Install(server.Url());
    bool loaded = false;
    // Added before the config starts, so it runs ahead of the config's own reload. RunUntil looks
    // at the flag only between frames, when the reload has run too.
    RemoteConfigController::LoadCompleteAction().Add(
        [&](const Engine::ServiceTask&) { loaded = true; });
    config_.InitRemoteControllerWithDefault();
    RunUntil([&] { return loaded; });
    ASSERT_TRUE(loaded);
    // 25 can only come from the server: the initial value is 20 and the default 30. The rate 0.5
    // is exact in binary, so comparing for equality works.
    EXPECT_EQ(config_.CLevelWaveThreshold(), 25);
    EXPECT_EQ(config_.CLevelContinuousRate(), 0.5f);
    EXPECT_EQ(config_.DLevelWaveThreshold(), 30);
    EXPECT_EQ(service->LastFetchStatus(), Engine::RemoteFetchStatus::Success);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(DesktopRemoteConfigTest, AnErrorStatusOrABodyThatIsNoObjectFailsTheFetch) {
    ConfigServer server;
    struct Case {
        int status;
        const char* body;
        const char* reason;
    };
    // The first body is a valid object, so only the status can fail it. The second is valid JSON
    // of the wrong kind, the third is cut off.
    const Case cases[] = {{500, "{}", "HTTP 500"},
                          {200, "[1, 2]", "is not a JSON object"},
                          {200, "{\"Threshold_Wave_C\": ", "is not a JSON object"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.Answer(c.status, c.body);
        // Each case gets a clean controller, a new service and a fresh config, so a status or
        // value from the previous case can't satisfy the checks.
        RemoteConfigController::Reset();
        auto service = Install(server.Url());
        config_ = GameConfig();
        Engine::LogCapture log;
        config_.InitRemoteControllerWithDefault();
        // Waits for the status and the log line, since the checks below read both.
        RunUntil([&] {
            return service->LastFetchStatus() == Engine::RemoteFetchStatus::Failure &&
                   log.Contains("was not success");
        });
        EXPECT_NE(service->LastFetchFailureReason().find(c.reason), std::string::npos)
            << service->LastFetchFailureReason();
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_EQ(config_.CLevelWaveThreshold(), 20);
    }
}

TEST_F(DesktopRemoteConfigTest, AnUnreachableServerFailsTheFetch) {
    std::string url;
    {
        // Binds a real port and releases it at the end of the scope, which leaves a well-formed
        // URL with no server behind it.
        ConfigServer closed;
        url = closed.Url();
    }
    auto service = Install(url);
    config_.InitRemoteControllerWithDefault();
    RunUntil([&] { return service->LastFetchStatus() == Engine::RemoteFetchStatus::Failure; });
    EXPECT_EQ(service->LastFetchStatus(), Engine::RemoteFetchStatus::Failure);
    EXPECT_EQ(config_.CLevelWaveThreshold(), 20);
}

TEST_F(DesktopRemoteConfigTest, TheUrlComesFromTheRemoteConfigResource) {
    TestSupport::TempDir assets;
    // The asset path is shared by the whole process, so it is put back at the end.
    const auto previous = Engine::Paths::AssetData();
    Engine::Paths::SetAssetData(assets.Path());
    std::filesystem::create_directories(assets / "Resources");
    const auto file = assets / "Resources" / "RemoteConfig.json";
    struct Case {
        const char* contents;  // null: no file
        const char* url;
        bool logsError;
    };
    // The cases share one file and run in order. The one without a file must come first, since
    // nothing deletes the file later. An empty URL is accepted silently, while a number or broken
    // JSON gives an empty URL and an error.
    const Case cases[] = {
        {nullptr, "", true},
        {R"({"url": "http://127.0.0.1:9/config"})", "http://127.0.0.1:9/config", false},
        {R"({"url": ""})", "", false},
        {R"({"url": 5})", "", true},
        {"not json", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents ? c.contents : "(missing)");
        if (c.contents) {
            ASSERT_TRUE(Engine::WriteFileAtomic(file, c.contents));
        }
        Engine::LogCapture log;
        EXPECT_EQ(Engine::DesktopRemoteConfigService::ConfiguredUrl(), c.url);
        // The file's path has to appear in the log exactly when an error is expected.
        EXPECT_EQ(log.Contains(file.string()), c.logsError);
    }
    Engine::Paths::SetAssetData(previous);
}

}  // namespace
