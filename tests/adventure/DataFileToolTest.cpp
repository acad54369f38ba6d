/*
 * Runs the data tool's encrypt, decrypt and validate commands on real files in temporary folders
 * and checks their exit codes and printed text. The main fixture encrypts one pack and its four
 * levels into a fresh asset folder, which validation must accept as it stands. The fault table
 * then damages such a folder in one way per case and expects a matching passage in the report. The
 * commands write to two string streams shared within a test, so a test empties a stream before
 * reading what a single command wrote.
 */
#include "adventure/data/DataFileTool.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "DataFileFixtures.h"
#include "adventure/data/DataEncryption.h"
#include "adventure/data/MapFiles.h"
#include "persistence/CommonValue.h"
#include "platform/Log.h"
#include "support/ShippedResources.h"
#include "support/TempDir.h"

namespace PuzzleGame {
namespace {

namespace Tool = DataFileTool;
using AdventureTests::FixturePath;

// Encrypts the "Meadow" fixtures into an asset folder, as the editor would have written them,
// beside the shipped tuning with Meadow as its one pack period.
class DataFileToolTest : public ::testing::Test {
protected:
    // Builds the good folder that each test starts from. The pack and level folders must be
    // created before encrypting, because the tool reports a problem when the target folder is
    // missing. A failed assertion here ends the setup, and the test body does not run.
    void SetUp() override {
        // The call hands back the value that TearDown passes in again, so the log setting does not
        // leak into other tests.
        echo_ = Engine::Debug::SetEchoToStderr(false);
        TestSupport::CopyResourcesWithPacks(assets.Path(), {"Meadow"});
        std::filesystem::create_directories(MapFiles::PackFolder(assets.Path()));
        std::filesystem::create_directories(MapFiles::LevelFolder(assets.Path()));
        ASSERT_EQ(Encrypt("Meadow.json", MapFiles::PackFilePath(assets.Path(), "Meadow"),
                          Tool::RecordKind::Pack),
                  Tool::EXIT_GOOD)
            << err.str();
        // Indices 0 to 3 give one level file for each of the pack's four tiles.
        for (int level = 0; level < 4; ++level) {
            const std::string name = MapFiles::LevelName("Meadow", level);
            ASSERT_EQ(Encrypt(name + ".json", LevelFile(name), Tool::RecordKind::Level),
                      Tool::EXIT_GOOD)
                << err.str();
        }
    }
    // GoogleTest also calls this after a fatal failure in SetUp, so the echo setting is put back
    // then too.
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }

    int Encrypt(const std::string& fixture, const std::filesystem::path& file,
                Tool::RecordKind kind) {
        return Tool::Encrypt(FixturePath(fixture), file, kind, out, err);
    }
    std::filesystem::path LevelFile(const std::string& name) const {
        return MapFiles::LevelFilePath(assets.Path(), name);
    }
    // Clears the earlier output first, so that out holds the report of this run alone and can be
    // compared whole.
    int Validate() {
        out.str("");
        return Tool::Validate(assets.Path(), out, err);
    }
    // A plain substring search: a fragment may begin in the middle of a line and run across line
    // breaks, but its spaces and indentation must match exactly.
    bool Reported(const std::string& fragment) const {
        return out.str().find(fragment) != std::string::npos;
    }

