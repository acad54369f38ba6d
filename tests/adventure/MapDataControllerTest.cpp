/*
 * Checks how pack and level records are found on disk, cached and tied to their file names. The
 * tests save small records into a temporary asset folder and read them through a cache over that
 * folder. Asking for a level by pack and index works only after the pack has been loaded, while
 * asking by file name needs no pack. A record or a missing file is remembered for the life of the
 * cache, but a failed read is not, so the order of saves and lookups matters in these tests.
 */
#include "adventure/data/MapDataController.h"

#include <gtest/gtest.h>

#include "persistence/CommonValue.h"

#include "DataFileFixtures.h"
#include "adventure/data/DataFileController.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace PuzzleGame {
namespace {

class MapDataCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        std::filesystem::create_directories(MapFiles::PackFolder(assets.Path()));
        std::filesystem::create_directories(MapFiles::LevelFolder(assets.Path()));
    }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }

    // Builds a picture of one row in which each cell is a tile, so tile count and levelCount
    // agree: a count of 3 gives the grid [[1, 1, 1]].
    void SavePack(const std::string& key, int levelCount) {
        PackData pack;
        pack.name = key;
        pack.width = levelCount;
        pack.height = 1;
        pack.mapData = {std::vector<int>(static_cast<std::size_t>(levelCount), 1)};
        pack.levelCount = levelCount;
        DataFileController::SaveFile(MapFiles::PackFilePath(assets.Path(), key), pack);
    }

    // The file name is separate from the name and level inside the record, so a test can make them
    // disagree. The score serves as a mark that shows which saved version was read.
    void SaveLevel(const std::string& fileName, const std::string& name, int level, int score) {
        LevelData data;
        data.name = name;
        data.level = level;
        data.questData = {{CommonValue::INDEX_QUEST_SCORE, score}};
        DataFileController::SaveFile(MapFiles::LevelFilePath(assets.Path(), fileName), data);
    }

    TestSupport::TempDir assets;
    // Declared after assets because members are initialised in order and the cache takes its path
    // from there.
    MapDataCache cache{assets.Path()};

private:
    bool echo_ = true;
};

TEST_F(MapDataCacheTest, FilesLiveInTheMapFolders) {
    EXPECT_EQ(MapFiles::PackFilePath("/a", "P"), std::filesystem::path("/a/Map Files/Packs/P.bin"));
    EXPECT_EQ(MapFiles::LevelFilePath("/a", MapFiles::LevelName("P", 3)),
              std::filesystem::path("/a/Map Files/Levels/P_3.bin"));
}

TEST_F(MapDataCacheTest, ALevelIsOnlyFoundOnceItsPackWasAskedFor) {
    SavePack("P", 2);
    SaveLevel("P_0", "P", 0, 100);
    // The level file exists, but pack P hasn't been loaded yet, so the lookup gives null. The
    // GetLevelCount call that follows loads the pack, and the same lookup then succeeds.
    EXPECT_EQ(cache.GetLevelDataFrom("P", 0), nullptr);
    EXPECT_EQ(cache.GetLevelCount("P"), 2);
    const LevelData* level = cache.GetLevelDataFrom("P", 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->questData.front().requireCount, 100);
    // Index 1 is within the pack's count of 2, yet a level without a file gives null rather than
    // an error.
    EXPECT_EQ(cache.GetLevelDataFrom("P", 1), nullptr) << "no file for level 1";
}

TEST_F(MapDataCacheTest, TheFileNameWinsOverTheRecordsNameAndLevel) {
    // Covers the record being wrong in both fields, in one of them and in neither. The result has
    // to be P and 4 in each case, as the file name P_4 says.
    const struct {
        const char* name;
        int level;
    } cases[] = {{"Q", 7}, {"P", 7}, {"Q", 4}, {"P", 4}};
    int score = 0;
    for (const auto& c : cases) {
        // A new cache is needed for each case, since a kept one would return the first P_4 record
        // again.
        MapDataCache fresh{assets.Path()};
        SaveLevel("P_4", c.name, c.level, ++score);
        const LevelData* level = fresh.GetLevelDataFrom("P_4");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->name, "P");
        EXPECT_EQ(level->level, 4);
        EXPECT_EQ(level->questData.front().requireCount, score) << "the record itself was read";
    }
}

