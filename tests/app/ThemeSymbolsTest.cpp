// With the colour-blind theme on, a colour shows its symbol wherever the game shows the colour:
// on the tray's bricks (and so under the finger and on the board, where the same bricks go), on
// the drop preview's cells, and in the quest icons of the goal displays, the mission, the flying
// icons and the results; with the default theme back, the symbols go.
#include <gtest/gtest.h>

#include <string>

#include "InGameProgram.h"
#include "core/bricks/ColorHighlightAvailableBrick.h"
#include "core/bricks/NumberedBrick.h"
#include "core/figures/FigureController.h"
#include "core/theme/ClearColoursTheme.h"
#include "core/theme/DefaultTheme.h"
#include "core/theme/ThemeController.h"
#include "persistence/ThemeChoice.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "screens/goals/QuestIcon.h"

namespace {

using PuzzleGame::Gameplay::ColorType;
using PuzzleGame::Gameplay::NumberedBrick;
using PuzzleGame::Gameplay::ThemePreset;

// The art is looked up by name in the shared library, so a sprite that the theme names but nobody
// has drawn is caught here, though comparing names alone would pass it.
bool IsDrawn(const std::string& sprite) {
    return Engine::Art::SpriteLibrary::Shared().Has(sprite);
}

class ThemeSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            program.Open(540, 960, AppTesting::InGameProgram::Start::AfterTheTutorial, error))
            << error;
    }
    // Runs while `program` still exists, since gtest destroys the fixture after TearDown. The
    // controller is reached through a shared instance, so a theme left set could carry over into
    // the next test.
    void TearDown() override {
        PuzzleGame::Gameplay::ThemeController::Instance()->SetCurrentTheme(nullptr);
    }

    // Calls `check` on the bricks of each tray slot. An ASSERT inside `check` leaves only that
    // call, so the remaining bricks are still looked at; a brick that is not a NumberedBrick ends
    // the whole walk. The final count keeps an empty tray from passing with nothing checked.
    template <class Check>
    void ForEachTrayBrick(Check&& check) {
        int count = 0;
        for (const auto* slot : program.game->figureControllers) {
            for (auto* brick : slot->bricks) {
                auto* numbered = dynamic_cast<NumberedBrick*>(brick);
                ASSERT_NE(numbered, nullptr);
                check(*numbered);
                ++count;
            }
        }
        EXPECT_GT(count, 0) << "the tray holds no figure";
    }

    // Recolours and highlights the same background cell on every call, so a reference from an
    // earlier call shows the latest colour. Check one colour before asking for the next.
    PuzzleGame::Gameplay::ColorHighlightAvailableBrick& PreviewCell(int colour) {
        auto* cell = program.game->BackgroundBricks().at(2).at(5);
        cell->SetColorIndex(colour);
        cell->Highlight(true);
        return *cell;
    }

    AppTesting::InGameProgram program;
};

TEST_F(ThemeSymbolsTest, EveryPlaceOfAColourShowsItsSymbolInTheColourBlindTheme) {
    ASSERT_TRUE(PuzzleGame::ThemeChoice::Apply("Clear colours"));
    const ThemePreset& theme = *PuzzleGame::Gameplay::ClearColoursTheme();
    ForEachTrayBrick([&](NumberedBrick& brick) {
        ASSERT_NE(brick.labelImage, nullptr);
        EXPECT_TRUE(brick.labelImage->Enabled());
        EXPECT_TRUE(brick.labelImage->GetObject()->ActiveInHierarchy());
        const std::string symbol = theme.GetSprite(brick.ColorIndex())->name;
        EXPECT_EQ(brick.labelImage->Sprite(), symbol);
        EXPECT_TRUE(IsDrawn(symbol)) << symbol;
        EXPECT_EQ(brick.labelImage->GetColor(),
                  theme.GetColor(ColorType::BrickLabel, brick.ColorIndex()));
    });
    // The theme's count of brick sprites bounds the loop, and the same index then asks for the
    // symbol, the quest icon and the colour sprite, so each colour must have all three.
    for (int colour = 0; colour < theme.GetColorCount(ColorType::BrickSprite); ++colour) {
        SCOPED_TRACE(colour);
        const auto& cell = PreviewCell(colour);
        ASSERT_NE(cell.labelImage, nullptr);
        EXPECT_TRUE(cell.labelImage->Enabled());
        EXPECT_TRUE(cell.labelImage->GetObject()->ActiveInHierarchy());
        EXPECT_EQ(cell.labelImage->Sprite(), theme.GetSprite(colour)->name);

        // QuestIconSprite is given only the colour, so a match shows that it follows the theme
        // applied above.
        const std::string icon = QuestIconSprite(colour);
        EXPECT_EQ(icon, theme.GetIconSprite(colour)->name);
        EXPECT_TRUE(IsDrawn(icon)) << icon;
        EXPECT_TRUE(IsDrawn(theme.GetColorSprite(colour)->name));
    }
}

TEST_F(ThemeSymbolsTest, TheDefaultThemeShowsNoSymbols) {
    // The symbols are switched on first, so the test covers turning them off again and not merely
    // a tray that never had them.
    ASSERT_TRUE(PuzzleGame::ThemeChoice::Apply("Clear colours"));
    ASSERT_TRUE(PuzzleGame::ThemeChoice::Apply("Default"));
    ForEachTrayBrick([&](NumberedBrick& brick) {
        ASSERT_NE(brick.labelImage, nullptr);
        EXPECT_FALSE(brick.labelImage->Enabled());
    });
    EXPECT_FALSE(PreviewCell(3).labelImage->Enabled());
    EXPECT_EQ(QuestIconSprite(3), PuzzleGame::Gameplay::DefaultTheme()->GetIconSprite(3)->name);
}

}  // namespace