    TestSupport::TempDir assets;
    std::ostringstream out;
    std::ostringstream err;

private:
    bool echo_ = true;
};

// Compares the complete report, which pins the order (config, packs, levels) as well as the
// wording. The final count of 6 is one config, one pack and four levels.
TEST_F(DataFileToolTest, ValidatesAGoodFolderFileByFile) {
    EXPECT_EQ(Validate(), Tool::EXIT_GOOD) << out.str();
    EXPECT_EQ(
        out.str(),
        "ok    Resources/GameConfig.json: 1 pack periods from 2026-01-01 00:00:00 to "
        "2026-12-31 23:59:59\n"
        "ok    Map Files/Packs/Meadow.bin: pack \"Meadow\", 3 x 2 picture, levelCount 4, 4 tiles\n"
        "ok    Map Files/Levels/Meadow_0.bin: level \"Meadow\" 0, quest type Score, quest count 1, "
        "8 x 8 board\n"
        "ok    Map Files/Levels/Meadow_1.bin: level \"Meadow\" 1, quest type Collect, quest count "
        "2, 8 x 8 board\n"
        "ok    Map Files/Levels/Meadow_2.bin: level \"Meadow\" 2, quest type Collect, quest count "
        "2, 8 x 8 board, hard\n"
        "ok    Map Files/Levels/Meadow_3.bin: level \"Meadow\" 3, quest type None, quest count 0, "
        "8 x 8 board\n"
        "6 checked, 0 with problems\n");
}

// These helpers are free functions taking the folder, because the fault table is built outside the
// fixture and its lambdas receive just a path.
std::filesystem::path LevelIn(const std::filesystem::path& assets, const std::string& name) {
    return MapFiles::LevelFilePath(assets, name);
}

std::filesystem::path PackIn(const std::filesystem::path& assets, const std::string& key) {
    return MapFiles::PackFilePath(assets, key);
}

// Decrypts a level, lets the callable alter it and writes it back encrypted to the same path, so
// the file stays readable and differs only in its content. The level must exist and decrypt, since
// the result is dereferenced at once.
template <class Change>
void ChangeLevel(const std::filesystem::path& assets, const std::string& name, Change change) {
    LevelData level = *DataEncryption::DecryptJsonFromFile<LevelData>(LevelIn(assets, name));
    change(level);
    DataEncryption::EncryptObjectToJsonFile(level, LevelIn(assets, name));
}

// Replaces the period list alone and keeps the rest of the config, so the fault under test comes
// from the dates.
void SetPeriods(const std::filesystem::path& assets, const Engine::Json& periods) {
    const auto file = assets / "Resources" / "GameConfig.json";
    Engine::Json config = Engine::Json::parse(AdventureTests::ReadBytes(file));
    config["packPeriods"] = periods;
    AdventureTests::WriteBytes(file, config.dump());
}

Engine::Json Period(const char* key, const char* start, const char* end) {
    return {{"key", key}, {"startDate", start}, {"endDate", end}};
}

// One way to spoil a good folder, with the text that validation must then print.
struct FaultCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // characters GoogleTest accepts there.
    const char* name;
    // Runs after SetUp, on a folder that no other case has touched.
    std::function<void(const std::filesystem::path& assets)> damage;
    // A passage of the report, not the whole of it. Where it holds a heading and the lines below,
    // it also proves that the problem is listed under the right file.
    const char* report;
};

