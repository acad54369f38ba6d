/*
 * Keeps text preferences in one SQLite table and offers them through a static API that opens the
 * store when it is first needed. A call goes from PlayerPrefs through Store() to a PrefsStore,
 * whose kept statements commit each write and, on disk, pass the commit to a WalSyncer. Open
 * chooses what stands behind the API: the store on disk, a recovered one or a copy in memory.
 * Successful changes are also reported to UnsavedPlay, which can hand back a store to replace the
 * open one. A PrefsStore that failed to open holds no connection, so its reads find nothing and
 * its writes fail.
 */
#include "platform/PlayerPrefs.h"

#include <charconv>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrefsFallback.h"
#include "platform/PrefsRecovery.h"
#include "platform/SqliteStatement.h"
#include "platform/WalSyncer.h"

namespace Engine {
namespace {

// The one store behind the static API, null while none is open.
std::unique_ptr<PrefsStore>& OpenStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// Kept apart from the store so that the report outlives Close; opening a store afresh clears it.
std::optional<PrefsRecoveryReport>& LastRecoveryReport() {
    static std::optional<PrefsRecoveryReport> report;
    return report;
}

// Puts a copy holding `rows` behind the API. When no copy can be made the open store is left
// untouched, which after Open's Close means none.
bool PlayInMemory(const std::filesystem::path& folder, const std::string& reason,
                  const StoredRows& rows, bool writeBack) {
    auto copy = UnsavedPlay::Begin(folder, reason, rows, writeBack);
    if (!copy)
        return false;
    OpenStore() = std::move(copy);
    return true;
}

// Call only after a successful change through the open store, which is dereferenced here. A
// returned store replaces and destroys the current one, so a pointer obtained from Store() before
// this call must not be used after it.
void NoteChange(const std::string& key) {
    if (auto store = UnsavedPlay::NoteChange(key, *OpenStore()))
        OpenStore() = std::move(store);
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& file)
    : PrefsStore(file, file == kInMemory ? Where::InMemory : Where::OnDisk) {}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::make_unique<PrefsStore>(kInMemory);
}

PrefsStore::PrefsStore(const std::filesystem::path& file, Where where) : file_(file) {
    const int opened = sqlite3_open_v2(
        file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
        nullptr);
    if (opened != SQLITE_OK) {
        // SQLite usually hands out a connection even when the open fails. The message is read from
        // it, and Fail then closes it.
        errorCode_ = opened;
        error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Fail("cannot open the preference store ", false);
        return;
    }
    // Waits up to five seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    // This connection never waits for the disk: not at a commit, and not for the journal's
    // header after the syncer's checkpoint let the journal start over (which `NORMAL` would
    // sync here, on every move). The syncer's checkpoints are the only ones, and each syncs the
    // journal before it copies a page into the main file, so the file never holds pages whose
    // journal could be lost: a power cut can only drop what the last sync had not reached.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=OFF") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)")) {
        // SQLite reads the file lazily, so one that is not a database is first noticed by these
        // statements, not by the open. The code is taken before Fail closes the connection.
        errorCode_ = sqlite3_errcode(db_);
        Fail("cannot prepare the preference store ",
             errorCode_ == SQLITE_NOTADB || errorCode_ == SQLITE_CORRUPT);
        return;
    }
    // Turns off SQLite's automatic checkpoint, which would run on this connection, where nothing
    // is synced.
    sqlite3_wal_autocheckpoint(db_, 0);
    if (std::string unsound = Unsoundness(); !unsound.empty()) {
        errorCode_ = SQLITE_CORRUPT;
        error_ = std::move(unsound);
        Fail("the preference store is damaged: ", true);
        return;
    }
    // The statements compile against the table, so this has to come after it was created and
    // checked.
    if (!Prepare()) {
        Fail("cannot prepare the preference store ", false);
        return;
    }
    if (where == Where::InMemory)
        return;
    // Comes last, when the file is in WAL mode and has its table. A store in memory has no syncer,
    // hence the null checks in Committed, Save and Syncs.
    syncer_ = std::make_unique<WalSyncer>(file);
    if (!syncer_->Ok()) {
        // Copied first, because Fail destroys the syncer that holds the message.
        error_ = syncer_->Error();
        Fail("cannot open the preference store's syncer on ", false);
    }
}

bool PrefsStore::Prepare() {
    // Compiled once and reused by every Get, Set and Delete; the numbers ?1 and ?2 are the indexes
    // passed to Bind.
    get_ = std::make_unique<SqliteStatement>(db_, "SELECT value FROM prefs WHERE key = ?1");
    set_ = std::make_unique<SqliteStatement>(
        db_,
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE "
        "SET value = excluded.value");
    delete_ = std::make_unique<SqliteStatement>(db_, "DELETE FROM prefs WHERE key = ?1");
    if (*get_ && *set_ && *delete_)
        return true;
    error_ = sqlite3_errmsg(db_);
    return false;
}

void PrefsStore::Fail(const std::string& what, bool damaged) {
    error_ = what + file_.string() + ": " + error_;
    damaged_ = damaged;
    // A refused store is left as it was found: closing would otherwise checkpoint its journal
    // into a damaged file and delete it, losing the writes it still held.
    if (db_)
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CloseConnection();
}

