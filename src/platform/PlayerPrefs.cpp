#include "platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <charconv>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine {
namespace {

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::unique_ptr<PrefsStore>& OpenStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& file) : file_(file) {
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error_ = "cannot open the preference store " + file.string() + ": " +
                 (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 5000);
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)")) {
        error_ = "cannot prepare the preference store " + file.string() + ": " + error_;
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

PrefsStore::~PrefsStore() {
    if (db_)
        sqlite3_close(db_);
}

bool PrefsStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error_ = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool PrefsStore::Report(const char* what) const {
    error_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "the store is not open");
    return false;
}

std::optional<std::string> PrefsStore::Get(const std::string& key) const {
    if (!db_)
        return std::nullopt;
    Statement statement(db_, "SELECT value FROM prefs WHERE key = ?1");
    if (!statement)
        return std::nullopt;
    statement.Bind(1, key);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    return ColumnText(statement.get(), 0);
}

bool PrefsStore::Set(const std::string& key, const std::string& value) {
    if (!db_)
        return Report("cannot write");
    Statement statement(db_,
                        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE "
                        "SET value = excluded.value");
    if (!statement)
        return Report("cannot write");
    statement.Bind(1, key);
    statement.Bind(2, value);
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        return Report("cannot write");
    return true;
}

bool PrefsStore::Delete(const std::string& key) {
    if (!db_)
        return Report("cannot delete");
    Statement statement(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!statement)
        return Report("cannot delete");
    statement.Bind(1, key);
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        return Report("cannot delete");
    return true;
}

bool PrefsStore::Has(const std::string& key) const {
    return Get(key).has_value();
}

std::vector<std::pair<std::string, std::string>> PrefsStore::All() const {
    std::vector<std::pair<std::string, std::string>> entries;
    if (!db_)
        return entries;
    Statement statement(db_, "SELECT key, value FROM prefs ORDER BY key");
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        entries.emplace_back(ColumnText(statement.get(), 0), ColumnText(statement.get(), 1));
    }
    return entries;
}

bool PrefsStore::Save() {
    if (!db_)
        return Report("cannot save");
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
               SQLITE_OK ||
           Report("cannot save");
}

bool PlayerPrefs::Open(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    auto store = std::make_unique<PrefsStore>(folder / kFileName);
    if (!store->Ok()) {
        Debug::LogError(store->Error());
        OpenStore().reset();
        return false;
    }
    OpenStore() = std::move(store);
    return true;
}

void PlayerPrefs::Close() {
    OpenStore().reset();
}

bool PlayerPrefs::IsOpen() {
    return OpenStore() != nullptr;
}

PrefsStore* PlayerPrefs::Store() {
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
    if (store && store->Set(key, value))
        return true;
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
    return error == std::errc() && end == text->data() + text->size() ? value : defaultValue;
}

bool PlayerPrefs::SetFloat(const std::string& key, float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() && SetString(key, std::string(buffer, end));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    PrefsStore* store = Store();
    return store && store->Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsStore* store = Store();
    if (store && !store->Delete(key))
        Debug::LogError("PlayerPrefs: cannot delete '" + key + "': " + store->Error());
}

void PlayerPrefs::Save() {
    PrefsStore* store = Store();
    if (store)
        store->Save();
}

}  // namespace Engine
