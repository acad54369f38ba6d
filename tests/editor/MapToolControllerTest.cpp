/*
 * Runs the whole editor screen through the MapToolTest fixture. A test writes records to the asset
 * folder, opens the editor on them, and acts mostly through shown buttons, cells and keys. It then
 * checks the controller's state, the message on screen, and the files decoded again from disk.
 * Records have to be written before the editor opens, because it reads the folder as it starts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "adventure/data/MapFiles.h"
#include "editor/MapToolFixture.h"
#include "editor/TapMenuElement.h"
#include "editor/ToastMessagePopup.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "playkit/controls/FloatSliderValueControl.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/controls/ListValueControl.h"
#include "playkit/popup/PopupController.h"

namespace EditorTesting {
namespace {

using Engine::UI::PointerButton;

using MapToolControllerTest = MapToolTest;

TEST_F(MapToolControllerTest, AnEmptyFolderStartsOnTheDefaultsWithTheLoadFailMessage) {
    OpenEditor();
    EXPECT_EQ(ToastTitle(), "Load Fail");
    EXPECT_EQ(OpenToast()->descriptionText->GetText(), "Data not exist");
    EXPECT_EQ(PuzzleGame::UserProgress::Current().CurrentGameId(), "ViredOdeza_Adventure");
    EXPECT_EQ(Editor().Width(), 8);
    // 8 x 8 cells without a hole count as 64 tiles.
    EXPECT_EQ(TileCountText(), "C:64");
    EXPECT_TRUE(Editor().IsDirty()) << "a record without a file is written by the next save";
    EXPECT_FALSE(Editor().HasUnsavedEdits()) << "yet leaving it untouched loses nothing";
    Confirm();
    EXPECT_EQ(OpenToast(), nullptr);
    Editor().ModifyMapToolMode();
    EXPECT_EQ(Editor().MaxHiddenCount(), 2) << "a new level lets 2 bricks a figure take colour";
}

TEST_F(MapToolControllerTest, TheSidesStopAtTheirLimitsAndResetGoesBackToTheLoadedSide) {
    OpenOnPacks();
    // Alpha opens 6 wide, so three steps down would reach 3 without the limit; the last two must
    // change nothing.
    for (int i = 0; i < 3; ++i)
        Press("widthControl/decreaseButton");
    EXPECT_EQ(Editor().Width(), 5) << "the picture's side stops at the smallest";
    Press("heightControl/increaseButton");
    EXPECT_EQ(Editor().Height(), 7);
    Press("heightControl/resetButton");
    EXPECT_EQ(Editor().Height(), 6) << "reset goes back to the side the record was loaded with";
}

TEST_F(MapToolControllerTest, AFiveByFourPackWithTwoHolesSavesEighteenTiles) {
    // Four rows are below the controls' smallest side; a picture that size is laid out as the
    // record says.
    PackData gamma = Pack("Gamma", 5, 0);
    // Only the height changes: the record still carries five rows of cells and a count of 25. The
    // 18 expected below can therefore come only from a fresh count over the 5 x 4 picture.
    gamma.height = 4;
    WritePack(gamma);
    OpenOnPacks();
    while (Editor().PackName() != "Gamma")
        Press("packNameControl/nextButton");
    ASSERT_EQ(Editor().Width(), 5);
    ASSERT_EQ(Editor().Height(), 4);

    Paint(1, 1);  // the starting brush is the hole
    Paint(4, 3);
    // 5 x 4 makes 20 cells, less the two holes.
    EXPECT_EQ(TileCountText(), "C:18");
    Press("FileTab");
    Press("saveButton");
    // The test wrote Gamma's file itself, so this save meets an existing file and has to ask.
    EXPECT_EQ(ToastTitle(), "File already exists");
    Confirm();

    const auto saved = ReadPack("Gamma");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelCount, 18);
    EXPECT_EQ(saved->width, 5);
    EXPECT_EQ(saved->height, 4);
    // The file stores a grid of 100 rows however small the picture is; width and height say which
    // part is in use.
    EXPECT_EQ(saved->mapData.size(), 100u);
    EXPECT_EQ(saved->mapData[1][1], -1);
    // The grid is indexed row first, so the hole painted at x 4, y 3 is found at [3][4].
    EXPECT_EQ(saved->mapData[3][4], -1);
    EXPECT_EQ(saved->mapData[0][0], 0);
    EXPECT_FALSE(Editor().IsDirty()) << "the file holds what the editor shows";
    EXPECT_EQ(Editor().StatusMessage(), "Saved Packs/Gamma.bin");
    // With nothing dirty the save stops before the overwrite question, which is why no message may
    // be open afterwards.
    Press("saveButton");
    EXPECT_EQ(Editor().StatusMessage(), "Nothing to save");
    EXPECT_EQ(OpenToast(), nullptr);
}

TEST_F(MapToolControllerTest, HolesTakeOnlyTheEmptyBrushAndStrokesPaintEveryCellEntered) {
    OpenOnPacks();
    Paint(0, 0);
    ASSERT_EQ(Cell(0, 0), -1);
    Key("5");
    EXPECT_EQ(Editor().CurrentBrush(), 5);
    // Looks at the mark's own active flag, not its parents', so it can be asked about a tab's
    // contents whether or not that tab is showing. A mark that is not found reads as unmarked.
    const auto marked = [this](const std::string& path) {
        Engine::Object* mark = Editor().tapMenuControl->GetObject()->Find(path);
        return mark && mark->ActiveSelf();
    };
    EXPECT_TRUE(marked("Bottom Menu/Brush Panel/Brushes/brush_5/selectedMark"));
    EXPECT_FALSE(marked("Bottom Menu/Brush Panel/Brushes/brush_-1/selectedMark"))
        << "one brush is marked";
    EXPECT_TRUE(marked("BrushTab/selectedMark"));
    EXPECT_FALSE(marked("FileTab/selectedMark"));
    Paint(0, 0);
    Paint(0, 0, PointerButton::Secondary);
    EXPECT_EQ(Cell(0, 0), -1) << "a colour brush and the secondary button leave a hole alone";

    Stroke({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(Cell(1, 0), 5);
    EXPECT_EQ(Cell(3, 0), 5);
    // The secondary button empties bricks to 0 whatever colour is selected. Cell (3, 0) lies
    // outside this stroke and so keeps its 5.
    Stroke({{1, 0}, {2, 0}}, PointerButton::Secondary);
    EXPECT_EQ(Cell(1, 0), 0);
    EXPECT_EQ(Cell(2, 0), 0);
    EXPECT_EQ(Cell(3, 0), 5);

    Key("0");
    Paint(0, 0, PointerButton::Secondary);
    EXPECT_EQ(Cell(0, 0), 0) << "with the empty brush the secondary button clears a hole";

    Key("Tab");  // the File tab: cells no longer take the pointer
    Key("7");
    Paint(4, 4);
    // 3 is the fill OpenOnPacks gave Alpha, so the press changed nothing.
    EXPECT_EQ(Cell(4, 4), 3);
}

TEST_F(MapToolControllerTest, ALevelSavesAsAnEightSquareWithTheWholeGrid) {
    OpenOnPacks();
    // Makes the pack dirty, so that leaving it for level mode raises the unsaved changes message.
    // The 12 must also not leak into the level, which is saved 8 wide.
    Editor().widthControl->SetValue(12);
    Press("FileTab");
    Press("modeButton");
    EXPECT_EQ(Editor().Mode(), MapToolMode::Level);
    EXPECT_EQ(Editor().CurrentBrush(), 0) << "levels have no holes to paint";
    EXPECT_EQ(Editor()
                  .tapMenuControl->Find("File")
                  ->contentPanel->Find("modeText")
                  ->GetComponent<Engine::UI::Text>()
                  ->GetText(),
              "Level Mode");
    // The mode has already changed by the time this message is up; it has to be answered before
    // the level's buttons are used.
    ASSERT_EQ(ToastTitle(), "Unsaved changes to Alpha") << "the picture's new width";
    Refuse();
    Press("levelControl/increaseButton");
    Press("levelControl/increaseButton");
    EXPECT_EQ(Editor().Level(), 2) << "the level grows as far as the designer steps";
    Press("hardModeControl/switchButton");
    Editor().difficultyControl->SetValue(0.35f);
    EXPECT_EQ(Editor().difficultyControl->valueText->GetText(), "35%");
    // A new level starts at 2, so three steps would give 5; the third must be stopped at 4.
    Press("hiddenCountControl/increaseButton");
    Press("hiddenCountControl/increaseButton");
    Press("hiddenCountControl/increaseButton");
    EXPECT_EQ(Editor().MaxHiddenCount(), 4) << "at most 4 bricks of a figure take a quest colour";
    Editor().SetCurrentBrush(9);
    // (7, 7) is the last cell of the 8 x 8 square.
    Editor().ChangeBlockState(7, 7);
    Editor().AddQuest(2, 10);
    // No file exists for Alpha_2, so the save goes through without an overwrite question to
    // answer.
    Press("saveButton");

    const auto saved = ReadLevel("Alpha", 2);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 8);
    EXPECT_EQ(saved->height, 8);
    EXPECT_EQ(saved->mapData.size(), 100u);
    EXPECT_EQ(saved->mapData[0].size(), 100u);
    EXPECT_EQ(saved->mapData[7][7], 9);
    EXPECT_TRUE(saved->isHardMode);
    EXPECT_FLOAT_EQ(saved->difficulty, 0.35f);
    EXPECT_EQ(saved->maxHiddenCount, 4);
    EXPECT_EQ(saved->questData, (std::vector<PuzzleGame::QuestData>{{2, 10}}));
    EXPECT_TRUE(Editor().Levels().count("Alpha_2")) << "a save reads every file again";
}

TEST_F(MapToolControllerTest, ARefusedOverwriteKeepsTheBytesAndAConfirmedOneWaitsForTheNextLoad) {
    OpenOnPacks();
    const auto file = PuzzleGame::MapFiles::PackFilePath(Assets(), "Alpha");
    const std::string before = Bytes(file);
    Key("8");
    Paint(2, 2);
    Key("S", true);
    ASSERT_EQ(ToastTitle(), "File already exists");
    EXPECT_EQ(OpenToast()->descriptionText->GetText(), "Do you want to overwrite the file?");
    Refuse();
    EXPECT_EQ(Bytes(file), before);
    // Packs() holds the records as last read from disk, so neither the painted 8 nor the refused
    // save shows in it.
    EXPECT_EQ(Editor().Packs().at("Alpha").mapData[2][2], 3);
    EXPECT_TRUE(Editor().IsDirty());

    Key("S", true);
    Confirm();
    EXPECT_NE(Bytes(file), before);
    EXPECT_EQ(ReadPack("Alpha")->mapData[2][2], 8);
    // The confirmed overwrite is on disk, yet the records in memory are still the old read. The
    // load button below is what brings the two together.
    EXPECT_EQ(Editor().Packs().at("Alpha").mapData[2][2], 3) << "until the next load";
    Press("FileTab");
    Press("loadButton");
    EXPECT_EQ(Editor().Packs().at("Alpha").mapData[2][2], 8);
}

TEST_F(MapToolControllerTest, TheScoreQuestIsOptionThirteenAndAWrongQuantityIsIgnored) {
    LevelData level;
    level.name = "Alpha";
    level.width = level.height = 8;
    level.mapData.assign(8, std::vector<int>(8, 0));
    // Target 999 is the score quest, here asking for 500. It stands outside the run of ordinary
    // targets, so the dropdown needs its own option, 13, for it.
    level.questData = {{999, 500}, {4, 12}};
    WriteLevel(level);
    OpenOnPacks();
    Editor().ModifyMapToolMode();
    Press("QuestTab");
    auto* firstDropdown =
        Editor().tapMenuControl->Find("Quest")->contentPanel->Find("Rows/questRow_0/typeDropdown");
    ASSERT_NE(firstDropdown, nullptr);
    EXPECT_EQ(firstDropdown->GetComponent<Engine::UI::Dropdown>()->Value(), 13);
    EXPECT_EQ(firstDropdown->GetComponent<Engine::UI::Dropdown>()->Options().at(13), "Score");

    Press("addQuestButton");
    ASSERT_EQ(Editor().Quests().size(), 3u);
    auto* row = Editor().tapMenuControl->Find("Quest")->contentPanel->Find("Rows/questRow_2");
    ASSERT_NE(row, nullptr);
    // The mapping has to work the other way too: choosing option 13 must store 999, not 13.
    row->Find("typeDropdown")->GetComponent<Engine::UI::Dropdown>()->SetValue(13);
    EXPECT_EQ(Editor().Quests()[2].targetIndex, 999);
    auto* quantity = row->Find("quantityInput")->GetComponent<Engine::UI::InputField>();
    quantity->OnEndEdit().Invoke("40");
    // Text that is no number leaves the stored count at 40, and the field is put back to show that
    // count.
    quantity->OnEndEdit().Invoke("forty");
    EXPECT_EQ(Editor().Quests()[2].requireCount, 40);
    EXPECT_EQ(quantity->GetText(), "40");

    // Removing the first row moves the others up in order, so the score quest added as row 2
    // becomes the second of two.
    Press("Rows/questRow_0/removeQuestButton");
    EXPECT_EQ(Editor().Quests(), (std::vector<PuzzleGame::QuestData>{{4, 12}, {999, 40}}));
}

TEST_F(MapToolControllerTest, ThePackNameWrapsFromTheLastKeyToTheFirst) {
    OpenOnPacks();
    const std::vector<std::string>& keys = Editor().config.PackNames();
    // With a single key the first and the last would be the same, and wrapping could not be told
    // from standing still.
    ASSERT_GE(keys.size(), 2u);
    while (Editor().PackName() != keys.back())
        Press("packNameControl/nextButton");
    Press("packNameControl/nextButton");
    EXPECT_EQ(Editor().PackName(), keys.front());
    Press("packNameControl/previousButton");
    EXPECT_EQ(Editor().PackName(), keys.back());
    EXPECT_EQ(Editor().packNameControl->valueText->GetText(), keys.back());
}

TEST_F(MapToolControllerTest, AFileWrittenWithAnotherKeyIsAnErrorOnScreenAndInTheLog) {
    // OpenOnPacks creates only the pack folder, and an output stream does not create missing
    // folders.
    std::filesystem::create_directories(PuzzleGame::MapFiles::LevelFolder(Assets()));
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the editor opens.
    std::ofstream(PuzzleGame::MapFiles::LevelFilePath(Assets(), "Alpha_0"), std::ios::binary)
        << std::string(32, '\x5a');
    OpenOnPacks();
    EXPECT_TRUE(log.Contains("System: Load Fail: Alpha_0.bin"));
    // The two packs are Alpha and Beta; the unreadable level is left out of the level count and
    // reported separately.
    EXPECT_TRUE(log.Contains("System: Read 2 packs and 0 levels below"));
    EXPECT_TRUE(log.Contains("1 unreadable"));
    // The message naming the file may have closed already or still be up, so the closed popups are
    // searched first and the newest open one after them.
    bool shown = false;
    for (const auto& open : PopupController::Instance()->ClosedAllPopups()) {
        const auto* toast = dynamic_cast<PuzzleGame::MapTool::ToastMessagePopup*>(open.popup);
        shown = shown || (toast && toast->descriptionText->GetText().find("Alpha_0.bin") !=
                                       std::string::npos);
    }
    EXPECT_TRUE(shown || (OpenToast() && OpenToast()->descriptionText->GetText().find(
                                             "Alpha_0.bin") != std::string::npos));
    EXPECT_TRUE(Editor().Packs().count("Alpha")) << "the other files are read";
    EXPECT_FALSE(Editor().Levels().count("Alpha_0"));
}

}  // namespace
}  // namespace EditorTesting
