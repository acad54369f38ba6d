/*
 * Plays a designer's work in the map editor from outside: a child process receives commands as
 * JSON lines, and the tests judge its replies and the files it saves. Each test gets fresh data
 * and asset folders, and a session must have its first popup answered while the pack has no file
 * yet. Later sessions, the validator and finally the game itself read the same folders, which
 * proves that the saved files carry the work. Time in the editor passes through advance commands,
 * so popups need explicit seconds before they can be answered.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DriverProcess.h"
#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/ShippedResources.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// An asset folder with the shipped tuning and no map files yet.
// The editor offers the configured pack keys: here the one pack the designer paints.
void PrepareAssets(const std::filesystem::path& assets) {
    // The copy starts without Pack1.bin, which is why the first session of each test opens on a
    // load failure and has to confirm it before painting.
    TestSupport::CopyResourcesWithPacks(assets, {"Pack1"});
}

// Reads in binary mode so that two saves can be compared byte for byte. A file that cannot be
// opened gives an empty string, so check that it exists first.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A designer at the editor, through the driver.
class EditorSession {
public:
    EditorSession(const std::filesystem::path& data, const std::filesystem::path& assets)
        : driver_(data, {"--assets", assets.string()}) {
        // The scene is started here, so a session is ready for presses once built. EXPECT is used
        // because GoogleTest's ASSERT macros return from the function and cannot stand in a
        // constructor.
        const Json start = driver_.Send({{"cmd", "start"}, {"scene", "Map Tool"}});
        EXPECT_TRUE(start.value("ok", false)) << start.dump();
    }

    Json Send(const Json& command) { return driver_.Send(command); }
    // Each press is checked by itself, so a missing or disabled button is named in the failure;
    // the remaining presses are still sent.
    void Press(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            const Json reply = Send({{"cmd", "press"}, {"button", button}});
            EXPECT_TRUE(reply.value("ok", false)) << button << ": " << reply.dump();
        }
    }
    // A popup's buttons answer once it has opened.
    void Answer(const std::string& button) {
        Send({{"cmd", "advance"}, {"seconds", 1}});
        Press(button);
        // The answer gets a second as well, so that it has played out before the test presses the
        // next button or asks for popups.
        Send({{"cmd", "advance"}, {"seconds", 1}});
    }
    // Returns the editor's state after the stroke. Cells are given as x, y, but the state's grid
    // is indexed by row first: Paint(4, 2) shows in grid[2][4].
    Json Paint(int x, int y, const char* button = "primary") {
        return Send({{"cmd", "paint"}, {"x", x}, {"y", y}, {"button", button}})["editor"];
    }
    // The reply is not checked, so a key without effect shows only in the state a test reads
    // later.
    void Key(const std::string& key) { Send({{"cmd", "key"}, {"key", key}}); }
    Json Choose(const std::string& dropdown, const std::string& option) {
        const Json reply = Send({{"cmd", "choose"}, {"button", dropdown}, {"option", option}});
        EXPECT_TRUE(reply.value("ok", false)) << dropdown << ": " << reply.dump();
        return reply["editor"];
    }
    Json Type(const std::string& field, const std::string& text) {
        const Json reply = Send({{"cmd", "type"}, {"button", field}, {"text", text}});
        EXPECT_TRUE(reply.value("ok", false)) << field << ": " << reply.dump();
        return reply["editor"];
    }
    // Asks the driver afresh on each call. A Json kept from an earlier call is a snapshot and does
    // not follow later edits.
    Json Editor() { return Send({{"cmd", "state"}})["editor"]; }
    // An empty string means that no popup is open, which tests use to show that no question was
    // asked.
    std::string FirstPopup() {
        const Json popups = Send({{"cmd", "state"}})["popups"];
        return popups.empty() ? std::string() : popups[0]["name"].get<std::string>();
    }
    int Finish() { return driver_.Finish(); }

private:
    // Owning the driver ends the child process even when a failed ASSERT leaves the test before
    // Finish.
    DriverProcess driver_;
};

// Runs the program's own validator on the asset folder, with its output in the report file.
// Returns its exit code, or -1 if it did not exit normally.
int Validate(const std::filesystem::path& assets, const std::filesystem::path& report) {
    const pid_t pid = TestSupport::SpawnWithoutDisplay(
        {VIREDODEZA_BINARY, "datafile", "validate", assets.string()}, report);
    int wait = 0;
    waitpid(pid, &wait, 0);
    return WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
}

TEST(EditorScenario, ADesignerPaintsAPackAndTwoLevelsThatValidate) {
    TestSupport::TempDir data;
    TestSupport::TempDir assets;
    PrepareAssets(assets.Path());
    EditorSession editor(data.Path(), assets.Path());
    ASSERT_EQ(editor.FirstPopup(), "Popup_MapTool_Toast_Message") << "Load Fail: Data not exist";
    editor.Answer("confirmButton");

    // The pack key list of one wraps onto itself; the picture's sides stop at 5.
    editor.Press("packNameControl/nextButton");
    // The picture starts at 8 x 8, so four presses would give 4 if the limit did not hold it at 5.
    editor.Press("widthControl/decreaseButton", 4);
    editor.Press("heightControl/decreaseButton", 4);
    Json state = editor.Editor();
    EXPECT_EQ(state["width"], 5);
    EXPECT_EQ(state["height"], 5);
    EXPECT_EQ(state["pack"], "Pack1");

    // Two tiles: the rest of the 5 x 5 picture are holes (the starting brush).
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Two opposite corners are left out, so 23 of the 25 cells become holes; the corners
            // get their colours below.
            if ((x == 0 && y == 0) || (x == 4 && y == 4))
                continue;
            state = editor.Paint(x, y);
        }
    }
    // A digit key picks the brush of that number, which the grid then holds as the cell's value.
    editor.Key("3");
    editor.Paint(0, 0);
    editor.Key("6");
    state = editor.Paint(4, 4);
    EXPECT_EQ(state["tileCount"], "C:2");
    EXPECT_EQ(state["grid"][0][0], 3);
    EXPECT_EQ(state["grid"][4][4], 6);
    editor.Press("FileTab");
    editor.Press("saveButton");

    editor.Press("modeButton");
    state = editor.Editor();
    EXPECT_EQ(state["mode"], "Level");
    editor.Press("hiddenCountControl/increaseButton", 3);
    EXPECT_EQ(editor.Editor()["maxHiddenCount"], 4) << "at most 4";
    for (int level = 0; level < 2; ++level) {
        editor.Press("BrushTab");
        // Each level gets a brush and a row of its own: brush 2 on row 0 for level 0, brush 3 on
        // row 1 for level 1.
        editor.Key(std::to_string(level + 2));
        for (int x = 0; x < 7; ++x)
            editor.Paint(x, level);
        editor.Press("QuestTab");
        editor.Press("addQuestButton");
        editor.Press("FileTab");
        editor.Press("saveButton");
        EXPECT_EQ(editor.FirstPopup(), "") << "a new file is written without a question";
        // Stepping on right after the save leaves nothing unsaved, so no question blocks the
        // press. Two rounds lead from level 0 to level 2.
        editor.Press("levelControl/increaseButton");
    }
    EXPECT_EQ(editor.Editor()["level"], 2) << "the level grows as the designer steps on";
    EXPECT_EQ(editor.Finish(), 0);

    // The report lies in the data folder, outside the assets that are being validated.
    const std::filesystem::path report = data / "validate.txt";
    EXPECT_EQ(Validate(assets.Path(), report), 0) << Engine::ReadFileText(report).value_or("");
    const std::string text = Engine::ReadFileText(report).value_or("");
    // The exit code alone would not show that both levels were found; the second level's name in
    // the report does.
    EXPECT_NE(text.find("Pack1_1"), std::string::npos) << text;
}

TEST(EditorScenario, ARefusedOverwriteKeepsTheFileAndAConfirmedOneReplacesIt) {
    TestSupport::TempDir data;
    TestSupport::TempDir assets;
    PrepareAssets(assets.Path());
    const std::filesystem::path pack = assets / "Map Files" / "Packs" / "Pack1.bin";
    {
        // The block ends this session before the next one opens the same folders.
        EditorSession editor(data.Path(), assets.Path());
        editor.Answer("confirmButton");
        editor.Paint(0, 0);
        editor.Press("FileTab");
        editor.Press("saveButton");
        ASSERT_TRUE(std::filesystem::exists(pack));
        // The bytes of the first save are the measure for both answers: a refusal must leave them
        // as they are, a confirmation must change them.
        const std::string first = Bytes(pack);

        editor.Press("BrushTab");
        editor.Paint(1, 0);
        editor.Press("FileTab");
        editor.Press("saveButton");
        ASSERT_EQ(editor.FirstPopup(), "Popup_MapTool_Toast_Message");
        editor.Answer("refuseButton");
        EXPECT_EQ(Bytes(pack), first);
        EXPECT_TRUE(editor.Editor()["dirty"]);

        // The refusal left the File tab open and the edit in memory, so pressing save again is
        // enough to bring the question back.
        editor.Press("saveButton");
        editor.Answer("confirmButton");
        EXPECT_NE(Bytes(pack), first);
        EXPECT_FALSE(editor.Editor()["dirty"]);
        EXPECT_EQ(editor.Finish(), 0);
    }
    // The next session opens on what was saved.
    EditorSession again(data.Path(), assets.Path());
    const Json state = again.Editor();
    // The starting brush paints holes, stored as -1. The second stroke at x 1, y 0 is in
    // grid[0][1].
    EXPECT_EQ(state["grid"][0][0], -1);
    EXPECT_EQ(state["grid"][0][1], -1);
    // Of the 8 x 8 = 64 cells two are holes, which leaves 62.
    EXPECT_EQ(state["tileCount"], "C:62");
    EXPECT_EQ(again.FirstPopup(), "") << "no Load Fail for a pack that has its file";
    EXPECT_EQ(again.Finish(), 0);
}

// A level of the pack made in the editor: its quest row through the drop-down and the field.
void MakeLevelQuest(EditorSession& editor, const std::string& option, const std::string& count) {
    // Addresses row 0 by name, so the level must not have a quest yet. It leaves the editor on the
    // Quest tab, and callers go to the File tab before they save.
    editor.Press("QuestTab");
    editor.Press("addQuestButton");
    editor.Choose("questRow_0/typeDropdown", option);
    const Json state = editor.Type("questRow_0/quantityInput", count);
    EXPECT_EQ(state["quests"][0]["type"], option);
}

// Ctrl+Q takes the way out that closing the window takes: unsaved edits are asked about first,
// and the editor quits once they are saved.
TEST(EditorScenario, CtrlQAsksAboutUnsavedEditsBeforeItQuits) {
    TestSupport::TempDir data;
    TestSupport::TempDir assets;
    PrepareAssets(assets.Path());
    const std::filesystem::path pack = assets.Path() / "Map Files" / "Packs" / "Pack1.bin";
    EditorSession editor(data.Path(), assets.Path());
    editor.Answer("confirmButton");
    editor.Paint(2, 2);
    // Without an unsaved edit the shortcut would have nothing to ask about, and the checks below
    // would test nothing.
    ASSERT_TRUE(editor.Editor()["unsaved"]);

    editor.Key("Ctrl+Q");
    const Json state = editor.Editor();
    ASSERT_TRUE(state["message"].is_string()) << "the editor quit with its work: " << state.dump();
    // rfind with position 0 looks only at the start of the text, so this asks whether the message
    // begins with these words.
    EXPECT_EQ(state["message"].get<std::string>().rfind("Unsaved changes to Pack1", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(pack));

    // Answer is not used here, because it would advance the time after the press, when the
    // confirmed popup has already let the editor quit.
    editor.Send({{"cmd", "advance"}, {"seconds", 1}});
    editor.Press("confirmButton");
    EXPECT_EQ(editor.Finish(), 0);
    EXPECT_TRUE(std::filesystem::exists(pack)) << "saved on the way out";
}

TEST(EditorScenario, ADesignersRoundTripFromThePictureToALevelPlayed) {
    TestSupport::TempDir data;
    TestSupport::TempDir assets;
    PrepareAssets(assets.Path());
    {
        EditorSession editor(data.Path(), assets.Path());
        editor.Answer("confirmButton");
        // A 6 x 5 picture of two tiles, every other cell a hole (the starting brush).
        editor.Press("widthControl/decreaseButton", 2);
        // From the starting 8 x 8, two presses less in width and three less in height give 6 x 5.
        editor.Press("heightControl/decreaseButton", 3);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                if (!(x == 0 && y == 0) && !(x == 5 && y == 4))
                    editor.Paint(x, y);
            }
        }
        // 28 of the 30 cells were painted as holes; the first and last cell keep their tiles.
        EXPECT_EQ(editor.Editor()["tileCount"], "C:2");
        editor.Press("FileTab");
        editor.Press("saveButton");
        EXPECT_EQ(editor.Editor()["status"], "Saved Packs/Pack1.bin");

        editor.Press("modeButton");
        editor.Press("BrushTab");
        editor.Key("2");
        editor.Paint(3, 3);
        MakeLevelQuest(editor, "Color 11", "12");
        editor.Press("FileTab");
        editor.Press("saveButton");
        EXPECT_EQ(editor.Editor()["status"], "Saved Levels/Pack1_0.bin");

        editor.Press("levelControl/increaseButton");
        editor.Press("BrushTab");
        editor.Key("9");
        Json state = editor.Paint(4, 2);
        ASSERT_EQ(state["grid"][2][4], 9);
        // Only the stroke on this level counts; the one made on level 0 is not in the undo list.
        ASSERT_EQ(state["undo"], 1);
        editor.Press("FileTab");
        editor.Press("undoButton");
        // Undo gives back the 0 that the cell held before the stroke.
        EXPECT_EQ(editor.Editor()["grid"][2][4], 0);
        editor.Press("redoButton");
        state = editor.Editor();
        EXPECT_EQ(state["grid"][2][4], 9);
        EXPECT_EQ(state["redo"], 0);
        MakeLevelQuest(editor, "Score", "300");

        // Stepping back to level 0 asks; Cancel keeps level 1 and its edits.
        editor.Press("levelControl/decreaseButton");
        // Level 1 has a painted cell and a quest that were never saved, so the step back must stop
        // at a question.
        state = editor.Editor();
        ASSERT_TRUE(state["message"].is_string()) << state.dump();
        EXPECT_EQ(state["message"].get<std::string>().rfind("Unsaved changes to Pack1_1", 0), 0u);
        editor.Answer("abortButton");
        state = editor.Editor();
        EXPECT_EQ(state["level"], 1);
        EXPECT_EQ(state["grid"][2][4], 9);
        EXPECT_TRUE(state["unsaved"]);
        // Saved now, so that closing the session leaves nothing to ask and the next session finds
        // level 1 on disk.
        editor.Press("FileTab");
        editor.Press("saveButton");
        EXPECT_FALSE(editor.Editor()["unsaved"]);
        EXPECT_EQ(editor.Finish(), 0);
    }

    EditorSession again(data.Path(), assets.Path());
    Json state = again.Editor();
    EXPECT_EQ(state["width"], 6);
    EXPECT_EQ(state["height"], 5);
    EXPECT_EQ(state["tileCount"], "C:2");
    again.Press("FileTab");
    // Going over to Level mode opens level 0, whose cell and quest are checked before stepping on
    // to level 1.
    again.Press("modeButton");
    state = again.Editor();
    EXPECT_EQ(state["grid"][3][3], 2);
    // The target index counts from zero, so "Color 11" is stored as 10. A score quest has the
    // index 999 instead, as level 1 shows below.
    EXPECT_EQ(state["quests"],
              Json::array({{{"targetIndex", 10}, {"requireCount", 12}, {"type", "Color 11"}}}));
    again.Press("levelControl/increaseButton");
    state = again.Editor();
    EXPECT_EQ(state["grid"][2][4], 9);
    EXPECT_EQ(state["quests"][0]["targetIndex"], 999);
    EXPECT_EQ(state["quests"][0]["requireCount"], 300);
    EXPECT_EQ(again.Finish(), 0);

    const std::filesystem::path report = data / "validate.txt";
    EXPECT_EQ(Validate(assets.Path(), report), 0) << Engine::ReadFileText(report).value_or("");

    // The game starts only after the editor has finished, on the same data and asset folders, so
    // it plays the files just saved.
    DriverProcess game(data.Path(), {"--assets", assets.Path().string()});
    // The progress has to be stored before the start command, since adventure mode takes its pack
    // and level from it.
    ASSERT_EQ(game.Send({{"cmd", "prefs.set"},
                         {"key", "UserProgress"},
                         {"value", R"({"packName":"Pack1","levelIndex":1})"}})["ok"],
              true);
    state = game.Send({{"cmd", "start"}, {"mode", "Adventure"}});
    ASSERT_EQ(state["ok"], true) << state.dump();
    EXPECT_EQ(state["level"]["pack"], "Pack1");
    EXPECT_EQ(state["level"]["index"], 1);
    // The game's quests have no "type" entry, unlike the editor's state, and this comparison is
    // exact.
    EXPECT_EQ(state["quests"], Json::array({{{"targetIndex", 999}, {"requireCount", 300}}}));
    // The editor counts rows from the bottom and the board from the top, so editor row 2 of 8 is
    // board row 7 - 2 = 5; the column stays 4.
    EXPECT_EQ(state["board"][7 - 2][4], 9) << "the board's top row comes first";
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
