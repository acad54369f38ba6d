// Power cuts during play: the game is driven through a short session with every call on its data
// folder traced (powercut/FileOpTracer.c), then every state a power cut could have left there
// (powercut/CrashStates.h) is rebuilt and opened by the game's own code.
//
// The suite checks every state of a short session, or a fixed sample of kSuiteMostStates when
// there are more. For a longer run, VIREDODEZA_POWER_CUT_MOVES sets the moves after the tutorial
// and VIREDODEZA_POWER_CUT_STATES how many states are checked (a number, or "all").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "DriverProcess.h"
#include "TutorialSteps.h"
#include "analytics/server/QuilloAnalyticsLocalBackUp.h"
#include "classic/state/GameStateViredOdeza.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAttributionService.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/services/JsonLinesFile.h"
#include "powercut/CrashStates.h"
#include "powercut/FileOpTrace.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;
namespace fs = std::filesystem;

constexpr const char* kSavedGameKey = "ViredOdeza";
constexpr const char* kMoveMark = "move";
constexpr int kSuiteMoves = 12;
constexpr std::size_t kSuiteMostStates = 10000;
constexpr std::uint32_t kSampleSeed = 21;
constexpr std::int64_t kLossBoundNs =
    std::chrono::nanoseconds(Engine::PrefsStore::kPowerCutLossBound).count();
const char* const kAppendLogs[] = {Engine::DesktopAnalyticsService::kFileName,
                                   Engine::DesktopAttributionService::kFileName};

// A move the player saw made: the score the store held when the game answered.
struct AcknowledgedMove {
    std::int64_t timeNs;
    int score;
};

struct TracedSession {
    std::string folder;
    std::vector<PowerCut::FileOp> calls;  // the marks taken out
    std::vector<AcknowledgedMove> moves;
    std::int64_t endNs = 0;
};

int ScoreOf(const std::string& savedGame) {
    if (savedGame.empty())
        return 0;  // no game saved yet
    PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza state;
    std::string error;
    const std::optional<Json> json = Engine::ParseJson(savedGame, &error);
    if (!json || !state.FromJson(*json, error))
        return -1;
    return state.Score();
}

// The game has answered the drop, the board has settled: the move counts as made.
void AcknowledgeMove(DriverProcess& driver, const fs::path& trace,
                     std::vector<AcknowledgedMove>& moves) {
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json stored = driver.Send({{"cmd", "prefs.get"}, {"key", kSavedGameKey}});
    const int score = ScoreOf(stored.value("value", ""));
    PowerCut::AppendMark(trace, kMoveMark);
    moves.push_back({PowerCut::TraceClockNow(), score});
}

TracedSession PlayTraced(const fs::path& data, const fs::path& trace, int moves) {
    TracedSession session{fs::canonical(data).string(), {}, {}, 0};
    {
        DriverProcess driver(
            data, {},
            {"LD_PRELOAD=" VIREDODEZA_FILE_OP_TRACER, "VIREDODEZA_TRACE_FILE=" + trace.string(),
             "VIREDODEZA_TRACE_FOLDER=" + session.folder,
             // The sanitizers' runtime need not come first: the tracer defines no allocator.
             "ASAN_OPTIONS=verify_asan_link_order=0"});
        EXPECT_EQ(driver.Send({{"cmd", "start"}})["ok"], true);
        for (const Scenario::TutorialStep& step : Scenario::kTutorialSteps) {
            const Json reply = driver.Send(
                {{"cmd", "drop"}, {"slot", Scenario::kTutorialSlot}, {"x", step.x}, {"y", step.y}});
            EXPECT_EQ(reply["accepted"], true) << reply.dump();
            AcknowledgeMove(driver, trace, session.moves);
        }
        for (int move = 0; move < moves && Scenario::DropFirstFit(driver); ++move)
            AcknowledgeMove(driver, trace, session.moves);
        // A store that syncs later than it answers gets its time before the program quits, with
        // frames running all along as in play.
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::nanoseconds(kLossBoundNs) + std::chrono::milliseconds(200);
        while (std::chrono::steady_clock::now() < until)
            driver.Send({{"cmd", "advance"}, {"seconds", 0.05}});
        EXPECT_EQ(driver.Send({{"cmd", "quit"}})["ok"], true);
        EXPECT_EQ(driver.Finish(), 0);
    }
    session.endNs = PowerCut::TraceClockNow();
    for (PowerCut::FileOp& call : PowerCut::ReadTrace(trace))
        if (call.kind != kFileOpMark)
            session.calls.push_back(std::move(call));
    return session;
}

