/*
 * Checks that PlayLevelsInWorkers gives the same outcome however many workers share the jobs. Jobs
 * builds a numbered list, and each test passes in a play function whose answer depends on the job,
 * so a result, an error or a worker's death can be traced back to one level. What a play function
 * learns in another process reaches the test only through the result or the error text.
 */
#include "app/LevelWorkers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

namespace App {
namespace {

using PuzzleGame::Gameplay::PuzzleViredOdeza::LevelPlayResult;

std::vector<LevelJob> Jobs(int count) {
    std::vector<LevelJob> jobs;
    // Levels count from 0 and the pack changes at 4: Jobs(7) gives Kite 0 to 3, then Moon 4 to 6.
    for (int i = 0; i < count; ++i)
        jobs.push_back({i < 4 ? "Kite" : "Moon", i});
    return jobs;
}

// A result made of the job alone, with numbers that only read back the same when every bit of
// them crosses from the worker.
bool PlayFromJob(const LevelJob& job, LevelPlayResult& result, std::string&) {
    result.pack = job.pack;
    result.level = job.level;
    result.isHardMode = job.level % 3 == 1;
    result.difficulty = 0.1f * static_cast<float>(job.level) + 0.013f;
    result.maxHiddenCount = job.level % 5;
    result.games = 20 + job.level;
    result.clears = job.level;
    // At level 3 this is already 3,000,000,021, too large for a signed 32-bit integer, so a count
    // narrowed on its way back would show.
    result.dropsToClear = 1'000'000'007L * job.level;
    result.remainRateAtFailure = 1.0 / (3.0 + job.level);
    result.laterClearAt = job.level % 2;
    return true;
}

// The floating-point fields are compared for equality, without a tolerance, so a value rounded in
// transit fails. A field left out here could be lost between processes unnoticed.
void ExpectSame(const LevelPlayResult& a, const LevelPlayResult& b) {
    EXPECT_EQ(a.pack, b.pack);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.isHardMode, b.isHardMode);
    EXPECT_EQ(a.difficulty, b.difficulty);
    EXPECT_EQ(a.maxHiddenCount, b.maxHiddenCount);
    EXPECT_EQ(a.games, b.games);
    EXPECT_EQ(a.clears, b.clears);
    EXPECT_EQ(a.dropsToClear, b.dropsToClear);
    EXPECT_EQ(a.remainRateAtFailure, b.remainRateAtFailure);
    EXPECT_EQ(a.laterClearAt, b.laterClearAt);
}

TEST(LevelWorkers, WorkersGiveEveryResultExactlyAndInTheJobsOrder) {
    const std::vector<LevelJob> jobs = Jobs(7);
    std::vector<LevelPlayResult> here;
    std::string error;
    ASSERT_TRUE(PlayLevelsInWorkers(jobs, 1, PlayFromJob, here, error)) << error;
    // Seven jobs do not divide evenly by 2 or 3, match 7 workers one to one, and are too few to
    // occupy 12.
    for (const int workers : {2, 3, 7, 12}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        std::vector<LevelPlayResult> apart;
        ASSERT_TRUE(PlayLevelsInWorkers(jobs, workers, PlayFromJob, apart, error)) << error;
        ASSERT_EQ(apart.size(), here.size());
        for (std::size_t i = 0; i < here.size(); ++i)
            ExpectSame(apart[i], here[i]);
    }
}

TEST(LevelWorkers, TheLevelsArePlayedInOtherProcessesThanThisOne) {
    const pid_t parent = getpid();
    const PlayLevel play = [parent](const LevelJob& job, LevelPlayResult& result, std::string&) {
        result.level = job.level;
        // The process id is read where the level is played, and games carries the answer back: 0
        // from the test's own process, 1 from another.
        result.games = getpid() == parent ? 0 : 1;
        return true;
    };
    std::vector<LevelPlayResult> results;
    std::string error;
    ASSERT_TRUE(PlayLevelsInWorkers(Jobs(4), 2, play, results, error)) << error;
    for (const LevelPlayResult& result : results)
        EXPECT_EQ(result.games, 1) << "level " << result.level;
}

// The error told is the one a single process would have stopped at: the first in the jobs' order,
// whichever worker met its own first.
TEST(LevelWorkers, TheFirstFailureInTheJobsOrderIsTheOneTold) {
    const PlayLevel play = [](const LevelJob& job, LevelPlayResult& result, std::string& error) {
        if (job.level == 2 || job.level == 4) {
            error = "level " + std::to_string(job.level) + " cannot be played";
            return false;
        }
        return PlayFromJob(job, result, error);
    };
    for (const int workers : {1, 2, 3}) {
        std::vector<LevelPlayResult> results;
        std::string error;
        EXPECT_FALSE(PlayLevelsInWorkers(Jobs(6), workers, play, results, error));
        EXPECT_EQ(error, "level 2 cannot be played") << workers << " workers";
    }
}

TEST(LevelWorkers, AWorkerThatDiesIsNamedWithTheLevelItDidNotFinish) {
    const PlayLevel play = [](const LevelJob& job, LevelPlayResult& result, std::string& error) {
        // SIGKILL cannot be caught, so the worker ends here without returning a result or an error
        // text of its own.
        if (job.level == 5)
            raise(SIGKILL);
        return PlayFromJob(job, result, error);
    };
    std::vector<LevelPlayResult> results;
    std::string error;
    EXPECT_FALSE(PlayLevelsInWorkers(Jobs(8), 3, play, results, error));
    // Job level 5 lies in Moon and is told as level 6: the message counts from one, the jobs from
    // zero.
    EXPECT_EQ(error, "the worker playing Moon level 6 was killed by signal 9");
}

}  // namespace
}  // namespace App
