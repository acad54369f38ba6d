#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefsRecovery.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

constexpr const char* kSavedGame = "{\"score\":407,\"field\":[]}";
// Written after the filler, so it sits on a page after any page the filler damage hits.
constexpr const char* kWrittenLast = "written-last";
constexpr int kPageSize = 4096;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A store as the game leaves it: the progress record, a saved game, the install mark, and enough
// filler that the table spans several pages.
void WriteSoundStore(const fs::path& folder) {
    ASSERT_TRUE(PlayerPrefs::Open(folder));
    PlayerPrefs::SetString("UserProgress", "{\n    \"coins\": 12\n}");
    PlayerPrefs::SetString("ViredOdeza", kSavedGame);
    PlayerPrefs::SetInt("quillo_app_event_registered_event", 1);
    for (int i = 0; i < 40; ++i)
        PlayerPrefs::SetString("filler-" + std::to_string(i), std::string(300, 'a' + i % 26));
    PlayerPrefs::SetString(kWrittenLast, "last");
    PlayerPrefs::Close();
}

// The number of the page holding `marker` (pages count from 1).
long PageHolding(const std::string& bytes, const std::string& marker) {
    const auto at = bytes.find(marker);
    return at == std::string::npos ? -1 : static_cast<long>(at / kPageSize) + 1;
}

long IndexRootPage(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1,
                       &statement, nullptr);
    const long page = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return page;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
    bool savedGameSurvives;
};

const Damage kDamages[] = {
    {"zeroed header",
     [](const fs::path& file) {
         std::string bytes = ReadAll(file);
         std::fill_n(bytes.begin(), 100, '\0');
         WriteAll(file, bytes);
     },
     false},
    {"cut in half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
     false},
    {"garbage",
     [](const fs::path& file) {
         std::string bytes(fs::file_size(file), '\0');
         unsigned state = 7;
         for (char& byte : bytes)
             byte = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
         WriteAll(file, bytes);
     },
     false},
    // An index that no longer lists the keys: lookups miss them, and an upsert adds a second row.
    {"emptied index",
     [](const fs::path& file) {
         const long root = IndexRootPage(file);
         ASSERT_GT(root, 1);
         std::string bytes = ReadAll(file);
         std::string page(kPageSize, '\0');
         page[0] = 0x0A;  // an index leaf with no cells
         page[5] = static_cast<char>(kPageSize >> 8);
         bytes.replace(static_cast<std::size_t>(root - 1) * kPageSize, kPageSize, page);
         WriteAll(file, bytes);
     },
     true},
    {"malformed table page",
     [](const fs::path& file) {
         std::string bytes = ReadAll(file);
         const long page = PageHolding(bytes, std::string(300, 'a' + 20));
         ASSERT_GT(page, 1);
         std::fill_n(bytes.begin() + (page - 1) * kPageSize, kPageSize, '\x5A');
         WriteAll(file, bytes);
     },
     true},
};

TEST(PrefsDamage, EveryKindOfDamageIsSetAsideAndPlayGoesOn) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        TestSupport::TempDir dir;
        WriteSoundStore(dir.Path());
        damage.apply(dir / PlayerPrefs::kFileName);
        const std::string damagedBytes = ReadAll(dir / PlayerPrefs::kFileName);

        Engine::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
        const auto& report = PlayerPrefs::LastRecovery();
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->keptAs.parent_path(), dir.Path());
        EXPECT_NE(report->keptAs.filename().string().find("prefs.damaged-"), std::string::npos);
        EXPECT_EQ(ReadAll(report->keptAs), damagedBytes) << "the damaged file is kept untouched";
        EXPECT_TRUE(log.Contains("kept as " + report->keptAs.string())) << damage.name;

        if (damage.savedGameSurvives) {
            EXPECT_EQ(PlayerPrefs::GetString("ViredOdeza"), kSavedGame);
            EXPECT_EQ(PlayerPrefs::GetInt("quillo_app_event_registered_event"), 1);
            EXPECT_EQ(PlayerPrefs::GetString(kWrittenLast), "last") << "read from the far end";
            EXPECT_GE(report->carriedOver, 4u);
        }
        // The fresh store takes writes, and rewriting a key never adds a second row.
        ASSERT_TRUE(PlayerPrefs::SetString("ViredOdeza", "{\"score\":408}"));
        EXPECT_EQ(PlayerPrefs::GetString("ViredOdeza"), "{\"score\":408}");
        std::set<std::string> keys;
        for (const auto& [key, value] : PlayerPrefs::Store()->All())
            EXPECT_TRUE(keys.insert(key).second) << "two rows for " << key;
        PlayerPrefs::Close();

        // Set aside once: the next start opens the mended store without a word.
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
        EXPECT_FALSE(PlayerPrefs::LastRecovery().has_value());
        EXPECT_EQ(PlayerPrefs::GetString("ViredOdeza"), "{\"score\":408}");
        PlayerPrefs::Close();
    }
}

