/*
 * Tests the file, JSON and resource helpers on real files in a temporary folder. Writes are
 * expected to replace a whole file or leave it alone, which is checked by reading the target back
 * and by counting folder entries to catch leftover temporaries. Failing calls return false or an
 * empty result and explain themselves through the error text. The JSON part fixes the output
 * format and the rule for mismatched fields, and the last test covers looking up text by name in
 * the asset folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/Json.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace {

// A link keeps pointing where it pointed, and the file it names gets the new contents.
TEST(Files, AtomicWriteThroughALinkReplacesTheRealFile) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "real");
    ASSERT_TRUE(Engine::WriteFileAtomic(dir / "real/device_id", "old"));
    // A relative link is resolved from the folder holding the link, not from the working
    // directory; the dangling one uses a full path to a file that does not exist yet.
    std::filesystem::create_symlink("real/device_id", dir / "device_id");
    std::filesystem::create_symlink(dir / "real/absent", dir / "dangling");

    ASSERT_TRUE(Engine::WriteFileAtomic(dir / "device_id", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "device_id"));
    EXPECT_EQ(Engine::ReadFileText(dir / "real/device_id").value(), "new");
    ASSERT_TRUE(Engine::WriteFileAtomic(dir / "dangling", "made"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling"));
    EXPECT_EQ(Engine::ReadFileText(dir / "real/absent").value(), "made");
    // The two entries are device_id and absent, so no temporary stayed beside the real files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "real"), {}), 2);
}

TEST(Files, AtomicWriteRefusesToReplaceWhatIsNotARegularFile) {
    TestSupport::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "folder");
    // The link shows that the check looks at what a link leads to, not at the link itself.
    std::filesystem::create_symlink(dir / "pipe", dir / "link-to-pipe");
    for (const char* name : {"pipe", "folder", "link-to-pipe"}) {
        std::string error;
        EXPECT_FALSE(Engine::WriteFileAtomic(dir / name, "x", &error)) << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    // Still the three entries made above: a refused write leaves no temporary behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3);
}

// A folder or a device given where a file is expected is named as such, never read as empty or
// read until memory runs out.
TEST(Files, ReadingRefusesWhatIsNotARegularFileOrTooLarge) {
    TestSupport::TempDir dir;
    // /dev/zero has no end, so a reader that did not check the file type first would never finish.
    for (const std::filesystem::path& path : {dir.Path(), std::filesystem::path("/dev/zero")}) {
        std::string error;
        EXPECT_FALSE(Engine::ReadFileText(path, &error).has_value()) << path;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    {
        std::ofstream big(dir / "big.bin", std::ios::binary);
        // Seeking to the limit and writing one byte makes the file one byte too large without
        // writing all the data before it. The block closes the stream so the full size is on disk
        // before the read.
        big.seekp(static_cast<std::streamoff>(Engine::kMostFileTextBytes));
        big.put('x');
    }
    std::string error;
    EXPECT_FALSE(Engine::ReadFileText(dir / "big.bin", &error).has_value());
    EXPECT_NE(error.find("larger than 64 MiB"), std::string::npos) << error;
}

TEST(Files, AtomicWriteReplacesWholeFilesAndReportsFailures) {
    TestSupport::TempDir dir;
    const auto file = dir / "queue.json";
    // The long contents come first, so any part of them left behind the shorter text would show.
    ASSERT_TRUE(Engine::WriteFileAtomic(file, std::string(10000, 'x')));
    ASSERT_TRUE(Engine::WriteFileAtomic(file, "short"));
    EXPECT_EQ(Engine::ReadFileText(file).value(), "short");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}),
              1);  // no temporary left

    std::string error;
    // Missing parent folders are not created, and the error names the path that was asked for.
    EXPECT_FALSE(Engine::WriteFileAtomic(dir / "missing/folder/file.json", "x", &error));
    EXPECT_NE(error.find("missing/folder/file.json"), std::string::npos);
    EXPECT_FALSE(Engine::ReadFileText(dir / "absent.json", &error).has_value());
    EXPECT_NE(error.find("absent.json"), std::string::npos);

    if (geteuid() != 0) {  // root writes anywhere
        // Mode 0500 takes away write permission on the folder, so no new file can be created in it
        // or renamed over the old one. It is restored afterwards so the folder can be cleaned up.
        chmod(dir.Path().c_str(), 0500);
        EXPECT_FALSE(Engine::WriteFileAtomic(file, "blocked"));
        chmod(dir.Path().c_str(), 0700);
        EXPECT_EQ(Engine::ReadFileText(file).value(), "short");
    }
}

TEST(Json, KeepsFieldOrderAndDecimalPointsAndRejectsBrokenText) {
    // "zeta" is added before "alpha" so that a sorted output would fail, and 35.0 must not shrink
    // to 35.
    Engine::Json record;
    record["zeta"] = 1;
    record["alpha"] = 35.0;
    record["nothing"] = nullptr;
    EXPECT_EQ(Engine::ToJsonText(record), R"({"zeta":1,"alpha":35.0,"nothing":null})");
    EXPECT_EQ(Engine::ToJsonText(record, Engine::JsonStyle::Pretty),
              "{\n    \"zeta\": 1,\n    \"alpha\": 35.0,\n    \"nothing\": null\n}");
    std::string error;
    EXPECT_FALSE(Engine::ParseJson("{\"a\": ", &error).has_value());
    EXPECT_FALSE(error.empty());

    int number = 5;
    std::string text = "kept";
    const auto parsed = Engine::ParseJson(R"({"n": "seven", "t": "new"})").value();
    EXPECT_FALSE(Engine::ReadField(parsed, "n", number));  // wrong type: reported, value kept
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(Engine::ReadField(parsed, "t", text));
    EXPECT_EQ(text, "new");
    // An absent field counts as success and leaves the variable alone, so false means a value that
    // is present but unusable.
    EXPECT_TRUE(Engine::ReadField(parsed, "absent", number));
}

TEST(Resources, LoadTextByNameFromTheAssetFolder) {
    TestSupport::TempDir dir;
    // The asset folder is a process-wide setting, so it is remembered here and put back at the end
    // for the tests that run later.
    const auto previous = Engine::Paths::AssetData();
    std::filesystem::create_directories(dir / "Resources");
    ASSERT_TRUE(Engine::WriteFileAtomic(dir / "Resources/Config.json", "{}"));
    Engine::Paths::SetAssetData(dir.Path());
    // The name is given without folder or extension; the lookup adds "Resources" and ".json".
    EXPECT_EQ(Engine::Resources::LoadText("Config").value(), "{}");
    EXPECT_FALSE(Engine::Resources::LoadText("Missing").has_value());
    Engine::Paths::SetAssetData(previous);
}

}  // namespace