// The call after which the device id's file must be there for good: its rename into place, or
// the folder sync right after it. The game uses the id as soon as the write returns, so no other
// call may come between.
std::size_t DeviceIdSettledAfter(const TracedSession& session) {
    const std::string name = session.folder + "/" + Engine::DesktopDeviceInfo::kDeviceIdFileName;
    const auto& calls = session.calls;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != kFileOpRename || calls[i].otherPath != name)
            continue;
        const bool syncedNext = i + 1 < calls.size() && calls[i + 1].kind == kFileOpSync &&
                                calls[i + 1].path == session.folder;
        return syncedNext ? i + 1 : i;
    }
    return calls.size();
}

int MovesToPlay() {
    const char* setting = std::getenv("VIREDODEZA_POWER_CUT_MOVES");
    return setting ? std::stoi(setting) : kSuiteMoves;
}

std::optional<std::size_t> StatesToCheck() {
    const char* setting = std::getenv("VIREDODEZA_POWER_CUT_STATES");
    if (!setting)
        return kSuiteMostStates;
    if (std::string(setting) == "all")
        return std::nullopt;
    return std::stoul(setting);
}

// The states are rebuilt in memory where the system offers a folder there: the store's open
// syncs, and thousands of opens would otherwise wait on the disk.
fs::path ScratchBase() {
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// Opens each crash state as the game would and tells what is wrong with it.
class CrashStateCheck {
public:
    CrashStateCheck(const TracedSession& session, const fs::path& scratch, std::string deviceId,
                    std::map<std::string, std::vector<Json>> logs)
        : session_(session),
          scratch_(scratch),
          deviceId_(std::move(deviceId)),
          logs_(std::move(logs)),
          deviceIdSettledAfter_(DeviceIdSettledAfter(session)) {}

    void operator()(const PowerCut::CrashState& state) {
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        PowerCut::Rebuild(state.files, scratch_);
        Engine::Paths::SetPersistentData(scratch_);
        std::vector<std::string> problems;
        CheckStore(state, problems);
        CheckDeviceId(state, problems);
        CheckAppendLogs(problems);
        CheckQueue(problems);
        for (const std::string& problem : problems)
            failures_.push_back("after call " + std::to_string(state.callsIssued) + " (" +
                                state.how + "): " + problem);
    }

    const std::vector<std::string>& Failures() const { return failures_; }
    int SetAside() const { return setAside_; }

private:
    // The score of the newest move that must have come through: made at least the bound before the
    // power went.
    int RequiredScore(std::int64_t cutNs) const {
        int score = 0;
        for (const AcknowledgedMove& move : session_.moves)
            if (move.timeNs + kLossBoundNs <= cutNs)
                score = move.score;
        return score;
    }

    void CheckStore(const PowerCut::CrashState& state, std::vector<std::string>& problems) {
        if (!Engine::PlayerPrefs::Open(scratch_)) {
            problems.push_back("the store does not open");
            return;
        }
        // Set aside and salvaged is allowed, as long as nothing acknowledged went with it.
        if (Engine::PlayerPrefs::LastRecovery())
            ++setAside_;
        const int score = ScoreOf(Engine::PlayerPrefs::GetString(kSavedGameKey));
        const int required = RequiredScore(state.timeNs);
        if (score < required)
            problems.push_back("the saved game has score " + std::to_string(score) +
                               ", a move made earlier had " + std::to_string(required));
        for (const auto& [key, value] : Engine::PlayerPrefs::Store()->All())
            if (key.find(".corrupt") != std::string::npos)
                problems.push_back("the store keeps " + key);
        Engine::PlayerPrefs::Close();
    }

    void CheckDeviceId(const PowerCut::CrashState& state,
                       std::vector<std::string>& problems) const {
        const auto file = state.files.find(Engine::DesktopDeviceInfo::kDeviceIdFileName);
        if (state.callsIssued > deviceIdSettledAfter_) {
            if (Engine::DesktopDeviceInfo().DeviceUniqueIdentifier() != deviceId_)
                problems.push_back("the device id changed");
        } else if (file != state.files.end() && file->second != deviceId_ + "\n") {
            problems.push_back("device_id holds '" + file->second + "' before it was settled");
        }
    }

    // The log holds the records the session wrote, in order, perhaps without the last ones and
    // with one torn line at the end; the next record appended after the cut reads back whole.
    void CheckAppendLogs(std::vector<std::string>& problems) const {
        for (const char* name : kAppendLogs) {
            const fs::path file = scratch_ / name;
            if (!fs::exists(file))
                continue;
            const Engine::JsonLinesFile::Contents before = Engine::JsonLinesFile::Read(file);
            const std::vector<Json>& written = logs_.at(name);
            if (before.tornLines > 1 || before.records.size() > written.size() ||
                !std::equal(before.records.begin(), before.records.end(), written.begin())) {
                problems.push_back(std::string(name) +
                                   " is not what the session appended, torn lines " +
                                   std::to_string(before.tornLines));
                continue;
            }
            const Json next = {{"after", "the power cut"}};
            Engine::JsonLinesFile(file).Append(next);
            const Engine::JsonLinesFile::Contents after = Engine::JsonLinesFile::Read(file);
            if (after.records.empty() || after.records.back() != next ||
                after.tornLines != before.tornLines)
                problems.push_back(std::string("the record appended to ") + name +
                                   " after the cut does not read back");
        }
    }

    void CheckQueue(std::vector<std::string>& problems) const {
        Quillo::Analytics::QuilloAnalyticsLocalBackUp queue;
        queue.LoadRestoreData();
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch_))
            if (entry.path().filename().string().find(".corrupt") != std::string::npos)
                problems.push_back("the analytics queue was set aside as " +
                                   entry.path().filename().string());
    }

    const TracedSession& session_;
    fs::path scratch_;
    std::string deviceId_;
    std::map<std::string, std::vector<Json>> logs_;
    std::size_t deviceIdSettledAfter_;
    std::vector<std::string> failures_;
    int setAside_ = 0;
};

