/*
 * Reads a preference store without changing it, and keeps the game going on an in-memory copy
 * while the store on disk takes no writes. Begin fills the copy and sets one static record of the
 * play; NoteChange adds each changed key to that record and, with write-back on, tries to open the
 * store again. Once the changed values are written there, End empties the record and the caller
 * gets the store to use instead of the copy.
 */
#include "platform/PrefsFallback.h"

#include <set>

#include "platform/Log.h"
#include "platform/SqliteStatement.h"

namespace Engine {

namespace {

// Every row of the open store; nullopt when it cannot be read to its end.
std::optional<StoredRows> ReadRows(sqlite3* db) {
    // Asked first because preparing the SELECT below fails on a missing table, and a store without
    // its table would then look like an unreadable one.
    SqliteStatement table(db,
                          "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!table)
        return std::nullopt;
    const int found = sqlite3_step(table.get());
    if (found == SQLITE_DONE)
        return StoredRows{};  // a store made before its table: nothing stored yet
    if (found != SQLITE_ROW)
        return std::nullopt;
    SqliteStatement statement(db, "SELECT key, value FROM prefs ORDER BY key");
    if (!statement)
        return std::nullopt;
    StoredRows rows;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.emplace_back(statement.Text(0), statement.Text(1));
    // Only SQLITE_DONE shows that the table was read to its end; after an error the rows gathered
    // so far are dropped, so a partial set is not taken for the whole.
    return step == SQLITE_DONE ? std::optional(std::move(rows)) : std::nullopt;
}

}  // namespace

std::optional<StoredRows> ReadStoreWithoutWriting(const std::filesystem::path& file) {
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    if (error)
        return std::nullopt;
    // A file that was created and never written holds nothing, as a missing one.
    if (!exists || std::filesystem::file_size(file, error) == 0)
        return error ? std::nullopt : std::optional(StoredRows{});
    std::filesystem::path journal = file;
    journal += "-wal";
    // A journal with content can hold committed rows that are not in the file yet, and an
    // immutable open would pass over them.
    const bool journalEmpty =
        !std::filesystem::exists(journal, error) || std::filesystem::file_size(journal, error) == 0;
    sqlite3* db = nullptr;
    std::optional<StoredRows> rows;
    if (journalEmpty) {
        // Everything is in the file itself, so it is read as a file nobody writes: SQLite then
        // touches nothing beside it (a read-only folder, a full disk refuse even an empty index).
        const std::string uri = "file:" + file.string() + "?immutable=1";
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK)
            rows = ReadRows(db);
    } else if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
               // Exclusive before the first read: the journal's index is kept in memory.
               sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) ==
                   SQLITE_OK) {
        rows = ReadRows(db);
    }
    // Needed after a failed open too, since SQLite usually hands out a handle even then; closing
    // null does nothing.
    sqlite3_close(db);
    return rows;
}

std::string UnwritableReason(const PrefsStore& failed) {
    const std::string folder = failed.File().parent_path().string();
    // Extended SQLite codes keep the primary code in their low byte: SQLITE_IOERR_WRITE is 778,
    // and 778 & 0xFF gives 10, SQLITE_IOERR.
    switch (failed.ErrorCode() & 0xFF) {
        case SQLITE_FULL:
            return "the disk is full (" + folder + ")";
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return "the data folder " + folder + " cannot be written";
        case SQLITE_IOERR:
            return "the disk refuses writes (" + folder + ")";
        default:
            return failed.Error();
    }
}

namespace {

struct InMemoryPlay {
    std::filesystem::path folder;
    std::optional<std::string> reason;
    bool writeBack = false;
    std::set<std::string> changed;  // keys written or deleted in the copy
};

InMemoryPlay& Play() {
    static InMemoryPlay play;
    return play;
}

}  // namespace

std::unique_ptr<PrefsStore> UnsavedPlay::Begin(const std::filesystem::path& folder,
                                               const std::string& reason, const StoredRows& rows,
                                               bool writeBack) {
    auto copy = std::make_unique<PrefsStore>(":memory:");
    if (!copy->Ok() || !copy->SetAll(rows)) {
        Debug::LogError("System: no preference store, not even in memory: " + copy->Error());
        return nullptr;
    }
    // Set only after the copy is filled, so a failed Begin leaves the record untouched. The empty
    // set drops keys noted in an earlier play.
    Play() = {folder, reason, writeBack, {}};
    Debug::LogError("System: Progress can't be saved (" + reason + "); the game goes on with " +
                    std::to_string(rows.size()) + " stored values in memory" +
                    (writeBack ? " and saves once the store takes writes again"
                               : " and leaves the store as it is"));
    return copy;
}

const std::optional<std::string>& UnsavedPlay::Reason() {
    return Play().reason;
}

std::unique_ptr<PrefsStore> UnsavedPlay::NoteChange(const std::string& key,
                                                    const PrefsStore& copy) {
    InMemoryPlay& play = Play();
    if (!play.reason)
        return nullptr;
    play.changed.insert(key);
    if (!play.writeBack)
        return nullptr;
    std::error_code ignored;
    std::filesystem::create_directories(play.folder, ignored);
    auto store = std::make_unique<PrefsStore>(play.folder / PlayerPrefs::kFileName);
    if (!store->Ok())
        return nullptr;
    StoredRows written;
    std::vector<std::string> deleted;
    // The set holds only keys, and values are taken from the copy now: a key changed five times is
    // written once, with its latest value, and a key the copy lacks becomes a deletion.
    for (const std::string& changed : play.changed) {
        if (auto value = copy.Get(changed))
            written.emplace_back(changed, std::move(*value));
        else
            deleted.push_back(changed);
    }
    // On failure the changed keys stay in the set, so the next change tries again with all of
    // them.
    if (!store->SetAll(written))
        return nullptr;
    for (const std::string& gone : deleted) {
        if (!store->Delete(gone))
            Debug::LogError("PlayerPrefs: cannot delete '" + gone + "': " + store->Error());
    }
    Debug::Log("System: the preference store takes writes again; " +
               std::to_string(play.changed.size()) + " values changed meanwhile were saved");
    // Comes after the log line because it empties the set that `play` refers to.
    End();
    return store;
}

void UnsavedPlay::End() {
    Play() = {};
}

}  // namespace Engine
