/*
 * Maps files from a temporary folder: a mapping must show the exact bytes even after the file is
 * removed and the mapping moved, and a path that cannot be mapped must yield a message with the
 * reason and the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/MappedFile.h"
#include "support/TempDir.h"

namespace {

using Engine::MappedFile;

TEST(MappedFile, ShowsTheFilesBytesAndOutlivesItsName) {
    TestSupport::TempDir folder;
    const auto path = folder.Path() / "font.bin";
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    // The temporary stream closes at the end of this statement, so all 70000 bytes are written
    // before Open maps the file.
    std::ofstream(path, std::ios::binary) << bytes;
    auto mapped = MappedFile::Open(path);
    ASSERT_TRUE(mapped);
    std::filesystem::remove(path);  // as a package upgrade replaces a font file
    MappedFile moved = std::move(*mapped);
    // The moved-from object shows no bytes; only the new one does.
    EXPECT_TRUE(mapped->Bytes().empty());
    EXPECT_EQ(moved.Bytes(), bytes);
}

TEST(MappedFile, RefusesWhatCannotBeMappedAndSaysWhy) {
    TestSupport::TempDir folder;
    std::ofstream(folder.Path() / "empty.ttf").close();
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {{folder.Path() / "missing.ttf", "No such file"},
                 {folder.Path() / "empty.ttf", "empty"},
                 {folder.Path(), "not a readable file"}};
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(MappedFile::Open(c.path, &why)) << c.path;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_NE(why.find(c.path.string()), std::string::npos) << why;
    }
}

}  // namespace
