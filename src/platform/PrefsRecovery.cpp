/*
 * Replaces a damaged preference store with a fresh one holding the rows that can still be read.
 * RecoverDamagedStore first renames the old files, which frees the path, then salvages from the
 * renamed file and fills a new store at the old path. If the new store cannot be opened or filled,
 * its files are removed and the same move is run in reverse.
 */
#include "platform/PrefsRecovery.h"

#include <map>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SqliteStatement.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct Row {
    std::string key;
    std::string value;
};

// Reads rows in rowid order (or backwards) until the end or the first page that cannot be read.
void ReadRows(sqlite3* db, const char* sql, std::map<sqlite3_int64, Row>& rows) {
    SqliteStatement statement(db, sql);
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        if (sqlite3_column_type(statement.get(), 1) == SQLITE_NULL)
            continue;
        // emplace keeps the row already held for a rowid, so the second pass adds only what the
        // first did not reach. If rows 4 to 6 of 9 are unreadable, the forward pass gives 1 to 3
        // and the backward pass 9 to 7.
        rows.emplace(sqlite3_column_int64(statement.get(), 0),
                     Row{statement.Text(1), statement.Text(2)});
    }
}

// The store and what SQLite keeps beside it, moved together so the copy stays whole.
bool MoveAside(const fs::path& file, const fs::path& aside, std::string& error) {
    std::error_code code;
    // The main file goes first: if this rename fails, nothing has moved and the caller can leave
    // everything in place.
    fs::rename(file, aside, code);
    if (code) {
        error = code.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file;
        companion += suffix;
        fs::path keptCompanion = aside;
        keptCompanion += suffix;
        if (fs::exists(fs::symlink_status(companion, code)))
            fs::rename(companion, keptCompanion, code);
    }
    SyncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path(), nullptr);
    return true;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SalvageRows(const fs::path& file) {
    sqlite3* db = nullptr;
    std::map<sqlite3_int64, Row> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // NOT INDEXED: the index may be the damaged part; the table itself is read directly.
        ReadRows(db, "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid", rows);
        ReadRows(db, "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid DESC", rows);
    }
    sqlite3_close(db);
    std::map<std::string, std::string> latest;
    // Runs in ascending rowid order, so a key found under rowids 3 and 8 ends with the value from
    // 8.
    for (auto& [rowid, row] : rows)
        latest.insert_or_assign(std::move(row.key), std::move(row.value));
    return {std::make_move_iterator(latest.begin()), std::make_move_iterator(latest.end())};
}

RecoveredStore RecoverDamagedStore(const fs::path& file, const std::string& reason) {
    RecoveredStore result;
    result.report.reason = reason;
    result.report.keptAs = SetAsideName(file, "damaged");
    std::string error;
    if (!MoveAside(file, result.report.keptAs, error)) {
        Debug::LogError("System: " + reason + "; it cannot be set aside (" + error +
                        ") and is left as it is");
        return result;
    }
    const auto rows = SalvageRows(result.report.keptAs);
    result.store = std::make_unique<PrefsStore>(file);
    if (!result.store->Ok() || !result.store->SetAll(rows)) {
        Debug::LogError("System: " + reason + "; no fresh store can take its " +
                        std::to_string(rows.size()) + " readable values (" + result.store->Error() +
                        "), so it is put back as it was");
        // An empty store in its place would greet the next start as a new player.
        result.store.reset();
        // The fresh store is closed by now, so its files can go. Its journal must go too, or
        // SQLite could find it beside the old file under the name it expects.
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(fs::path(file) += suffix, ignored);
        if (!MoveAside(result.report.keptAs, file, error))
            Debug::LogError("System: it stays as " + result.report.keptAs.string() + " (" + error +
                            ")");
        return result;
    }
    // Set only on this path; after a failure the report keeps its default count and the store is
    // null.
    result.report.carriedOver = rows.size();
    Debug::LogError("System: " + reason + "; it is kept as " + result.report.keptAs.string() +
                    " and " + std::to_string(rows.size()) +
                    " saved values were carried into a fresh store");
    return result;
}

}  // namespace Engine
