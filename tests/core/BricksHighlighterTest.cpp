/*
 * Checks how a highlighter moves from one set of bricks to the next and undoes its own changes. It
 * keeps two separate lists: cells whose highlight child is shown, and numbered bricks whose colour
 * is replaced and remembered. SetHighlight compares the new set with the current one, so bricks in
 * both are left alone. The fixture holds three bricks of either kind, and the static type passed
 * in decides which behaviour is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/BricksHighlighter.h"
#include "core/CoreScene.h"
#include "core/bricks/ColorHighlightAvailableBrick.h"

namespace PuzzleGame::Gameplay {
namespace {

class BricksHighlighterTest : public Testing::CoreScene {
protected:
    BricksHighlighterTest() {
        const Engine::Template cellTemplate{
            "Cell", [](Engine::Object& cell) {
                auto* brick = cell.AddComponent<ColorHighlightAvailableBrick>();
                brick->highlight = cell.GetWorld().CreateObject("Highlight", &cell);
            }};
        for (int i = 0; i < 3; ++i) {
            cells_.push_back(
                world_.Instantiate(cellTemplate)->GetComponent<ColorHighlightAvailableBrick>());
            numbered_.push_back(MakeBrick());
            // Own colours 0, 1 and 2 differ from one another and from the highlight colours used
            // below, so a restored colour can be told from a leftover one.
            numbered_.back()->SetColorIndex(i);
        }
        world_.RunFrame();
    }

    // Returning plain Brick pointers selects the overload that shows highlights; Numbered selects
    // the one that recolours.
    std::vector<Brick*> Cells(std::initializer_list<int> indexes) {
        std::vector<Brick*> out;
        for (int i : indexes)
            out.push_back(cells_[i]);
        return out;
    }
    std::vector<NumberedBrick*> Numbered(std::initializer_list<int> indexes) {
        std::vector<NumberedBrick*> out;
        for (int i : indexes)
            out.push_back(numbered_[i]);
        return out;
    }
    bool Shown(int cell) const { return cells_[cell]->highlight->ActiveSelf(); }

    BricksHighlighter highlighter_;
    std::vector<ColorHighlightAvailableBrick*> cells_;
    std::vector<NumberedBrick*> numbered_;
};

TEST_F(BricksHighlighterTest, EachStepChangesOnlyWhatDiffers) {
    highlighter_.SetHighlight(Cells({0, 1}));
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));

    // Cell 0 leaves, cell 1 stays and cell 2 joins, which covers the three cases of the comparison
    // in one call.
    highlighter_.SetHighlight(Cells({1, 2}));
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(highlighter_.HighlightedBricks(), Cells({1, 2}));

    highlighter_.UnhighlightBricks();
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(highlighter_.HighlightedBricks().empty());
}

TEST_F(BricksHighlighterTest, BricksThatStayHighlightedKeepTheirFirstColour) {
    highlighter_.SetHighlight(Cells({0, 1}), 5);
    // Colour 8 reaches only the newcomer. Bricks already in the list are skipped, so a new colour
    // alone does not repaint them.
    highlighter_.SetHighlight(Cells({0, 1, 2}), 8);
    EXPECT_EQ(cells_[0]->ColorIndex(), 5);
    EXPECT_EQ(cells_[1]->ColorIndex(), 5);
    EXPECT_EQ(cells_[2]->ColorIndex(), 8);
    EXPECT_TRUE(Shown(2));
}

TEST_F(BricksHighlighterTest, RecolouredBricksGetTheirOwnColourBackWhenLeftOut) {
    highlighter_.SetHighlight(Numbered({0, 1}), 9);
    EXPECT_EQ(numbered_[0]->ColorIndex(), 9);
    EXPECT_EQ(numbered_[1]->ColorIndex(), 9);

    // Brick 1 is in both sets and already shows 9. Remembering its colour again here would store 9
    // and lose its own colour 1, which the final restore expects.
    highlighter_.SetHighlight(Numbered({1, 2}), 9);
    EXPECT_EQ(numbered_[0]->ColorIndex(), 0);
    EXPECT_EQ(numbered_[1]->ColorIndex(), 9);
    EXPECT_EQ(numbered_[2]->ColorIndex(), 9);

    highlighter_.UnhighlightNumberedBricks();
    EXPECT_EQ(numbered_[1]->ColorIndex(), 1);
    EXPECT_EQ(numbered_[2]->ColorIndex(), 2);
    EXPECT_TRUE(highlighter_.HighlightedNumberedBricks().empty());
}

TEST_F(BricksHighlighterTest, RestoringABrickThatWasNeverRecolouredChangesNothing) {
    // The colour is set on the brick itself, so the highlighter has no memory of it and must leave
    // 6 in place.
    numbered_[2]->SetColorIndex(6);
    highlighter_.Unhighlight(numbered_[2]);
    EXPECT_EQ(numbered_[2]->ColorIndex(), 6);

    highlighter_.Highlight(numbered_[0], 3);
    highlighter_.Unhighlight(numbered_[0]);
    EXPECT_EQ(numbered_[0]->ColorIndex(), 0);
    highlighter_.Unhighlight(numbered_[0]);  // a second restore has nothing left to restore
    EXPECT_EQ(numbered_[0]->ColorIndex(), 0);
}

TEST_F(BricksHighlighterTest, RecolouringTwiceRemembersTheColourBeforeTheSecond) {
    highlighter_.Highlight(numbered_[1], 4);
    // Unlike SetHighlight, a direct second Highlight does not keep the first memory: the brick
    // goes 1, 4, 7 and returns to 4, not to 1.
    highlighter_.Highlight(numbered_[1], 7);  // replaces the memory with 4
    highlighter_.Unhighlight(numbered_[1]);
    EXPECT_EQ(numbered_[1]->ColorIndex(), 4);
}

TEST_F(BricksHighlighterTest, SingleHighlightsAreListedOnce) {
    highlighter_.Highlight(cells_[0], 2);
    highlighter_.Highlight(cells_[0], 6);  // already listed: keeps its colour
    // The cast picks the overload without a colour, which still adds the cell to the same list.
    highlighter_.Highlight(static_cast<Brick*>(cells_[1]));
    EXPECT_EQ(highlighter_.HighlightedBricks(), Cells({0, 1}));
    EXPECT_EQ(cells_[0]->ColorIndex(), 2);
    highlighter_.Unhighlight(static_cast<Brick*>(cells_[0]));
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(highlighter_.HighlightedBricks(), Cells({1}));
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