// A connection closes only once its statements are gone. The syncer's connection closes last:
// its last sync covers every commit, and the last connection to close checkpoints the journal
// into the main file, which only a syncing one may do.
void PrefsStore::CloseConnection() {
    get_.reset();
    set_.reset();
    delete_.reset();
    // Closing a null connection does nothing, so the destructor may run this again after Fail
    // already has.
    sqlite3_close(db_);
    db_ = nullptr;
    syncer_.reset();
}

// The full check reads every page; a store of a few dozen keys takes well under a millisecond.
std::string PrefsStore::Unsoundness() {
    std::string problems;
    {
        // Stops after five problems; a sound file gives the single row "ok". Several problems are
        // joined as "first; second". The inner scope finalizes the statement before the next
        // query.
        SqliteStatement check(db_, "PRAGMA integrity_check(5)");
        if (!check)
            return sqlite3_errmsg(db_);
        int step;
        while ((step = sqlite3_step(check.get())) == SQLITE_ROW) {
            const std::string line = check.Text(0);
            if (line != "ok")
                problems += (problems.empty() ? "" : "; ") + line;
        }
        if (step != SQLITE_DONE)
            return sqlite3_errmsg(db_);
    }
    if (!problems.empty())
        return problems;
    // Lookups and the upsert rely on the key being unique, not merely on the table existing.
    SqliteStatement unique(
        db_,
        "SELECT 1 FROM pragma_index_list('prefs') AS l WHERE l.\"unique\" = 1 AND "
        "(SELECT group_concat(name) FROM pragma_index_info(l.name)) = 'key'");
    // Only a unique index on the key column alone counts: one over key and value would list
    // "key,value" and still allow the same key twice.
    if (!unique || sqlite3_step(unique.get()) != SQLITE_ROW)
        return "the table of preferences does not keep its keys unique";
    return {};
}

PrefsStore::~PrefsStore() {
    CloseConnection();
}

bool PrefsStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // SQLite allocates the message and the caller must free it; freeing null is harmless.
    error_ = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

// Always returns false, so callers can write `Step(...) || Report(...)`. It must run before
// another call on the connection replaces SQLite's message. A const method may set error_ because
// the field is mutable.
bool PrefsStore::Report(const char* what) const {
    error_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "the store is not open");
    return false;
}

void PrefsStore::Committed() {
    ++commits_;
    if (syncer_)
        syncer_->Committed();
}

bool PrefsStore::Step(SqliteStatement& statement) {
    const int step = sqlite3_step(statement.get());
    // Reset on failure too, since a statement still in progress cannot take new values at the next
    // Bind.
    statement.Reset();
    if (step != SQLITE_DONE)
        return false;
    // Inside SetAll's transaction the commit comes with its end.
    if (sqlite3_get_autocommit(db_))
        Committed();
    return true;
}

std::optional<std::string> PrefsStore::Get(const std::string& key) const {
    if (!db_)
        return std::nullopt;
    get_->Bind(1, key);
    std::optional<std::string> value;
    // The text is read before the reset, which ends the life of SQLite's column memory. The reset
    // also ends the read transaction, which would otherwise keep the journal from starting over
    // after a checkpoint.
    if (sqlite3_step(get_->get()) == SQLITE_ROW)
        value = get_->Text(0);
    get_->Reset();
    return value;
}

bool PrefsStore::Set(const std::string& key, const std::string& value) {
    if (!db_)
        return Report("cannot write");
    set_->Bind(1, key);
    set_->Bind(2, value);
    return Step(*set_) || Report("cannot write");
}

bool PrefsStore::Delete(const std::string& key) {
    if (!db_)
        return Report("cannot delete");
    delete_->Bind(1, key);
    // Deleting a key that is not there succeeds as well and still counts as a commit.
    return Step(*delete_) || Report("cannot delete");
}

bool PrefsStore::Has(const std::string& key) const {
    // A key stored with an empty value is present.
    return Get(key).has_value();
}

std::vector<std::pair<std::string, std::string>> PrefsStore::All() const {
    std::vector<std::pair<std::string, std::string>> entries;
    if (!db_)
        return entries;
    SqliteStatement statement(db_, "SELECT key, value FROM prefs ORDER BY key");
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        entries.emplace_back(statement.Text(0), statement.Text(1));
    }
    return entries;
}

bool PrefsStore::SetAll(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (!db_)
        return Report("cannot write");
    // Takes the write lock at once, so a conflict with another writer shows before any entry is
    // written.
    if (!Exec("BEGIN IMMEDIATE"))
        return Report("cannot write");
    for (const auto& [key, value] : entries) {
        // Within the transaction Step does not count a commit, so three entries raise commits_ by
        // one, at the end. If a key occurs twice, the later entry wins.
        if (!Set(key, value)) {
            // ROLLBACK may fail with a message of its own, for instance when SQLite has already
            // rolled back on a full disk, so the first cause is saved and put back.
            const std::string why = error_;
            Exec("ROLLBACK");
            error_ = why;
            return false;
        }
    }
    if (!Exec("COMMIT"))
        return Report("cannot write");
    Committed();
    return true;
}

