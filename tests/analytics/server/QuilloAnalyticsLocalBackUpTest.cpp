/*
 * Checks how the analytics queue is kept on disk: what a save writes, what a load accepts, and
 * what becomes of a file that cannot be read. The tests work on the real file in a scratch folder,
 * either through SaveRestoreFile() or by writing raw text with Write(), and then look at the
 * loaded backlog, the folder and the captured log. A load can end in three ways here: a backlog,
 * no value with the file left in place, or no value with the file set aside under a new name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "analytics/server/QuilloAnalyticsLocalBackUp.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/FullDisk.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Quillo::Analytics::AppEventBacklog;
using Quillo::Analytics::AppEventDevice;
using Quillo::Analytics::AppEventQueue;
using Quillo::Analytics::AppEventSend;
using Quillo::Analytics::EventParam;
using Quillo::Analytics::EventParams;
using Quillo::Analytics::QuilloAnalyticsLocalBackUp;

// Three bytes long, which is why the test below compares the first three characters and parses
// from the fourth.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// The back-up object is given no path. The scratch folder takes the persistent data role, and the
// first test checks that RestoreFilePath() is then the same as File().
class QuilloAnalyticsLocalBackUpTest : public ::testing::Test {
protected:
    void SetUp() override { echo_ = Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }

    // The records differ in their optional parts: the first has parameters but no user, the second
    // a user but no parameters. A round trip so covers both the null and the filled form of each.
    static AppEventQueue TwoRecords() {
        const AppEventDevice device{"1.0", "Linux", "Test OS", std::nullopt};
        const EventParams params{EventParam("score", 35),
                                 EventParam("pack", std::string("Spring"))};
        return {AppEventSend(1, std::nullopt, "dev", "registered", &params, device),
                AppEventSend(2, "TestUser", "dev", "session_start", nullptr, device)};
    }

    fs::path File() const { return folder_ / QuilloAnalyticsLocalBackUp::kFileName; }
    void Write(const std::string& text) const {
        ASSERT_TRUE(Engine::WriteFileAtomic(File(), text));
    }
    // A load that finds a bad file renames it with this prefix. rfind() with position 0 matches
    // only at the start of the name, so the queue file itself is not counted.
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            if (entry.path().filename().string().rfind("AppEventRestore.corrupt-", 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }

    TestSupport::ScratchFolder folder_{TestSupport::ScratchFolder::Role::PersistentData};
    Engine::LogCapture log_;
    bool echo_ = true;
};

TEST_F(QuilloAnalyticsLocalBackUpTest, WritesTheQueueAndCounterWithAByteOrderMarkAndReadsThemBack) {
    QuilloAnalyticsLocalBackUp backUp;
    EXPECT_EQ(backUp.RestoreFilePath(), File());
    // The counter lies 616 below 2^64, too large for a signed 64-bit number. A double would round
    // it up to 2^64, so the value comes back unchanged only if it stays an unsigned integer the
    // whole way.
    AppEventBacklog backlog{TwoRecords(), 18446744073709551000u};
    backlog.Events[1].EventId = "dev:18446744073709550999";
    ASSERT_TRUE(backUp.SaveRestoreFile(backlog));

    const std::string text = *Engine::ReadFileText(File());
    ASSERT_EQ(text.substr(0, 3), kByteOrderMark);
    const auto json = Engine::ParseJson(text.substr(3));
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["NextEventNumber"], 18446744073709551000u);
    EXPECT_EQ((*json)["Events"], Quillo::Analytics::QueueToJson(backlog.Events));
    EXPECT_FALSE((*json)["Events"][0].contains("EventId")) << "a record without an id stays so";
    EXPECT_EQ((*json)["Events"][1]["EventId"], "dev:18446744073709550999");

    const auto restored = backUp.LoadRestoreData();
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->Events.size(), 2u);
    EXPECT_EQ(restored->NextEventNumber, backlog.NextEventNumber);
    EXPECT_EQ(Quillo::Analytics::QueueToJson(restored->Events),
              Quillo::Analytics::QueueToJson(backlog.Events));
    // A good load logs nothing about the file, so a warning there points to a real problem.
    EXPECT_FALSE(log_.Contains("AppEventRestore"));
}

TEST_F(QuilloAnalyticsLocalBackUpTest, AnOlderGamesBareArrayReadsAsItsQueueWithNoCounter) {
    const AppEventQueue queue = TwoRecords();
    // The text is the queue's array alone, without the object that holds NextEventNumber and
    // Events. The counter then reads as 0.
    Write(kByteOrderMark + Engine::ToJsonText(Quillo::Analytics::QueueToJson(queue)));
    const auto restored = QuilloAnalyticsLocalBackUp().LoadRestoreData();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->NextEventNumber, 0u);
    EXPECT_EQ(Quillo::Analytics::QueueToJson(restored->Events),
              Quillo::Analytics::QueueToJson(queue));
    EXPECT_TRUE(SetAsideFiles().empty());
}

TEST_F(QuilloAnalyticsLocalBackUpTest, AFileWithoutRecordsIsNoQueueAndIsLeftAlone) {
    QuilloAnalyticsLocalBackUp backUp;
    EXPECT_FALSE(backUp.LoadRestoreData()) << "no file";
    // Blank content is not treated as corrupt: there is no backlog, but the file keeps its name.
    for (const std::string& text :
         {std::string(), kByteOrderMark, std::string(" \n\t"), kByteOrderMark + "\n"}) {
        Write(text);
        EXPECT_FALSE(backUp.LoadRestoreData());
        EXPECT_TRUE(fs::exists(File()));
    }
    // An empty array is different from a blank file: it loads as a backlog that has a value and
    // holds no events.
    Write(kByteOrderMark + "[]");
    const auto empty = backUp.LoadRestoreData();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Events.empty());
    EXPECT_TRUE(SetAsideFiles().empty());
}

class QuilloAnalyticsCorruptFileTest : public QuilloAnalyticsLocalBackUpTest,
                                       public ::testing::WithParamInterface<std::string> {};

TEST_P(QuilloAnalyticsCorruptFileTest, IsSetAsideWithItsContentAndReadsAsNoQueue) {
    Write(GetParam());
    QuilloAnalyticsLocalBackUp backUp;
    EXPECT_FALSE(backUp.LoadRestoreData());
    EXPECT_FALSE(fs::exists(File()));
    const auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].extension(), ".json");
    // The content is compared byte for byte, so the load may rename a bad file but not rewrite it.
    EXPECT_EQ(*Engine::ReadFileText(aside[0]), GetParam());
    EXPECT_TRUE(log_.Contains(aside[0].filename().string()));

    // A second bad file on the same second gets its own name; the first is kept.
    Write(GetParam());
    EXPECT_FALSE(backUp.LoadRestoreData());
    EXPECT_EQ(SetAsideFiles().size(), 2u);
}

// The first texts are broken JSON or the wrong kind of value. The later ones parse but break the
// expected shape: a negative counter, Events missing or not an array, an extra member, or an
// EventId that is a number. The text with a zero byte passes its length, 5, because the string
// would otherwise end after three bytes.
INSTANTIATE_TEST_SUITE_P(
    Contents, QuilloAnalyticsCorruptFileTest,
    ::testing::Values(
        std::string("[{\"Index\":1,\"EventData\":{\"ev_name\":"),  // cut short by a crash of old
        kByteOrderMark + "not json at all", std::string("{\"Index\":1}"), std::string("[1,2,3]"),
        std::string("[{\"Index\":1,\"EventParam\":null}]"), std::string("\xFF\xFE[\0]", 5),
        std::string("{\"NextEventNumber\":-1,\"Events\":[]}"),
        std::string("{\"NextEventNumber\":7}"),
        std::string("{\"NextEventNumber\":7,\"Events\":{}}"),
        std::string("{\"NextEventNumber\":7,\"Events\":[],\"More\":1}"),
        std::string(
            "{\"NextEventNumber\":7,\"Events\":[{\"Index\":1,\"EventData\":{\"ev_name\":\"x\","
            "\"user_id\":null,\"p_user_id\":\"d\",\"app_version\":\"1\",\"device_model\":\"m\","
            "\"os_version\":\"o\",\"vendor_identifier\":null,\"params\":null},\"EventId\":5}]}")));

TEST_F(QuilloAnalyticsLocalBackUpTest, AFailedWriteIsReportedAndKeepsTheStoredQueue) {
    QuilloAnalyticsLocalBackUp backUp;
    // One record with counter 3 is saved first, so the refused save of two records with counter 4
    // would show in the file if any of it got through.
    AppEventQueue queue = TwoRecords();
    queue.pop_back();
    ASSERT_TRUE(backUp.SaveRestoreFile({queue, 3}));
    const std::string before = *Engine::ReadFileText(File());

    {
        TestSupport::ScopedFullDisk full;
        EXPECT_FALSE(backUp.SaveRestoreFile({TwoRecords(), 4}));
    }
    EXPECT_TRUE(log_.Contains("the analytics queue cannot be written"));
    EXPECT_EQ(*Engine::ReadFileText(File()), before);
    // One entry means that only the queue file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1)
        << "the unfinished temporary file is removed";

    // The full disk ended with the block above, so the same backlog can now be saved and replaces
    // the old one.
    ASSERT_TRUE(backUp.SaveRestoreFile({TwoRecords(), 4}));
    EXPECT_EQ(backUp.LoadRestoreData()->Events.size(), 2u);
}

}  // namespace
