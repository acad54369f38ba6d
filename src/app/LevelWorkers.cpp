/*
 * Spreads the playing of levels over forked child processes and puts the results back in job
 * order. Each child writes one JSON line per job into its own pipe; the parent gathers the text in
 * Collect until the pipes close, reaps the children, and only then parses the lines and sorts them
 * by job number. With one worker or fewer than two jobs nothing is forked and PlayHere plays in
 * this process. Both routes fill the results by job index and report the first job in order that
 * failed.
 */
#include "app/LevelWorkers.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <sstream>

#include "app/Interruption.h"
#include "platform/Json.h"

namespace App {
namespace {

using PuzzleGame::Gameplay::PuzzleViredOdeza::LevelPlayResult;

// How often a waiting parent looks whether it was interrupted meanwhile.
constexpr int kInterruptPollMilliseconds = 100;

// Every field, the numbers exactly as they are (the serialiser's doubles read back the same):
// the report must be the one a single process prints.
Engine::Json ToRecord(std::size_t job, const LevelPlayResult& result) {
    // Must stay in step with FromRecord: a field of LevelPlayResult missing from the two would
    // keep its default in results from workers, while PlayHere, which fills the struct directly,
    // would still have it.
    return {{"job", job},
            {"pack", result.pack},
            {"level", result.level},
            {"isHardMode", result.isHardMode},
            {"difficulty", result.difficulty},
            {"maxHiddenCount", result.maxHiddenCount},
            {"games", result.games},
            {"clears", result.clears},
            {"dropsToClear", result.dropsToClear},
            {"remainRateAtFailure", result.remainRateAtFailure},
            {"laterClearAt", result.laterClearAt}};
}

LevelPlayResult FromRecord(const Engine::Json& record) {
    LevelPlayResult result;
    result.pack = record.at("pack").get<std::string>();
    result.level = record.at("level").get<int>();
    result.isHardMode = record.at("isHardMode").get<bool>();
    result.difficulty = record.at("difficulty").get<float>();
    result.maxHiddenCount = record.at("maxHiddenCount").get<int>();
    result.games = record.at("games").get<int>();
    result.clears = record.at("clears").get<int>();
    result.dropsToClear = record.at("dropsToClear").get<long>();
    result.remainRateAtFailure = record.at("remainRateAtFailure").get<double>();
    result.laterClearAt = record.at("laterClearAt").get<int>();
    return result;
}

// write may take only part of the text, so the loop goes on from the first byte not yet sent. It
// can also block on a full pipe until the parent reads, which is why Collect drains the pipes
// before it waits for the children to exit.
void WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;  // the parent is gone: nobody reads what is left
        written += static_cast<std::size_t>(n);
    }
}

// A worker's life in its child process: one line of JSON for each of its jobs, played in order
// until the first that fails. Ends the process: nothing of the parent's runs on in it.
[[noreturn]] void RunWorker(pid_t parent, int fd, const std::vector<LevelJob>& jobs,
                            std::size_t first, std::size_t step, const PlayLevel& play) {
    // A parent killed outright takes its workers along, also one that died before this line.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(1);
    int exitCode = 0;
    // An exception that got past RunWorker would unwind the stack copied from the parent and run
    // its destructors in the child, such as the one that removes the scratch folder the parent
    // still uses.
    try {
        // With 8 jobs, first 1 and step 3 this plays jobs 1, 4 and 7. Job numbers within a worker
        // only rise, so the jobs left out after a failure all come later than the failed one.
        for (std::size_t job = first; job < jobs.size(); job += step) {
            LevelPlayResult result;
            std::string error;
            const bool played = play(jobs[job], result, error);
            const Engine::Json line =
                played ? ToRecord(job, result) : Engine::Json{{"job", job}, {"error", error}};
            WriteAll(fd, Engine::ToJsonText(line) + "\n");
            if (!played)
                break;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "a level worker failed: %s\n", failure.what());
        exitCode = 1;
    }
    close(fd);
    _exit(exitCode);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string received;
    int status = 0;
};

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "exited with " + std::to_string(WEXITSTATUS(status));
}

