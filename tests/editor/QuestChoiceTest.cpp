// Every quest kind and colour can be chosen with the mouse on every quest row, whatever the
// window's height: the list opens where it fits and scrolls to the rest.
#include <gtest/gtest.h>

#include "editor/MapToolFixture.h"
#include "editor/MapToolTabs.h"
#include "editor/QuestElement.h"
#include "editor/TapMenuElement.h"
#include "platform/Object.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace EditorTesting {
namespace {

using Engine::UI::Dropdown;

// Each test acts through the fixture's clicks, wheel turns and key presses, then reads the result
// from Editor().Quests(), so the whole way from the input to the quest's data is covered.
class QuestChoiceTest : public MapToolTest {
protected:
    // Level 0 of pack Alpha with `count` quests, its quest tab open.
    void OpenQuests(int count) {
        // The grid is filled to agree with the size: eight rows of eight zeros.
        LevelData level;
        level.name = "Alpha";
        level.width = level.height = 8;
        level.mapData.assign(8, std::vector<int>(8, 0));
        level.questData.assign(static_cast<std::size_t>(count), {0, 5});
        // The level has to be written before the editor opens and the tabs are pressed, or the
        // quest tab would not have these quests to show.
        WriteLevel(level);
        OpenOnPacks();
        Press("FileTab");
        Press("modeButton");
        Press("QuestTab");
        Frames(kPopupFrames);
    }

    // Finds the row by its name on each call, so rows added since the last call are found too. The
    // result is null when the row has no such object or the object has no Dropdown.
    Dropdown* RowDropdown(int row) const {
        Engine::Object* object = Editor().tapMenuControl->Find("Quest")->contentPanel->Find(
            "Rows/questRow_" + std::to_string(row) + "/typeDropdown");
        return object ? object->GetComponent<Dropdown>() : nullptr;
    }

    // The open list lies wholly on the screen.
    static void ExpectOnScreen(const Dropdown& dropdown) {
        // Both rectangles are canvas bounds, so their edges can be compared directly. Only the top
        // and bottom edges are checked.
        const Engine::Rect list = Engine::UI::LayoutOf(*dropdown.ListObject()).CanvasBounds();
        const Engine::Rect screen =
            Engine::UI::CanvasLayout(Engine::UI::Screen::Viewport()).CanvasBounds();
        EXPECT_GE(list.y, screen.y);
        EXPECT_LE(list.y + list.height, screen.y + screen.height);
    }
};

TEST_F(QuestChoiceTest, EveryOptionOfTheLowestRowIsReachedByTheWheelAndChosenByAClick) {
    OpenQuests(3);
    Dropdown* dropdown = RowDropdown(2);
    ASSERT_NE(dropdown, nullptr);
    const int options = static_cast<int>(dropdown->Options().size());
    // The expected target below takes the last option to be Score, so the order is checked first.
    ASSERT_EQ(dropdown->Options().back(), "Score");
    for (int option = 0; option < options; ++option) {
        SCOPED_TRACE(dropdown->Options()[static_cast<std::size_t>(option)]);
        Click(*dropdown->GetObject());
        ASSERT_TRUE(dropdown->IsExpanded());
        ExpectOnScreen(*dropdown);
        // The bound ends the loop even if the list does not scroll; the assertion after it then
        // fails instead of the test hanging.
        for (int turns = 0; turns < options; ++turns) {
            if (dropdown->ListItems()[static_cast<std::size_t>(option)]->ActiveSelf())
                break;
            // An option above the first one shown needs a positive turn, one below the view a
            // negative turn. With FirstShown() at 2, option 0 gives 1.0f and option 6 gives -1.0f.
            Wheel(*dropdown->ListObject(), option < dropdown->FirstShown() ? 1.0f : -1.0f);
        }
        Engine::Object* item = dropdown->ListItems()[static_cast<std::size_t>(option)];
        ASSERT_TRUE(item->ActiveSelf());
        Click(*item);
        EXPECT_FALSE(dropdown->IsExpanded());
        // A colour is stored as its own position, but Score is stored as 999. If there were 6
        // options, option 4 would give 4 and option 5 would give 999.
        const int target = option == options - 1 ? 999 : option;
        EXPECT_EQ(Editor().Quests()[2].targetIndex, target);
    }
}

TEST_F(QuestChoiceTest, TheKeysMoveThroughTheListAndEachColourShowsItsImage) {
    OpenQuests(1);
    Dropdown* dropdown = RowDropdown(0);
    ASSERT_NE(dropdown, nullptr);
    Click(*dropdown->GetObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    ExpectOnScreen(*dropdown);
    const auto items = dropdown->ListItems();
    EXPECT_NE(items[0]->Find("Image"), nullptr) << "a colour has its brick's image";
    EXPECT_EQ(items.back()->Find("Image"), nullptr) << "Score has none";

    Key("End");  // not a list key: nothing happens
    // One press fewer than there are items leads from the first item to the last: 4 items take 3
    // presses.
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        Key("Down");
    EXPECT_TRUE(items.back()->ActiveSelf()) << "the highlight scrolls into view";
    Key("Return");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Editor().Quests()[0].targetIndex, 999);

    Click(*dropdown->GetObject());
    // Moves the highlight off Score first, so that Escape has another option to discard.
    Key("Up");
    Key("Escape");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Editor().Quests()[0].targetIndex, 999) << "Escape chooses nothing";
}

TEST_F(QuestChoiceTest, MoreQuestsThanFitScrollAndANewOneComesIntoView) {
    OpenQuests(2);
    auto* tab =
        static_cast<PuzzleGame::MapTool::QuestTapMenu*>(Editor().tapMenuControl->Find("Quest"));
    for (int i = 0; i < 3; ++i)
        Press("addQuestButton");
    ASSERT_EQ(Editor().Quests().size(), 5u);
    // Three rows fit, so with 2 + 3 = 5 quests the last view starts at row 5 - 3 = 2 and shows
    // rows 2 to 4.
    EXPECT_EQ(tab->FirstRowInView(), 2);
    EXPECT_NE(RowDropdown(4), nullptr);
    EXPECT_FALSE(tab->rows[0]->GetObject()->ActiveSelf());
    EXPECT_TRUE(tab->rows[4]->GetObject()->ActiveSelf());

    // Five turns are more than the two rows left above, so this also checks the stop at 0.
    Wheel(*RowDropdown(3)->GetObject(), 5);
    EXPECT_EQ(tab->FirstRowInView(), 0) << "the wheel stops at the first row";
    EXPECT_TRUE(tab->rows[0]->GetObject()->ActiveSelf());
    EXPECT_FALSE(tab->rows[3]->GetObject()->ActiveSelf());
}

}  // namespace
}  // namespace EditorTesting
