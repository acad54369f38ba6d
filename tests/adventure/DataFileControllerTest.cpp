/*
 * Tests saving and loading of level and pack records as encrypted files, and the string and byte
 * helpers below them. SaveFile turns a record into compact JSON, encrypts it with the built-in key
 * and writes just the ciphertext; LoadFile goes the same way back. A missing file gives an empty
 * optional, while a file that exists but cannot be read throws DataFileError with its path and
 * reason. The string and byte helpers do not throw on bad input but log a line and return nothing.
 */
#include "adventure/data/DataFileController.h"

#include <gtest/gtest.h>

#include "persistence/CommonValue.h"

#include <string>

#include "DataFileFixtures.h"
#include "adventure/data/AesEcbCipher.h"
#include "adventure/data/DataKey.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace PuzzleGame {
namespace {

using AdventureTests::ReadBytes;
using AdventureTests::WriteBytes;

// Leaves the quest list empty on purpose, which the round trip below relies on when it expects
// QuestType::None.
LevelData BigLevel() {
    LevelData level;
    level.name = "Meadow";
    level.width = 100;
    level.height = 100;
    level.mapData.assign(100, std::vector<int>(100, 0));
    // The formula fills the grid with mixed values from -1 to 13, so swapped rows and columns
    // would show. For example, x = 0, y = 0 gives -1, and x = 2, y = 0 gives 14 - 1 = 13.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            level.mapData[y][x] = (x * 7 + y * 13) % 15 - 1;
    }
    level.maxHiddenCount = 4;
    level.level = 12;
    level.isHardMode = true;
    level.difficulty = 0.37f;
    return level;
}

// Turns off the echo to stderr around each test, as many of them cause log lines on purpose.
class DataFileControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { Engine::Debug::SetEchoToStderr(true); }

    // A new fixture object is made for each test, so tests can reuse names such as Meadow_12.bin
    // without meeting each other's files.
    TestSupport::TempDir folder;
};

TEST_F(DataFileControllerTest, LevelRoundTripsWithAFullGridAndNoQuests) {
    const LevelData level = BigLevel();
    const auto path = folder / "Meadow_12.bin";
    // Has to exist before the save, or the first of the two expected lines would be missed.
    Engine::LogCapture log;
    DataFileController::SaveFile(path, level);
    const std::optional<LevelData> back = DataFileController::LoadFile<LevelData>(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, level);
    EXPECT_EQ(back->LevelQuestType(), QuestType::None);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"System: Anyway saved!", "System: Anyway loaded!"}));
}

TEST_F(DataFileControllerTest, PackRoundTrips) {
    PackData pack;
    pack.name = "Meadow";
    pack.width = 3;
    pack.height = 2;
    // Four cells are not -1, in line with the level count of 4 below.
    pack.mapData = {{1, -1, 0}, {2, 2, -1}};
    pack.questData = {{CommonValue::INDEX_QUEST_SCORE, 10}, {4, 2}};
    pack.levelCount = 4;
    DataFileController::SaveFile(folder / "Meadow.bin", pack);
    EXPECT_EQ(DataFileController::LoadFile<PackData>(folder / "Meadow.bin"), pack);
}

TEST_F(DataFileControllerTest, FileIsExactlyTheCiphertextOfTheCompactJson) {
    const auto path = folder / "empty.bin";
    DataFileController::SaveFile(path, PackData{});
    const std::string bytes = ReadBytes(path);
    // An empty file would pass the check for whole blocks on the next line, so the size is tested
    // first.
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(bytes.size() % 16, 0u);
    // Decrypting the complete file gives exactly the JSON text, so there is no room for a header,
    // a length field or a trailing line break.
    EXPECT_EQ(AesEcbCipher::Decrypt(DataEncryption::KeyBytes(), bytes),
              Engine::ToJsonText(ToJson(PackData{})));
}