// Reads every worker's lines to their end, passing an interrupt of this process on to them.
void Collect(std::vector<Worker>& workers) {
    bool passedOn = false;
    for (;;) {
        std::vector<pollfd> open;
        for (const Worker& worker : workers) {
            if (worker.fd >= 0)
                open.push_back({worker.fd, POLLIN, 0});
        }
        if (open.empty())
            break;
        if (!passedOn && InterruptionGuard::Requested()) {
            // The children are reaped only after this loop, so a pid here still names our own
            // child even when it has already exited, and the signal cannot reach another process.
            for (const Worker& worker : workers)
                kill(worker.pid, SIGTERM);
            passedOn = true;
        }
        // Zero is a timeout and a negative value can be a signal arriving; either way the loop
        // starts over, so an interrupt is noticed within about 100 ms even when no worker writes.
        if (poll(open.data(), open.size(), kInterruptPollMilliseconds) <= 0)
            continue;
        for (const pollfd& ready : open) {
            // revents is also set on a hang-up, so a closed pipe gets as far as the read, which
            // returns 0 and retires the worker's fd.
            if (ready.revents == 0)
                continue;
            for (Worker& worker : workers) {
                if (worker.fd != ready.fd)
                    continue;
                char buffer[4096];
                const ssize_t n = read(worker.fd, buffer, sizeof buffer);
                if (n > 0) {
                    worker.received.append(buffer, static_cast<std::size_t>(n));
                } else if (n == 0 || errno != EINTR) {
                    close(worker.fd);
                    worker.fd = -1;
                }
            }
        }
    }
    for (Worker& worker : workers) {
        while (waitpid(worker.pid, &worker.status, 0) < 0 && errno == EINTR) {
        }
    }
}

bool PlayHere(const std::vector<LevelJob>& jobs, const PlayLevel& play,
              std::vector<LevelPlayResult>& results, std::string& error) {
    results.assign(jobs.size(), {});
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        if (!play(jobs[job], results[job], error))
            return false;
    }
    return true;
}

}  // namespace

// error must be empty on entry: further down, text in it means that a worker could not be started.
bool PlayLevelsInWorkers(const std::vector<LevelJob>& jobs, int workerCount, const PlayLevel& play,
                         std::vector<LevelPlayResult>& results, std::string& error) {
    // A count below 1 becomes 1, and there are never more workers than jobs: 4 workers for 2 jobs
    // give 2. No jobs give 0, which PlayHere answers with empty results and true.
    const std::size_t count = std::min<std::size_t>(std::max(workerCount, 1), jobs.size());
    if (count <= 1)
        return PlayHere(jobs, play, results, error);

    // What is buffered would otherwise be written again by every child that exits.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t parent = getpid();
    std::vector<Worker> workers;
    for (std::size_t first = 0; first < count; ++first) {
        int ends[2];
        if (pipe(ends) != 0) {
            error = "cannot start a level worker";
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            for (const Worker& earlier : workers)
                close(earlier.fd);
            RunWorker(parent, ends[1], jobs, first, count, play);
        }
        // Closed before the next fork so that no later child inherits it: a pipe reads as ended
        // only when every copy of its write end is closed.
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            error = "cannot start a level worker";
            break;
        }
        workers.push_back({pid, ends[0], {}, 0});
    }
    // The workers already started are told to stop, but Collect still has to run to close their
    // pipes and reap them.
    if (!error.empty()) {
        for (const Worker& worker : workers)
            kill(worker.pid, SIGTERM);
    }
    Collect(workers);
    if (!error.empty())
        return false;

    std::map<std::size_t, LevelPlayResult> played;
    std::map<std::size_t, std::string> failed;
    for (const Worker& worker : workers) {
        std::istringstream lines(worker.received);
        for (std::string line; std::getline(lines, line);) {
            const std::optional<Engine::Json> record = Engine::ParseJson(line);
            if (!record || !record->contains("job"))
                continue;  // a worker cut off mid-line: its job counts as not played
            const std::size_t job = record->at("job").get<std::size_t>();
            if (record->contains("error"))
                failed[job] = record->at("error").get<std::string>();
            else
                played[job] = FromRecord(*record);
        }
    }
    results.assign(jobs.size(), {});
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        if (const auto found = played.find(job); found != played.end()) {
            results[job] = found->second;
            continue;
        }
        if (const auto found = failed.find(job); found != failed.end()) {
            error = found->second;
        } else {
            // Neither played nor failed, so the worker ended before it could report the job. With
            // 3 workers job 4 belonged to worker 4 % 3 = 1, matching the stride in RunWorker.
            // Levels count from 0 in a job and from 1 in the message.
            error = "the worker playing " + jobs[job].pack + " level " +
                    std::to_string(jobs[job].level + 1) + " " +
                    HowItEnded(workers[job % count].status);
        }
        return false;
    }
    return true;
}

}  // namespace App