bool PrefsStore::Save() {
    if (!db_)
        return Report("cannot save");
    // A store in memory has nothing to sync and reports success.
    if (!syncer_ || syncer_->Flush())
        return true;
    error_ = "cannot save: " + syncer_->LastSyncError();
    return false;
}

std::uint64_t PrefsStore::Syncs() const {
    return syncer_ ? syncer_->Syncs() : 0;
}

bool PlayerPrefs::Open(const std::filesystem::path& folder, Unwritable whenUnwritable) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The old store goes before the new one opens, so both never hold the same file at once.
    // OpenStore() stays null until a store is accepted, so a false return leaves the API closed.
    Close();
    LastRecoveryReport().reset();
    const std::filesystem::path file = folder / kFileName;
    auto store = std::make_unique<PrefsStore>(file);
    if (store->Damaged()) {
        auto recovered = RecoverDamagedStore(file, store->Error());
        if (!recovered.store) {
            if (whenUnwritable == Unwritable::Fail)
                return false;
            // The damaged file must be set aside before anything may be written in its place.
            return PlayInMemory(
                folder, "the saved data is damaged and cannot be mended in " + folder.string(),
                SalvageRows(file), false);
        }
        store = std::move(recovered.store);
        LastRecoveryReport() = recovered.report;
    }
    // Also catches a recovered store that is not usable.
    if (!store->Ok()) {
        Debug::LogError(store->Error());
        if (whenUnwritable == Unwritable::Fail)
            return false;
        // What could not be read must never be replaced by what was played without it.
        const auto stored = ReadStoreWithoutWriting(file);
        // If the rows could be read, the copy starts from them and may be written back later. If
        // not, it starts empty with write-back off.
        return PlayInMemory(folder, UnwritableReason(*store), stored.value_or(StoredRows{}),
                            stored.has_value());
    }
    OpenStore() = std::move(store);
    return true;
}

void PlayerPrefs::OpenInMemory() {
    LastRecoveryReport().reset();
    OpenStore() = PrefsStore::InMemory();
}

const std::optional<PrefsRecoveryReport>& PlayerPrefs::LastRecovery() {
    return LastRecoveryReport();
}

const std::optional<std::string>& PlayerPrefs::UnsavedReason() {
    return UnsavedPlay::Reason();
}

void PlayerPrefs::Close() {
    // Values held only in a copy in memory are lost here. The API does not stay closed: the next
    // call that needs a store opens the one in the default persistent folder.
    OpenStore().reset();
    UnsavedPlay::End();
}

bool PlayerPrefs::IsOpen() {
    return OpenStore() != nullptr;
}

PrefsStore* PlayerPrefs::Store() {
    // Opens with Unwritable::Fail, so the result can be null and callers must check it; each later
    // call then tries the open again.
    if (!OpenStore())
        Open(Paths::PersistentData());
    return OpenStore().get();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    PrefsStore* store = Store();
    if (!store)
        return defaultValue;
    return store->Get(key).value_or(defaultValue);
}

bool PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    PrefsStore* store = Store();
    if (store && store->Set(key, value)) {
        // The last use of `store` comes before this, because NoteChange may destroy it.
        NoteChange(key);
        return true;
    }
    Debug::LogError("PlayerPrefs: cannot store '" + key +
                    "': " + (store ? store->Error() : "no preference store"));
    return false;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    PrefsStore* store = Store();
    const auto text = store ? store->Get(key) : std::nullopt;
    if (!text)
        return defaultValue;
    int value = defaultValue;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number in range: "42" gives 42, while "42x", " 42" and
    // "99999999999" give the default. For "42x" `value` already holds 42, hence the check on
    // `end`.
    return error == std::errc() && end == text->data() + text->size() ? value : defaultValue;
}

bool PlayerPrefs::SetInt(const std::string& key, int value) {
    return SetString(key, std::to_string(value));
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    PrefsStore* store = Store();
    const auto text = store ? store->Get(key) : std::nullopt;
    if (!text)
        return defaultValue;
    float value = defaultValue;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars ignores the locale, so "1.5" reads the same everywhere; trailing text gives the
    // default, as in GetInt.
    return error == std::errc() && end == text->data() + text->size() ? value : defaultValue;
}

bool PlayerPrefs::SetFloat(const std::string& key, float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, 0.1f as "0.1". No terminating
    // null is written, so the string is built from the range up to `end`.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() && SetString(key, std::string(buffer, end));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    PrefsStore* store = Store();
    return store && store->Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsStore* store = Store();
    if (!store)
        return;
    // Reported like a write, so that a deletion made on a copy in memory is known to UnsavedPlay
    // too.
    if (store->Delete(key))
        NoteChange(key);
    else
        Debug::LogError("PlayerPrefs: cannot delete '" + key + "': " + store->Error());
}

void PlayerPrefs::Save() {
    PrefsStore* store = Store();
    if (store)
        store->Save();
}

}  // namespace Engine
