#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Engine {

class SqliteStatement;
class WalSyncer;

// What happened when a damaged store was set aside at open.
struct PrefsRecoveryReport {
    std::string reason;            // why the store was refused
    std::filesystem::path keptAs;  // the damaged file, beside the new one
    std::size_t carriedOver = 0;   // values read from it into the fresh store
};

// The key-value preference store: text keys and text values in one SQLite table in the data
// folder. Every write is its own committed transaction in a WAL journal, so a process killed at
// any moment leaves each key with either its old or its new value, and a write that returned
// survives the process. Syncing to the disk happens on a worker (WalSyncer) right after the
// commit, so no write waits for the disk.
class PrefsStore {
public:
    // How long after a write returned a power cut may still undo it (docs/persistence.md states
    // it, the power-cut test holds the store to it): the sync starts as the commit returns and
    // takes far less on any working disk.
    static constexpr std::chrono::milliseconds kPowerCutLossBound{1000};

    // The file name that opens a store in memory only, gone when it closes (SQLite's own).
    static constexpr const char* kInMemory = ":memory:";

    // Opens (creating when needed) the store at `file`; on failure Ok() is false and Error() says
    // why.
    explicit PrefsStore(const std::filesystem::path& file);
    // A store in memory only: runs whose data nobody keeps.
    static std::unique_ptr<PrefsStore> InMemory();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool Ok() const { return db_ != nullptr; }
    // The SQLite result code of the failure that made it not Ok (SQLITE_OK while it is).
    int ErrorCode() const { return errorCode_; }
    // Not Ok because the file itself is unsound: not a store at all, a failed integrity check, or
    // a table whose keys are not unique. Such a file can be set aside and its rows salvaged;
    // other failures (a folder in its place, no permission, a full disk) cannot be mended so.
    bool Damaged() const { return damaged_; }
    const std::string& Error() const { return error_; }
    const std::filesystem::path& File() const { return file_; }

    std::optional<std::string> Get(const std::string& key) const;
    bool Set(const std::string& key, const std::string& value);
    bool Delete(const std::string& key);
    bool Has(const std::string& key) const;
    std::vector<std::pair<std::string, std::string>> All() const;
    // Writes every entry in one transaction: all of them or none.
    bool SetAll(const std::vector<std::pair<std::string, std::string>>& entries);
    // Returns once every write made so far is on disk; false when the sync failed.
    bool Save();
    // Transactions committed since the store opened: one per Set, Delete or SetAll.
    std::uint64_t Commits() const { return commits_; }
    // Syncs of the journal to the disk finished so far (none in memory).
    std::uint64_t Syncs() const;

private:
    enum class Where { OnDisk, InMemory };
    PrefsStore(const std::filesystem::path& file, Where where);
    bool Exec(const char* sql);
    bool Prepare();
    // After a commit: counted, and handed to the worker to sync.
    void Committed();
    // Runs a kept statement that returns no rows, resetting it after.
    bool Step(SqliteStatement& statement);
    bool Report(const char* what) const;
    // Empty when the open store passes the integrity check and keeps its keys unique.
    std::string Unsoundness();
    void Fail(const std::string& what, bool damaged);
    void CloseConnection();
    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteStatement> get_;
    std::unique_ptr<SqliteStatement> set_;
    std::unique_ptr<SqliteStatement> delete_;
    std::unique_ptr<WalSyncer> syncer_;
    std::uint64_t commits_ = 0;
    bool damaged_ = false;
    int errorCode_ = 0;
    std::filesystem::path file_;
    mutable std::string error_;
};

// The engine's static preference API over the store of the current data folder. Reads of a
// missing key return the default; a failed write is logged and reported by the return value.
class PlayerPrefs {
public:
    // What Open does with a store that cannot take writes (a read-only folder, a full disk).
    enum class Unwritable {
        Fail,          // a tool must not report writes it cannot make
        PlayInMemory,  // the game plays on a copy in memory (UnsavedReason)
    };

    // Opens the store in `folder` (file "prefs.sqlite", the folder created when missing),
    // replacing any open one. A damaged store is set aside and what can be read of it carried
    // into a fresh one (PrefsRecovery.h); the report of that stays readable through
    // LastRecovery() until the next Open.
    static bool Open(const std::filesystem::path& folder,
                     Unwritable whenUnwritable = Unwritable::Fail);
    // Opens a store in memory in place of any open one: a run that keeps nothing.
    static void OpenInMemory();
    static const std::optional<PrefsRecoveryReport>& LastRecovery();
    // While the game plays on a copy in memory: why the store takes no writes. Nothing stored is
    // changed meanwhile; when what was stored could be read, every later write first tries the
    // store again and, once it takes writes, the values changed in memory are written to it and
    // the copy is dropped.
    static const std::optional<std::string>& UnsavedReason();
    static void Close();
    static bool IsOpen();
    static PrefsStore* Store();

    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static bool SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static bool SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void Save();

    static constexpr const char* kFileName = "prefs.sqlite";
};

}  // namespace Engine