TEST(PowerCut, EveryStateACutCanLeaveKeepsTheStoreTheMovesTheDeviceIdAndTheLogs) {
    TestSupport::TempDir root(ScratchBase());
    const fs::path data = root / "data";
    const fs::path trace = root / "trace";
    fs::create_directories(data);
    const TracedSession session = PlayTraced(data, trace, MovesToPlay());
    ASSERT_GE(session.moves.size(), 3u);
    for (std::size_t i = 1; i < session.moves.size(); ++i)
        ASSERT_GT(session.moves[i].score, session.moves[i - 1].score)
            << "every move scores, so the score orders them";

    // The trace saw every call: the folder as the game left it is the one the trace rebuilds.
    const PowerCut::FolderImage seen = PowerCut::ProgramView(session.calls, session.folder);
    for (const auto& [name, bytes] : seen) {
        const std::optional<std::string> real = Engine::ReadFileText(data / name);
        EXPECT_TRUE(real && *real == bytes) << name << " differs from what the trace rebuilds";
    }
    ASSERT_TRUE(seen.contains(Engine::PlayerPrefs::kFileName));
    ASSERT_TRUE(seen.contains(Engine::DesktopDeviceInfo::kDeviceIdFileName));

    std::map<std::string, std::vector<Json>> logs;
    for (const char* name : kAppendLogs)
        logs[name] = Engine::JsonLinesFile::Read(data / name).records;
    const std::string deviceId =
        seen.at(Engine::DesktopDeviceInfo::kDeviceIdFileName).substr(0, 32);
    CrashStateCheck check(session, root / "state", deviceId, logs);
    const auto started = std::chrono::steady_clock::now();
    const PowerCut::Enumeration figures =
        PowerCut::ForEachCrashState(session.calls, session.folder, session.endNs, StatesToCheck(),
                                    kSampleSeed, std::ref(check));
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Engine::Paths::SetPersistentData(root.Path());

    std::cout << "power cut: " << session.calls.size() << " traced calls, " << session.moves.size()
              << " moves; " << figures.possible << " crash states possible, " << figures.picked
              << " taken, " << figures.distinct << " distinct rebuilt and checked in " << seconds
              << " s; " << check.SetAside() << " stores set aside; " << check.Failures().size()
              << " failed\n";
    EXPECT_GT(figures.distinct, 0u);
    for (std::size_t i = 0; i < check.Failures().size() && i < 10; ++i)
        ADD_FAILURE() << check.Failures()[i];
}

}  // namespace