TEST_F(MapDataCacheTest, RecordsAndMissingFilesAreKeptForTheLifeOfTheCache) {
    SavePack("P", 3);
    SaveLevel("P_0", "P", 0, 100);
    EXPECT_EQ(cache.GetLevelCount("P"), 3);
    const LevelData* first = cache.GetLevelDataFrom("P_0");
    // Misses are looked up on purpose before the files exist, so that the cache remembers them as
    // missing.
    EXPECT_EQ(cache.GetPackDataFrom("Gone"), nullptr);
    EXPECT_EQ(cache.GetLevelCount("Gone"), 0);
    EXPECT_EQ(cache.GetLevelDataFrom("P_1"), nullptr);

    // From here the disk holds different content under all four names. The old cache has to keep
    // its answers, including the same pointer for P_0, and only a new cache sees the change.
    SavePack("P", 9);
    SaveLevel("P_0", "P", 0, 555);
    SavePack("Gone", 1);
    SaveLevel("P_1", "P", 1, 1);
    EXPECT_EQ(cache.GetLevelCount("P"), 3);
    EXPECT_EQ(cache.GetLevelDataFrom("P_0"), first);
    EXPECT_EQ(first->questData.front().requireCount, 100);
    EXPECT_EQ(cache.GetPackDataFrom("Gone"), nullptr);
    EXPECT_EQ(cache.GetLevelDataFrom("P_1"), nullptr);

    MapDataCache fresh{assets.Path()};
    EXPECT_EQ(fresh.GetLevelCount("P"), 9);
    EXPECT_EQ(fresh.GetLevelDataFrom("P_0")->questData.front().requireCount, 555);
}

// Unlike a missing file, a file that can't be read isn't remembered. Once it is replaced by a good
// one, the same cache loads it.
TEST_F(MapDataCacheTest, AnUnreadableFileIsAnErrorAndIsReadAgainNextTime) {
    const auto file = MapFiles::PackFilePath(assets.Path(), "P");
    AdventureTests::WriteBytes(file, "not a data file");
    EXPECT_THROW(cache.GetPackDataFrom("P"), DataFileError);
    EXPECT_EQ(cache.GetLevelDataFrom("P", 0), nullptr) << "a failed pack is not loaded";
    SavePack("P", 5);
    EXPECT_EQ(cache.GetLevelCount("P"), 5);
}

TEST_F(MapDataCacheTest, NamesThatCannotBeSplitAreErrorsNamingTheFile) {
    // A level name needs exactly one underscore, a pack key before it and plain digits after it.
    // Signs are refused, and so is a number too large for an int. No such files are written here,
    // so the name alone causes the error.
    const std::pair<const char*, const char*> levelNames[] = {
        {"P_x", "not a non-negative whole number"},
        {"P_", "not a non-negative whole number"},
        {"P_-1", "not a non-negative whole number"},
        {"P_+1", "not a non-negative whole number"},
        {"P_99999999999", "not a non-negative whole number"},
        {"P3", "no \"_\""},
        {"_3", "no pack key"},
        {"A_B_3", "more than one \"_\""},
    };
    for (const auto& [name, reason] : levelNames) {
        try {
            cache.GetLevelDataFrom(name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.File(), MapFiles::LevelFilePath(assets.Path(), name));
            EXPECT_NE(error.Reason().find(reason), std::string::npos) << error.what();
        }
    }
    // This pack file does exist and is well formed, so only the underscore in its key can be the
    // reason for the refusal.
    SavePack("A_B", 1);
    try {
        cache.GetPackDataFrom("A_B");
        ADD_FAILURE() << "a pack key with an underscore was accepted";
    } catch (const DataFileError& error) {
        EXPECT_EQ(error.File(), MapFiles::PackFilePath(assets.Path(), "A_B"));
        EXPECT_NE(error.Reason().find("\"_\""), std::string::npos) << error.what();
    }
}

TEST_F(MapDataCacheTest, TheGameReadsThroughOneCacheOverTheAssetFolder) {
    // The asset folder is a global setting, so the previous one is kept and put back at the end.
    const std::filesystem::path previous = Engine::Paths::AssetData();
    Engine::Paths::SetAssetData(assets.Path());
    // The shared cache outlives a single test, so the pack key is one that no other test here
    // uses. Records remembered under a common key could otherwise be returned in place of these.
    SavePack("SharedCacheTest", 1);
    SaveLevel("SharedCacheTest_0", "SharedCacheTest", 0, 42);
    EXPECT_EQ(MapDataController::GetLevelDataFrom("SharedCacheTest", 0), nullptr);
    EXPECT_EQ(MapDataController::GetLevelCount("SharedCacheTest"), 1);
    const LevelData* level = MapDataController::GetLevelDataFrom("SharedCacheTest", 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->questData.front().requireCount, 42);
    EXPECT_EQ(MapDataController::GetPackDataFrom("SharedCacheTest")->levelCount, 1);
    Engine::Paths::SetAssetData(previous);
}

}  // namespace
}  // namespace PuzzleGame