// A table that does not keep keys unique (written by hand or by an old build) is rebuilt; of the
// duplicate rows the one written last holds.
TEST(PrefsDamage, ATableWithoutAUniqueKeyIsRebuiltKeepingTheLastValue) {
    TestSupport::TempDir dir;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / PlayerPrefs::kFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(key TEXT, value TEXT);"
                           "INSERT INTO prefs VALUES('ViredOdeza', 'old'), ('coins', '3'),"
                           "('ViredOdeza', 'new');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    ASSERT_TRUE(PlayerPrefs::LastRecovery().has_value());
    EXPECT_EQ(PlayerPrefs::LastRecovery()->carriedOver, 2u);
    EXPECT_EQ(PlayerPrefs::GetString("ViredOdeza"), "new");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    PlayerPrefs::Close();
}

// A store damaged while its journal still held writes: the journal goes with the kept copy (it
// belongs to it), and the fresh store starts without one.
TEST(PrefsDamage, TheJournalOfADamagedStoreIsKeptBesideIt) {
    TestSupport::TempDir written, dir;
    const fs::path file = written / PlayerPrefs::kFileName;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT);"
                           "INSERT INTO prefs VALUES('UserProgress', 'in the file');"
                           "PRAGMA wal_checkpoint(TRUNCATE);"
                           "INSERT INTO prefs VALUES('ViredOdeza', 'in the journal');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The files as a crash leaves them: the connection is still open, nothing checkpointed.
    fs::copy_file(file, dir / PlayerPrefs::kFileName);
    fs::copy_file(fs::path(file) += "-wal", dir / "prefs.sqlite-wal");
    sqlite3_close(db);
    const std::string journal = ReadAll(dir / "prefs.sqlite-wal");
    ASSERT_FALSE(journal.empty());
    std::string bytes = ReadAll(dir / PlayerPrefs::kFileName);
    ASSERT_GE(bytes.size(), 100u);
    std::fill_n(bytes.begin(), 100, '\0');
    WriteAll(dir / PlayerPrefs::kFileName, bytes);

    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    ASSERT_TRUE(PlayerPrefs::LastRecovery().has_value());
    const fs::path keptJournal = fs::path(PlayerPrefs::LastRecovery()->keptAs) += "-wal";
    PlayerPrefs::Close();
    EXPECT_TRUE(fs::exists(keptJournal));
    EXPECT_EQ(ReadAll(keptJournal).size(), journal.size());
    EXPECT_TRUE(ReadAll(keptJournal) == journal) << "the journal is kept as it was";
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));
}

// What cannot be mended by setting the file aside stays a plain error and moves nothing.
TEST(PrefsDamage, AFolderInPlaceOfTheStoreIsNotSetAside) {
    TestSupport::TempDir dir;
    fs::create_directories(dir / PlayerPrefs::kFileName);
    EXPECT_FALSE(PlayerPrefs::Open(dir.Path()));
    EXPECT_FALSE(PlayerPrefs::LastRecovery().has_value());
    EXPECT_TRUE(fs::is_directory(dir / PlayerPrefs::kFileName));
}

}  // namespace
