// A day's work is safe: every save says what it did, a failed one says so, edits are kept
// until saved or discarded and the designer is asked before they go, and undo walks them back.
#include <gtest/gtest.h>

#include "adventure/data/MapFiles.h"
#include "editor/EditorMessages.h"
#include "editor/MapToolFixture.h"
#include "editor/TapMenuElement.h"
#include "editor/ToastMessagePopup.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/controls/ListValueControl.h"

namespace EditorTesting {
namespace {

using Engine::UI::PointerButton;
using EditorWorkSafetyTest = MapToolTest;

// A level of pack Alpha with every cell `fill`.
LevelData Level(int index, int fill) {
    // No quests are set here; a test that needs one adds it before it writes the level.
    LevelData level;
    level.name = "Alpha";
    level.level = index;
    level.width = level.height = 8;
    level.mapData.assign(8, std::vector<int>(8, fill));
    level.maxHiddenCount = 2;
    return level;
}

TEST_F(EditorWorkSafetyTest, AFailedWriteAfterAConfirmedOverwriteShowsItsMessage) {
    OpenOnPacks();
    Key("8");
    Paint(2, 2);
    // Something the file cannot replace stands where it is: a folder of the same name.
    const auto file = PuzzleGame::MapFiles::PackFilePath(Assets(), "Alpha");
    std::filesystem::remove(file);
    // The child keeps the folder from being empty, so a plain remove or rename cannot put a file
    // in its place. The path itself still exists, which is why the save asks about overwriting
    // before it tries to write.
    std::filesystem::create_directories(file / "in the way");
    Key("S", true);
    ASSERT_EQ(ToastTitle(), "File already exists");
    Confirm();

    EXPECT_EQ(ToastTitle(), "Save Fail") << "the failure is on screen, not a closing popup";
    ASSERT_NE(OpenToast(), nullptr);
    EXPECT_TRUE(OpenToast()->GetObject()->ActiveSelf());
    EXPECT_FALSE(OpenToast()->IsClosing());
    EXPECT_TRUE(log.Contains("System: Save Fail"));
    EXPECT_EQ(Editor().StatusMessage(), "Not saved: Alpha");
    EXPECT_TRUE(Editor().HasUnsavedEdits()) << "the edit is still there to save elsewhere";
}

TEST_F(EditorWorkSafetyTest, APaintAfterAConfirmedOverwriteIsWrittenByTheNextSave) {
    OpenOnPacks();
    Key("8");
    Paint(2, 2);
    Key("S", true);
    // The pack's file already exists, so a save with changes waits for this answer before it
    // writes. The last save below has no changes and asks nothing.
    Confirm();
    ASSERT_EQ(ReadPack("Alpha")->mapData[2][2], 8);
    EXPECT_EQ(Editor().StatusMessage(), "Saved Packs/Alpha.bin");
    EXPECT_EQ(Editor().RecordCaption(), "Alpha");

    Key("5");
    Paint(3, 3);
    EXPECT_EQ(Editor().RecordCaption(), "Alpha  (unsaved)");
    Key("S", true);
    Confirm();
    EXPECT_EQ(ReadPack("Alpha")->mapData[3][3], 5) << "the second save writes the new cell";
    EXPECT_EQ(ReadPack("Alpha")->mapData[2][2], 8);
    Key("S", true);
    EXPECT_EQ(Editor().StatusMessage(), "Nothing to save");
    EXPECT_EQ(OpenToast(), nullptr) << "nothing to overwrite, nothing asked";
}

TEST_F(EditorWorkSafetyTest, LeavingALevelWithEditsAsksAndEachAnswerDoesWhatItSays) {
    WriteLevel(Level(0, 0));
    WriteLevel(Level(1, 0));
    OpenOnPacks();
    Press("FileTab");
    // The editor opens on packs, so the mode button has to move it to levels before there is a
    // level to edit and leave.
    Press("modeButton");
    Press("BrushTab");
    Key("4");

    struct Answer {
        const char* button;
        int cellAfter;   // cell (1, 1) of level 0 in the editor after the answer
        int fileAfter;   // the same cell in level 0's file
        int levelShown;  // the level the editor shows after the answer
    };
    // Save has to come last. The first two answers leave the file's cell at 0, so painting 4 is
    // still a change in the next round; after Save the file holds 4, and the same paint would
    // change nothing and leave the question unasked.
    const Answer answers[] = {
        {"abortButton", 4, 0, 0},    // Cancel: back to level 0 with its edit
        {"refuseButton", 0, 0, 1},   // Discard: the edit is gone, level 1 stays shown
        {"confirmButton", 4, 4, 1},  // Save: the file has it
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.button);
        // Each round starts on level 0, wherever the last answer left the editor.
        while (Editor().Level() != 0)
            Press("levelControl/decreaseButton");
        Frames(kPopupFrames);
        Paint(1, 1);
        ASSERT_TRUE(Editor().HasUnsavedEdits());
        Press("levelControl/increaseButton");
        ASSERT_EQ(ToastTitle(), "Unsaved changes to Alpha_0");
        EXPECT_EQ(OpenToast()->confirmCaption->GetText(), "Save");
        EXPECT_EQ(OpenToast()->refuseCaption->GetText(), "Discard");
        // A number key picks a brush elsewhere in these tests, so 7 would replace brush 4 if it
        // got past the open question.
        Key("7");
        EXPECT_EQ(Editor().CurrentBrush(), 4) << "keys do not act behind the question";
        Frames(kPopupFrames);
        Press(answer.button);
        Frames(kPopupFrames);
        EXPECT_EQ(Editor().Level(), answer.levelShown);
        // After Cancel the control has to show 0 again, like the level itself, although its
        // increase button was pressed.
        EXPECT_EQ(Editor().levelControl->Value(), answer.levelShown);
        EXPECT_EQ(ReadLevel("Alpha", 0)->mapData[1][1], answer.fileAfter);
        // After Cancel level 0 is still shown and the loop does not run; after the other two
        // answers it walks back from level 1 to look at the cell.
        while (Editor().Level() != 0)
            Press("levelControl/decreaseButton");
        EXPECT_EQ(Cell(1, 1), answer.cellAfter);
        Frames(kPopupFrames);
        if (OpenToast())
            Refuse();  // leaving level 1 untouched asks nothing; a kept edit of 0 is dropped
    }
}

TEST_F(EditorWorkSafetyTest, UndoAndRedoWalkStrokesSizesAndClearsByKeysAndButtons) {
    OpenOnPacks();
    Key("6");
    Stroke({{0, 0}, {1, 0}, {2, 0}});
    Press("widthControl/increaseButton");
    Press("FileTab");
    Press("setEmptyButton");
    // The stroke's three cells count as one step, the width going from 6 to 7 is the second and
    // the clear is the third.
    ASSERT_EQ(Editor().UndoCount(), 3u);
    ASSERT_EQ(Cell(0, 0), 0);

    Key("Z", true);
    EXPECT_EQ(Cell(1, 0), 6) << "the clear is undone";
    EXPECT_EQ(Editor().Width(), 7);
    Press("undoButton");
    EXPECT_EQ(Editor().Width(), 6);
    EXPECT_EQ(Editor().widthControl->Value(), 6) << "the control shows the undone size";
    Key("Z", true);
    EXPECT_EQ(Cell(0, 0), 3);
    EXPECT_EQ(Cell(2, 0), 3) << "the whole stroke goes back in one step";
    EXPECT_FALSE(Editor().HasUnsavedEdits());

    Key("Y", true);
    EXPECT_EQ(Cell(2, 0), 6);
    // With both flags set, Z redoes as Y does, so this brings back the second step, the width.
    Key("Z", true, true);
    EXPECT_EQ(Editor().Width(), 7);
    Press("redoButton");
    EXPECT_EQ(Cell(0, 0), 0);
    EXPECT_EQ(Editor().RedoCount(), 0u);
}

TEST_F(EditorWorkSafetyTest, TheScreenHiddenAndShownAgainKeepsItsEdits) {
    OpenOnPacks();
    Key("6");
    Paint(1, 1);
    Editor().GetObject()->SetActive(false);
    Editor().GetObject()->SetActive(true);
    Frames(kPopupFrames);
    // No particular pack is assumed to be shown after the screen returns, so the test steps on
    // until Alpha comes up.
    while (Editor().PackName() != "Alpha")
        Press("packNameControl/nextButton");
    EXPECT_EQ(Cell(1, 1), 6);
    EXPECT_TRUE(Editor().HasUnsavedEdits());
}

TEST_F(EditorWorkSafetyTest, AQuestCountBelowOneIsRefused) {
    LevelData level = Level(0, 0);
    level.questData = {{2, 10}};
    WriteLevel(level);
    OpenOnPacks();
    Editor().ModifyMapToolMode();
    Press("QuestTab");
    Engine::Object* field =
        Editor().tapMenuControl->Find("Quest")->contentPanel->Find("Rows/questRow_0/quantityInput");
    ASSERT_NE(field, nullptr);
    for (const char* wrong : {"0", "-3"}) {
        SCOPED_TRACE(wrong);
        Click(*field);
        // Three presses are enough to empty the field of "10", which has two characters, before
        // the refused count is typed and entered with Return.
        for (int i = 0; i < 3; ++i)
            Key("Backspace");
        Type(wrong);
        Key("Return");
        EXPECT_EQ(Editor().Quests()[0].requireCount, 10);
    }
    Press("addQuestButton");
    EXPECT_EQ(Editor().Quests().back().requireCount, 1) << "a new quest asks for one";
}

TEST_F(EditorWorkSafetyTest, ClosingWithUnsavedRecordsAsksAndClosesOnlyWhenTheAnswerAllows) {
    WriteLevel(Level(0, 0));
    OpenOnPacks();
    int closed = 0;
    const auto close = [&closed] { ++closed; };
    // A true result leaves the closing to the caller and does not run the callback: `closed` is
    // still 0 after the Cancel further down. A false result means the question is on screen, and
    // the callback runs once an answer lets the window go.
    EXPECT_TRUE(Editor().ConfirmClose(close)) << "nothing unsaved: the window closes at once";

    Key("7");
    Paint(1, 1);
    Press("FileTab");
    Press("modeButton");
    // With the pack's edit dropped here, level 0 is the one unsaved record left, which is why the
    // next question names Alpha_0.
    Refuse();  // leaving the pack asks; its edit is discarded
    Press("BrushTab");
    Key("4");
    Paint(2, 2);
    ASSERT_FALSE(Editor().ConfirmClose(close));
    EXPECT_EQ(ToastTitle(), "Unsaved changes to Alpha_0");
    Abort();
    EXPECT_EQ(closed, 0) << "Cancel keeps the window";

    ASSERT_FALSE(Editor().ConfirmClose(close));
    Confirm();
    EXPECT_EQ(closed, 1) << "Save writes, then closes";
    EXPECT_EQ(ReadLevel("Alpha", 0)->mapData[2][2], 4);
    EXPECT_TRUE(Editor().ConfirmClose(close));
}

TEST_F(EditorWorkSafetyTest, ANewPackTypedInTheFileTabIsWrittenAndNamedNotLiveYet) {
    OpenOnPacks();
    Press("FileTab");
    Engine::Object* field =
        Editor().tapMenuControl->Find("File")->contentPanel->Find("newPackInput");
    ASSERT_NE(field, nullptr);
    Click(*field);
    Type("Ga_mma");  // the field takes letters and digits only
    Key("Return");
    Press("newPackButton");
    EXPECT_EQ(Editor().PackName(), "Gamma");
    EXPECT_EQ(Editor().Mode(), MapToolMode::Pack);
    EXPECT_TRUE(ReadPack("Gamma")) << "its pack file is written at once";
    EXPECT_EQ(Editor().StatusMessage(),
              "Saved Packs/Gamma.bin; give Gamma a period in the tuning to play it");
    EXPECT_EQ(Editor().packNameControl->CurrentText(), "Gamma");

    for (const char* refused : {"Alpha", "Ga_mma", ""}) {
        SCOPED_TRACE(refused);
        // A direct call bypasses the input field's filter, so StartNewPack has to refuse the
        // underscore itself. "Alpha" is refused although its characters are fine, because that
        // pack exists.
        EXPECT_FALSE(Editor().StartNewPack(refused));
        EXPECT_EQ(ToastTitle(), "New pack");
        // Closes the notice, so that the title checked for the next name cannot be left over from
        // this one.
        Confirm();
    }
    EXPECT_EQ(Editor().PackName(), "Gamma");
}

}  // namespace
}  // namespace EditorTesting
