#include "platform/WalSyncer.h"

#include <sqlite3.h>

namespace Engine {

WalSyncer::WalSyncer(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db_, 5000);
        // A connection learns that the file keeps a journal only once it reads it; until then a
        // checkpoint finds no journal and does nothing. Its checkpoints sync.
        if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                         nullptr) == SQLITE_OK) {
            worker_ = std::thread([this] { Run(); });
            return;
        }
    }
    error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
}

WalSyncer::~WalSyncer() {
    if (!db_)
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    sqlite3_close(db_);
}

void WalSyncer::Committed() {
    {
        const std::lock_guard lock(mutex_);
        ++committed_;
    }
    wake_.notify_one();
}

bool WalSyncer::Flush() {
    std::unique_lock lock(mutex_);
    if (!db_)
        return false;
    // A sync already under way may have started before the last commit: ask for one more.
    const std::uint64_t target = ++committed_;
    wake_.notify_one();
    done_.wait(lock, [&] { return synced_ >= target; });
    return syncError_.empty();
}

std::string WalSyncer::LastSyncError() const {
    const std::lock_guard lock(mutex_);
    return syncError_;
}

std::uint64_t WalSyncer::Syncs() const {
    const std::lock_guard lock(mutex_);
    return syncs_;
}

void WalSyncer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || committed_ > synced_; });
        if (committed_ == synced_)
            return;  // stopping, and nothing is left to sync
        // Commits that land while the sync runs wait for the next one.
        const std::uint64_t target = committed_;
        lock.unlock();
        std::string error = Checkpoint();
        lock.lock();
        synced_ = target;
        ++syncs_;
        syncError_ = std::move(error);
        done_.notify_all();
    }
}

// A checkpoint syncs the journal before it copies the journal's pages into the main file, and
// the main file after; passive, so it never makes a commit wait.
std::string WalSyncer::Checkpoint() {
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
        SQLITE_OK)
        return {};
    return sqlite3_errmsg(db_);
}

}  // namespace Engine