TEST_F(DataFileControllerTest, SavingOverALongerFileLeavesNothingOfIt) {
    const auto path = folder / "Meadow_12.bin";
    // The longer record goes first, so that bytes left over from it would make the second file too
    // long.
    DataFileController::SaveFile(path, BigLevel());
    LevelData small;
    small.name = "Meadow";
    small.questData = {{CommonValue::INDEX_QUEST_SCORE, 300}};
    DataFileController::SaveFile(path, small);
    EXPECT_EQ(ReadBytes(path).size(),
              AesEcbCipher::Encrypt(DataEncryption::KeyBytes(), Engine::ToJsonText(ToJson(small)))
                  .size());
    EXPECT_EQ(DataFileController::LoadFile<LevelData>(path), small);
    // Counts the entries in the folder; the record itself is the only one allowed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "no temporary file is left beside it";
}

TEST_F(DataFileControllerTest, AMissingFileIsNoRecordAndNoError) {
    Engine::LogCapture log;
    EXPECT_EQ(DataFileController::LoadFile<LevelData>(folder / "Nowhere_0.bin"), std::nullopt);
    EXPECT_EQ(DataFileController::LoadFile<PackData>(folder / "no folder" / "P.bin"), std::nullopt);
    // Lines may be logged, but none above Info, because a missing file is a normal case for the
    // caller.
    for (const Engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.level, Engine::LogLevel::Info);
}

TEST_F(DataFileControllerTest, AFailedWriteReachesTheCallerAndCreatesNothing) {
    const auto path = folder / "missing folder" / "P.bin";
    try {
        DataFileController::SaveFile(path, PackData{});
        ADD_FAILURE() << "the write was reported as done";
    } catch (const DataFileError& error) {
        EXPECT_EQ(error.File(), path);
    }
    // Saving does not create missing folders, so the caller has to make them beforehand.
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

TEST_F(DataFileControllerTest, BadFilesAreErrorsNamingTheFileAndTheReason) {
    const std::string& key = DataEncryption::KeyBytes();
    const std::string good = AesEcbCipher::Encrypt(key, Engine::ToJsonText(ToJson(BigLevel())));
    // Exactly 32 characters, since the cipher refuses a key of another length before it encrypts
    // anything.
    const std::string otherKey = "another-studio-key-0123456789abc";
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The cases fail at successive stages: length, padding, JSON text, then record shape. Cutting
    // 5 bytes breaks the block length, while cutting 16 keeps it but removes the padding. The
    // damaged block is the third; the blocks around it still decrypt, so the padding passes and
    // only the JSON parser notices.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"truncated", good.substr(0, good.size() - 5), "not a multiple of 16"},
        {"cut at a block", good.substr(0, good.size() - 16), "decrypted"},
        // Usually bad padding; now and then the padding passes and the text is no JSON.
        {"written with another key",
         AesEcbCipher::Encrypt(otherKey, Engine::ToJsonText(ToJson(BigLevel()))), ""},
        {"damaged block", good.substr(0, 32) + std::string(16, 'x') + good.substr(48),
         "not valid JSON"},
        {"not JSON", AesEcbCipher::Encrypt(key, "name=P;level=3"), "not valid JSON"},
        {"JSON of the wrong shape", AesEcbCipher::Encrypt(key, R"({"mapData":"none"})"),
         "\"mapData\""},
        {"a JSON array", AesEcbCipher::Encrypt(key, "[]"), "not a valid record"},
    };
    for (const Case& c : cases) {
        const auto path = folder / "Meadow_3.bin";
        WriteBytes(path, c.bytes);
        try {
            DataFileController::LoadFile<LevelData>(path);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.File(), path) << c.what;
            EXPECT_NE(error.Reason().find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
            // The full message must contain the path too, for callers that log nothing but what().
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << c.what;
        }
    }
}

