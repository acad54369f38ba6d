#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CollectorProcess.h"
#include "DriverProcess.h"
#include "platform/Json.h"
#include "platform/Paths.h"
#include "support/ScratchPostgres.h"
#include "support/TempDir.h"

namespace {

using Scenario::CollectorProcess;
using Scenario::DriverProcess;

// The events a game still has queued, from its queue file.
std::size_t QueuedIn(const std::filesystem::path& data) {
    const auto text = Engine::ReadFileText(data / "AppEventRestore.json");
    if (!text)
        return 0;
    const auto json = Engine::ParseJson(std::string_view(*text).substr(3));
    return json ? (*json)["Events"].size() : 1;
}

// 20 games, each with its own queue and retries, send to a collector that is killed while they
// send and comes back: every event each game queued is stored once, none lost, none doubled.
TEST(CollectorUnderGames, TwentyGamesLoseAndRepeatNoEventThroughACollectorKill) {
    constexpr int kGames = 20;
    TestSupport::ScratchPostgres postgres;
    ASSERT_TRUE(postgres.Ok()) << postgres.Error();
    ASSERT_TRUE(postgres.CreateDatabase("events"));
    TestSupport::TempDir scratch;
    CollectorProcess collector(postgres.Uri("events"), Scenario::FreeLoopbackPort(),
                               scratch / "collector.log");
    ASSERT_TRUE(collector.Start());
    const std::vector<std::string> environment = {
        "VIREDODEZA_ANALYTICS_URL=" + collector.Url(),
        std::string("VIREDODEZA_ANALYTICS_KEY=") + CollectorProcess::kKey};

    std::vector<std::unique_ptr<TestSupport::TempDir>> folders;
    std::vector<std::unique_ptr<DriverProcess>> games;
    for (int i = 0; i < kGames; ++i) {
        folders.push_back(std::make_unique<TestSupport::TempDir>());
        games.push_back(std::make_unique<DriverProcess>(folders.back()->Path(),
                                                        std::vector<std::string>{}, environment));
        games.back()->Send({{"cmd", "start"}});
    }
    const auto storedCount = [&] {
        return std::stoul(postgres.Query("events", "SELECT count(*) FROM events")[0][0]);
    };
    // Killed once the first events are in, while the rest are on their way.
    for (int step = 0; step < 200 && storedCount() < kGames / 2; ++step) {
        for (auto& game : games)
            game->Send({{"cmd", "advance"}, {"seconds", 0.05}});
    }
    collector.Kill();
    for (auto& game : games)
        game->Send({{"cmd", "advance"}, {"seconds", 3}});
    ASSERT_TRUE(collector.Start());
    const auto queued = [&] {
        std::size_t total = 0;
        for (const auto& folder : folders)
            total += QueuedIn(folder->Path());
        return total;
    };
    for (int step = 0; step < 600 && queued() > 0; ++step) {
        for (auto& game : games)
            game->Send({{"cmd", "advance"}, {"seconds", 0.5}});
    }
    ASSERT_EQ(queued(), 0u);
    for (auto& game : games)
        EXPECT_EQ(game->Finish(), 0);

    // Each game's numbers, gapless from its first: an event lost or stored twice shows.
    std::map<std::string, std::vector<std::uint64_t>> numbersByDevice;
    for (const auto& row : postgres.Query("events", "SELECT event_id FROM events")) {
        const std::size_t colon = row[0].rfind(':');
        ASSERT_NE(colon, std::string::npos) << row[0];
        numbersByDevice[row[0].substr(0, colon)].push_back(std::stoull(row[0].substr(colon + 1)));
    }
    std::set<std::string> devices;
    for (const auto& folder : folders) {
        std::string id = Engine::ReadFileText(folder->Path() / "device_id").value_or("");
        id.erase(id.find_last_not_of(" \r\n") + 1);
        devices.insert(id);
    }
    ASSERT_EQ(numbersByDevice.size(), devices.size());
    for (auto& [device, numbers] : numbersByDevice) {
        EXPECT_TRUE(devices.count(device)) << device;
        std::sort(numbers.begin(), numbers.end());
        EXPECT_GE(numbers.size(), 2u) << device;
        for (std::size_t i = 1; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], numbers[0] + i) << device;
    }
}

}  // namespace
