#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// While it lives the folder takes no writes. Root writes anywhere, so as root the process's
// effective user becomes "nobody" instead, the folder staying root's.
class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(const fs::path& folder) : folder_(folder) {
        asRoot_ = ::geteuid() == 0;
        ::chmod(folder_.c_str(), asRoot_ ? 0755 : 0555);
        if (asRoot_ && ::seteuid(kNobody) != 0)
            ADD_FAILURE() << "cannot become nobody";
    }
    ~ScopedReadOnlyFolder() {
        if (asRoot_ && ::seteuid(0) != 0)
            ADD_FAILURE() << "cannot become root again";
        ::chmod(folder_.c_str(), 0700);
    }
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    fs::path folder_;
    bool asRoot_ = false;
};

struct Unwritable {
    const char* name;
    std::function<std::shared_ptr<void>(const fs::path& folder)> begin;
    const char* reasonNames;
};

const Unwritable kUnwritables[] = {
    {"full disk", [](const fs::path&) { return std::make_shared<TestSupport::ScopedFullDisk>(); },
     "disk"},
    {"read-only folder",
     [](const fs::path& folder) { return std::make_shared<ScopedReadOnlyFolder>(folder); },
     "cannot be written"},
};

void WriteStore(const fs::path& folder) {
    ASSERT_TRUE(PlayerPrefs::Open(folder));
    PlayerPrefs::SetString("UserProgress", "{\n    \"coins\": 12\n}");
    PlayerPrefs::SetString("ViredOdeza", "{\"score\":407}");
    PlayerPrefs::SetInt("stale", 1);
    PlayerPrefs::Close();
}

// The game plays on what was stored, changes nothing stored while the store takes no writes,
// and saves what changed at the first write after it takes them again.
TEST(PrefsUnwritable, TheGamePlaysInMemoryAndSavesOnceTheStoreTakesWritesAgain) {
    for (const Unwritable& unwritable : kUnwritables) {
        for (const bool stored : {true, false}) {
            SCOPED_TRACE(std::string(unwritable.name) + (stored ? ", a stored game" : ", new"));
            TestSupport::TempDir dir;
            if (stored)
                WriteStore(dir.Path());
            const std::string storedBytes = ReadAll(dir / PlayerPrefs::kFileName);
            Engine::LogCapture log;
            {
                const auto guard = unwritable.begin(dir.Path());
                EXPECT_FALSE(PlayerPrefs::Open(dir.Path())) << "a tool is told the truth";
                ASSERT_TRUE(PlayerPrefs::Open(dir.Path(), PlayerPrefs::Unwritable::PlayInMemory));
                ASSERT_TRUE(PlayerPrefs::UnsavedReason().has_value());
                EXPECT_NE(PlayerPrefs::UnsavedReason()->find(unwritable.reasonNames),
                          std::string::npos)
                    << *PlayerPrefs::UnsavedReason();
                EXPECT_TRUE(log.Contains("Progress can't be saved"));
                EXPECT_EQ(PlayerPrefs::GetString("ViredOdeza"), stored ? "{\"score\":407}" : "");

                EXPECT_TRUE(PlayerPrefs::SetString("ViredOdeza", "{\"score\":420}"));
                PlayerPrefs::DeleteKey("stale");
                EXPECT_EQ(PlayerPrefs::GetString("ViredOdeza"), "{\"score\":420}");
                EXPECT_FALSE(PlayerPrefs::HasKey("stale"));
                EXPECT_TRUE(PlayerPrefs::UnsavedReason().has_value());
                EXPECT_EQ(ReadAll(dir / PlayerPrefs::kFileName), storedBytes);
            }
            // Room again: the next move saves, with everything that changed before it.
            EXPECT_TRUE(PlayerPrefs::SetString("UserProgress", "{\n    \"coins\": 13\n}"));
            EXPECT_FALSE(PlayerPrefs::UnsavedReason().has_value());
            PlayerPrefs::Close();

            ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
            EXPECT_EQ(PlayerPrefs::GetString("ViredOdeza"), "{\"score\":420}");
            EXPECT_EQ(PlayerPrefs::GetString("UserProgress"), "{\n    \"coins\": 13\n}");
            EXPECT_FALSE(PlayerPrefs::HasKey("stale"));
            PlayerPrefs::Close();
        }
    }
}

// A damaged store on a full disk can be set aside but not replaced: the game plays on what could
// be read of it, and nothing is ever written in its place, not even once the disk has room.
TEST(PrefsUnwritable, ADamagedStoreOnAFullDiskIsPlayedButNeverOverwritten) {
    TestSupport::TempDir dir;
    const std::string garbage(8192, 'x');
    std::ofstream(dir / PlayerPrefs::kFileName, std::ios::binary) << garbage;
    {
        TestSupport::ScopedFullDisk full;
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path(), PlayerPrefs::Unwritable::PlayInMemory));
        EXPECT_TRUE(PlayerPrefs::UnsavedReason().has_value());
        EXPECT_TRUE(PlayerPrefs::SetString("ViredOdeza", "{\"score\":1}"));
    }
    EXPECT_TRUE(PlayerPrefs::SetString("ViredOdeza", "{\"score\":2}"));
    EXPECT_TRUE(PlayerPrefs::UnsavedReason().has_value());
    PlayerPrefs::Close();
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        if (ReadAll(entry.path()) == garbage)
            ++kept;
        else
            ADD_FAILURE() << "written meanwhile: " << entry.path();
    }
    EXPECT_EQ(kept, 1);
}

}  // namespace