const FaultCase kFaults[] = {
    {"MissingLevel", [](const auto& a) { std::filesystem::remove(LevelIn(a, "Meadow_2")); },
     "Meadow.bin: pack \"Meadow\", 3 x 2 picture, levelCount 4, 4 tiles\n"
     "      - no level file for its tiles 2\n"},
    {"TruncatedLevel",
     [](const auto& a) { std::filesystem::resize_file(LevelIn(a, "Meadow_1"), 40); },
     "FAIL  Map Files/Levels/Meadow_1.bin\n      - cannot be decrypted: its length of 40 bytes"},
    {"LevelBeyondThePacksTiles",
     [](const auto& a) {
         // The copy keeps the record of level 3 under the name of level 4, which yields two
         // problems: record and name disagree, and index 4 lies past the tiles 0 to 3.
         std::filesystem::copy_file(LevelIn(a, "Meadow_3"), LevelIn(a, "Meadow_4"));
     },
     "- the record says pack \"Meadow\" level 3; the game uses the file name's\n"
     "      - level 4 is beyond the 4 tiles of its pack"},
    {"LevelWithoutItsPack",
     [](const auto& a) {
         // The pack is looked up by the key in the file name, so a copy of a Meadow level called
         // Dunes_0 asks for Dunes.bin.
         std::filesystem::copy_file(LevelIn(a, "Meadow_0"), LevelIn(a, "Dunes_0"));
     },
     "- no pack file \"Dunes.bin\""},
    {"LevelNameWithoutIndex",
     [](const auto& a) {
         std::filesystem::copy_file(LevelIn(a, "Meadow_0"), LevelIn(a, "Meadow_first"));
     },
     "- the level name \"Meadow_first\" has no level index"},
    {"PackKeyWithUnderscore",
     [](const auto& a) {
         // The underscore is what separates key and index in level names such as Meadow_0, so a
         // key must not contain one.
         std::filesystem::copy_file(PackIn(a, "Meadow"), PackIn(a, "Wild_Meadow"));
     },
     "- the pack key \"Wild_Meadow\" holds a \"_\""},
    {"LevelCountIsNotTheTileCount",
     [](const auto& a) {
         PackData pack = *DataEncryption::DecryptJsonFromFile<PackData>(PackIn(a, "Meadow"));
         // The picture keeps its 4 tiles, so only the stored count is out of step.
         pack.levelCount = 6;
         DataEncryption::EncryptObjectToJsonFile(pack, PackIn(a, "Meadow"));
     },
     "- levelCount 6 but 4 tiles"},
    {"BoardLargerThanItsGrid",
     [](const auto& a) {
         LevelData level = *DataEncryption::DecryptJsonFromFile<LevelData>(LevelIn(a, "Meadow_0"));
         // Only the width changes; mapData stays 8 x 8, so the ninth column has no cells behind
         // it.
         level.width = 9;
         DataEncryption::EncryptObjectToJsonFile(level, LevelIn(a, "Meadow_0"));
     },
     "- its 9 x 8 block is larger than its 8 x 8 mapData grid"},
    {"ScoreQuestBesideAnother",
     [](const auto& a) {
         ChangeLevel(a, "Meadow_1", [](LevelData& level) {
             // Meadow_1 already has two collect quests, so the score quest becomes its third.
             level.questData.push_back({CommonValue::INDEX_QUEST_SCORE, 500});
         });
     },
     "- its Score quest is not its only quest"},
    {"QuestColourBeyondTheTheme",
     [](const auto& a) {
         // The first index past the theme's last colour, 12.
         ChangeLevel(a, "Meadow_1", [](LevelData& level) { level.questData[0].targetIndex = 13; });
     },
     "- a quest asks for colour 13, the theme has 0 to 12"},
    {"QuestOfNothing",
     [](const auto& a) {
         // One below the smallest count a quest may ask for.
         ChangeLevel(a, "Meadow_1", [](LevelData& level) { level.questData[0].requireCount = 0; });
     },
     "- a quest asks for 0, less than 1"},
    {"BoardOfAnotherSize",
     [](const auto& a) { ChangeLevel(a, "Meadow_0", [](LevelData& level) { level.height = 6; }); },
     "- its board is 8 x 6, the game's is 8 x 8"},
    {"PeriodWithoutItsPack",
     [](const auto& a) {
         // Writes the resources again with a second period, while Meadow remains the one pack with
         // a file.
         TestSupport::CopyResourcesWithPacks(a, {"Meadow", "Dunes"});
     },
     "- no pack file for the period keyed Dunes"},
    {"PeriodsWithAGap",
     [](const auto& a) {
         // The first period ends with the last second of 14 January and the next begins on the
         // 16th, leaving the whole of the 15th without a pack.
         SetPeriods(a, {Period("Meadow", "2026-01-01 00:00:00", "2026-01-14 23:59:59"),
                        Period("Meadow", "2026-01-16 00:00:00", "2026-01-29 23:59:59")});
     },
     "- no pack is live between 2026-01-14 23:59:59 (end of Meadow) and 2026-01-16 00:00:00"},
    {"PeriodsOverlapping",
     [](const auto& a) {
         // The second period starts in the very second the first one ends. That counts as an
         // overlap, because an end date belongs to its period.
         SetPeriods(a, {Period("Meadow", "2026-01-01 00:00:00", "2026-01-15 00:00:00"),
                        Period("Meadow", "2026-01-15 00:00:00", "2026-01-29 23:59:59")});
     },
     "- period Meadow starts at 2026-01-15 00:00:00, within Meadow"},
    {"NoGameConfig",
     [](const auto& a) { std::filesystem::remove(a / "Resources" / "GameConfig.json"); },
     "FAIL  Resources/GameConfig.json\n"},
    {"NoLevelFolder", [](const auto& a) { std::filesystem::remove_all(MapFiles::LevelFolder(a)); },
     "FAIL  Map Files/Levels\n      - the folder does not exist"},
};

// Takes the prepared folder from the plain fixture and adds the parameter through the interface,
// so the ordinary tests can go on using the same fixture without one.
class ValidationFaultTest : public DataFileToolTest,
                            public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ValidationFaultTest, IsReportedAgainstItsFile) {
    GetParam().damage(assets.Path());
    EXPECT_EQ(Validate(), Tool::EXIT_PROBLEM) << out.str();
    EXPECT_TRUE(Reported(GetParam().report)) << "expected\n"
                                             << GetParam().report << "\nin\n"
                                             << out.str();
}

