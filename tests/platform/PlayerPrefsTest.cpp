#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

using Engine::PlayerPrefs;
using Engine::PrefsStore;

TEST(PlayerPrefs, StoresTextAndNumbersAndSurvivesReopening) {
    TestSupport::TempDir dir;
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("UserProgress"));
    EXPECT_EQ(PlayerPrefs::GetString("UserProgress", "none"), "none");
    PlayerPrefs::SetString("UserProgress", "{\n    \"a\": 1\n}");
    PlayerPrefs::SetInt("Sfx", 0);
    PlayerPrefs::SetString("quote's \"key\"", "x");
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetString("UserProgress"), "{\n    \"a\": 1\n}");
    EXPECT_EQ(PlayerPrefs::GetInt("Sfx", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("quote's \"key\""), "x");
    PlayerPrefs::DeleteKey("Sfx");
    EXPECT_FALSE(PlayerPrefs::HasKey("Sfx"));
    PlayerPrefs::Close();
}

// A stored number is read whole or not at all: anything else falls back to the default.
TEST(PlayerPrefs, BadlyStoredNumbersReadAsTheDefault) {
    TestSupport::TempDir dir;
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    for (const char* text : {"not a number", "12abc", "", " 12", "12 ", "0x10", "2147483648",
                             "-2147483649", "1e3", "12.5"}) {
        PlayerPrefs::SetString("n", text);
        EXPECT_EQ(PlayerPrefs::GetInt("n", 7), 7) << '"' << text << '"';
    }
    for (const char* text : {"1.5x", "", "nanx", "1e99999"}) {
        PlayerPrefs::SetString("f", text);
        EXPECT_EQ(PlayerPrefs::GetFloat("f", 7), 7) << '"' << text << '"';
    }
    PlayerPrefs::SetString("n", "-2147483648");
    EXPECT_EQ(PlayerPrefs::GetInt("n", 7), std::numeric_limits<int>::min());
    PlayerPrefs::Close();
}

TEST(PlayerPrefs, AnUnopenableStoreIsAClearError) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "prefs.sqlite");  // a folder where the file should be
    PrefsStore store(dir / "prefs.sqlite");
    EXPECT_FALSE(store.Ok());
    EXPECT_NE(store.Error().find("prefs.sqlite"), std::string::npos);
    EXPECT_FALSE(store.Set("k", "v"));
    EXPECT_FALSE(store.Get("k").has_value());
}

// A writer killed at any moment leaves each key with a whole old or new value and a readable store.
TEST(PlayerPrefs, AKilledWriterNeverLeavesABrokenStore) {
    TestSupport::TempDir dir;
    const std::string big(4096, 'v');
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each round goes on from what the last one left, so "one step behind" keeps its
            // meaning across rounds: the mirror catches up first, then the count resumes.
            PrefsStore store(dir / "prefs.sqlite");
            long next = 0;
            if (const auto stored = store.Get("counter")) {
                store.Set("mirror", *stored);
                next = std::stol(stored->substr(0, stored->find(':'))) + 1;
            }
            for (long i = next;; ++i) {
                const std::string value = std::to_string(i) + ":" + big;
                store.Set("counter", value);
                store.Set("mirror", value);
            }
        }
        usleep(20000 + round * 15000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        PrefsStore store(dir / "prefs.sqlite");
        ASSERT_TRUE(store.Ok()) << store.Error();
        const auto counter = store.Get("counter");
        if (!counter)
            continue;  // killed before the first commit
        const auto colon = counter->find(':');
        ASSERT_NE(colon, std::string::npos);
        EXPECT_EQ(counter->substr(colon + 1), big);
        // The mirror is written just after the counter: the same value, or one step behind
        // (not there yet, as -1, behind the very first count).
        const auto mirror = store.Get("mirror");
        const long n = std::stol(counter->substr(0, colon));
        const long m = mirror ? std::stol(mirror->substr(0, mirror->find(':'))) : -1;
        if (mirror) {
            EXPECT_EQ(mirror->substr(mirror->find(':') + 1), big);
        }
        EXPECT_TRUE(m == n || m == n - 1) << n << " vs " << m;
        EXPECT_TRUE(store.Set("after-crash", "writable"));
    }
}

// Writes return before the disk has them; Save waits for the worker's sync of every one.
TEST(PlayerPrefs, SaveReturnsOnceEveryWriteIsSynced) {
    TestSupport::TempDir dir;
    PrefsStore store(dir / "prefs.sqlite");
    ASSERT_TRUE(store.Ok()) << store.Error();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(store.Set(std::to_string(i), "v"));
    EXPECT_EQ(store.Commits(), 20u);
    ASSERT_TRUE(store.Save()) << store.Error();
    const std::uint64_t synced = store.Syncs();
    EXPECT_GE(synced, 1u);
    ASSERT_TRUE(store.Save()) << "a save with nothing new still answers";
    EXPECT_GT(store.Syncs(), synced);
}

// A bot's scratch run keeps its store in memory: the same reads and writes, no file, no syncs.
TEST(PlayerPrefs, AStoreInMemoryKeepsValuesButNoFile) {
    TestSupport::TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    std::vector<std::unique_ptr<PrefsStore>> stores;
    stores.push_back(PrefsStore::InMemory());
    stores.push_back(std::make_unique<PrefsStore>(PrefsStore::kInMemory));
    for (const auto& store : stores) {
        ASSERT_TRUE(store->Ok()) << store->Error();
        ASSERT_TRUE(store->Set("UserProgress", "{}"));
        EXPECT_EQ(store->Get("UserProgress").value_or(""), "{}");
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->Syncs(), 0u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "nothing was written to disk";
    std::filesystem::current_path(before);
}

}  // namespace