TEST_F(DataFileControllerTest, AByteOrderMarkBeforeTheJsonIsAccepted) {
    const auto path = folder / "bom.bin";
    // The three bytes of the mark are encrypted along with the text, so they appear only after
    // decrypting. The record has a single key, which also shows that absent keys are accepted.
    WriteBytes(path,
               AesEcbCipher::Encrypt(DataEncryption::KeyBytes(), "\xEF\xBB\xBF{\"levelCount\":3}"));
    const std::optional<PackData> pack = DataFileController::LoadFile<PackData>(path);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->levelCount, 3);
}

TEST_F(DataFileControllerTest, ShippedFileWrittenWithTheBuiltInKeyStillReads) {
    // Guards the format and the built-in key: content made earlier must stay readable.
    const std::optional<Engine::Json> document = DataEncryption::ReadJsonFile(
        AdventureTests::FixturePath("Meadow_1.built-in-key.bin"), DataKey::GenerateKey());
    ASSERT_TRUE(document);
    LevelData level;
    FromJson(*document, level);
    // The expected level comes from a plain JSON twin of the file through the same FromJson, so
    // any difference points to the key or the encrypted format.
    LevelData expected;
    FromJson(Engine::Json::parse(ReadBytes(AdventureTests::FixturePath("Meadow_1.json"))),
             expected);
    EXPECT_EQ(level, expected);
    // Checked on the document itself, because comparing the two levels says nothing about how the
    // quest type was written in the file.
    EXPECT_EQ((*document)["LevelQuestType"], static_cast<int>(QuestType::Collect));
}

TEST(DataEncryptionStrings, RoundTripThroughBase64) {
    // The samples include a text of exactly one block, which gains a whole block of padding, and
    // one with characters of several bytes.
    for (const std::string text : {"a", "hello adventure", "0123456789abcdef", "ümlaut ✓"}) {
        const std::string encrypted = DataEncryption::EncryptString(text);
        EXPECT_EQ(encrypted.size() % 4, 0u);
        EXPECT_EQ(DataEncryption::DecryptString(encrypted), text);
    }
    // Zero and 255 show that the data is not treated as text. Five bytes plus eleven of padding
    // make the 16 expected below.
    const DataEncryption::Bytes bytes = {0, 1, 2, 255, 16};
    const DataEncryption::Bytes encrypted = DataEncryption::EncryptBytes(bytes);
    EXPECT_EQ(encrypted.size(), 16u);
    EXPECT_EQ(DataEncryption::DecryptBytes(encrypted), bytes);
}

TEST(DataEncryptionStrings, EmptyTextDecryptsToEmptyText) {
    // Differs from the cipher, which refuses an empty ciphertext as an error.
    EXPECT_EQ(DataEncryption::DecryptString(""), std::string());
}

TEST(DataEncryptionStrings, FailuresGiveNoneAndTheirLogLine) {
    // This test has no fixture, so it silences the echo itself and keeps the former setting to put
    // back at the end.
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    struct Case {
        std::string text;
        const char* line;
    };
    // Five characters cannot be Base64 and get a line of their own. The others get past that
    // length check and fail later: six decoded bytes are no whole block, the star is outside the
    // alphabet, and sixteen bytes pass the size check but do not decrypt.
    const Case cases[] = {
        {"abcde", "Convert.FromBase64String length not match"},
        {"Zm9vYmFy", "decrypt failed : "},  // Base64, but of 6 bytes
        {"Zm9*", "decrypt failed : "},
        {Base64::Encode(std::string(16, 'q')), "decrypt failed : "},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so a line logged by an earlier case cannot satisfy this one.
        Engine::LogCapture log;
        EXPECT_EQ(DataEncryption::DecryptString(c.text), std::nullopt) << c.text;
        EXPECT_TRUE(log.Contains(c.line)) << c.text;
    }
    Engine::LogCapture log;
    // Twenty bytes are no multiple of 16. The failure must leave exactly one line, and as a
    // warning, not an error.
    EXPECT_EQ(DataEncryption::DecryptBytes(DataEncryption::Bytes(20, 7)), std::nullopt);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("decrypt failed : "));
    Engine::Debug::SetEchoToStderr(echo);
}

}  // namespace
}  // namespace PuzzleGame