INSTANTIATE_TEST_SUITE_P(DataFileTool, ValidationFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a kind, decrypting prints the JSON as stored. With a kind, the content passes through
// that record type, so fields the type lacks drop out and fields absent from the file show their
// defaults.
TEST_F(DataFileToolTest, DecryptPrintsTheStoredJsonOrTheRecordAsRead) {
    const auto file = LevelFile("Meadow_3");
    out.str("");
    ASSERT_EQ(Tool::Decrypt(file, std::nullopt, out, err), Tool::EXIT_GOOD) << err.str();
    const Engine::Json stored = Engine::Json::parse(out.str());
    // Quest type 0 is the one the validation report prints as None for this level.
    EXPECT_EQ(stored["LevelQuestType"], 0);
    EXPECT_EQ(stored["mapData"].size(), 8u);

    out.str("");
    // Reading a level file as a pack makes the difference visible: levelCount appears as 0
    // although the level has none, and "level" is gone.
    ASSERT_EQ(Tool::Decrypt(file, Tool::RecordKind::Pack, out, err), Tool::EXIT_GOOD) << err.str();
    const Engine::Json asPack = Engine::Json::parse(out.str());
    EXPECT_EQ(asPack["levelCount"], 0);
    EXPECT_FALSE(asPack.contains("level"));
}

TEST_F(DataFileToolTest, CommandsReportProblemsWithExitCodeOne) {
    TestSupport::TempDir scratch;
    // Three kinds of bad input: JSON cut off in the middle, valid JSON whose mapData is a number
    // instead of an array, and ten bytes that cannot be decrypted.
    AdventureTests::WriteBytes(scratch / "broken.json", "{\"name\": ");
    AdventureTests::WriteBytes(scratch / "shape.json", "{\"mapData\": 3}");
    AdventureTests::WriteBytes(scratch / "short.bin", "0123456789");
    struct Case {
        const char* what;
        std::function<int()> run;
        std::string error;
    };
    // The lambdas capture the streams and the scratch folder by reference, which holds because
    // they run before this test returns.
    const Case cases[] = {
        {"encrypting text that is no JSON",
         [&] {
             return Tool::Encrypt(scratch / "broken.json", scratch / "o.bin",
                                  Tool::RecordKind::Pack, out, err);
         },
         (scratch / "broken.json").string() + ": not valid JSON"},
        {"encrypting JSON of the wrong shape",
         [&] {
             return Tool::Encrypt(scratch / "shape.json", scratch / "o.bin",
                                  Tool::RecordKind::Level, out, err);
         },
         "\"mapData\" is not an array"},
        {"encrypting a missing file",
         [&] {
             return Tool::Encrypt(scratch / "none.json", scratch / "o.bin", Tool::RecordKind::Level,
                                  out, err);
         },
         "none.json"},
        {"encrypting into a missing folder",
         [&] {
             // The folder "no" is not created anywhere, so the input is good and the output path
             // alone causes the problem.
             return Tool::Encrypt(FixturePath("Meadow.json"), scratch / "no" / "o.bin",
                                  Tool::RecordKind::Pack, out, err);
         },
         (scratch / "no" / "o.bin").string()},
        {"decrypting a missing file",
         [&] { return Tool::Decrypt(scratch / "none.bin", std::nullopt, out, err); },
         (scratch / "none.bin").string() + ": no such file"},
        {"decrypting a file of the wrong length",
         [&] { return Tool::Decrypt(scratch / "short.bin", Tool::RecordKind::Level, out, err); },
         (scratch / "short.bin").string() + ": cannot be decrypted"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy the search for a later
        // one.
        err.str("");
        EXPECT_EQ(c.run(), Tool::EXIT_PROBLEM) << c.what;
        EXPECT_NE(err.str().find(c.error), std::string::npos) << c.what << ": " << err.str();
    }
    // The encrypt cases with bad or missing input all name this output, so a failed run must not
    // leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(scratch / "o.bin"));
}

// Kind names are matched case by case: "Level" with a capital is no kind and gives an empty
// optional.
TEST(DataFileToolKinds, AreNamedLevelAndPack) {
    EXPECT_EQ(Tool::RecordKindFrom("level"), Tool::RecordKind::Level);
    EXPECT_EQ(Tool::RecordKindFrom("pack"), Tool::RecordKind::Pack);
    EXPECT_EQ(Tool::RecordKindFrom("Level"), std::nullopt);
}

}  // namespace
}  // namespace PuzzleGame
