#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace Engine {

// Makes the commits of a store in WAL mode durable off the committing thread. A commit returns
// once it is in the journal, which a killed process cannot lose; a worker with a connection of
// its own then checkpoints, which syncs the journal and the main file. A power cut can so undo
// only what was committed while the last sync ran.
class WalSyncer {
public:
    explicit WalSyncer(const std::filesystem::path& file);
    // Syncs what is still pending, then stops.
    ~WalSyncer();
    WalSyncer(const WalSyncer&) = delete;
    WalSyncer& operator=(const WalSyncer&) = delete;

    bool Ok() const { return db_ != nullptr; }
    const std::string& Error() const { return error_; }

    // A commit was made: the worker syncs it as soon as it is free.
    void Committed();
    // Returns once every commit made before the call is on disk; false, with LastSyncError(),
    // when the sync failed (the next commit tries again).
    bool Flush();
    std::string LastSyncError() const;
    // Syncs finished so far.
    std::uint64_t Syncs() const;

private:
    void Run();
    // Empty when the sync went through, else why not.
    std::string Checkpoint();

    sqlite3* db_ = nullptr;
    std::string error_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::uint64_t committed_ = 0;  // commits announced
    std::uint64_t synced_ = 0;     // of those, the ones on disk
    std::uint64_t syncs_ = 0;
    std::string syncError_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Engine
