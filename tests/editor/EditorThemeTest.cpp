// The editor's brushes show a colour as the current theme's icon of it: in the colour-blind
// theme with the colour's symbol, as the quests a level asks for show it.
#include "editor/EditorTheme.h"

#include <gtest/gtest.h>

#include "core/theme/ClearColoursTheme.h"
#include "core/theme/DefaultTheme.h"
#include "core/theme/ThemeController.h"
#include "platform/World.h"

namespace {

using PuzzleGame::Gameplay::ThemeController;

TEST(EditorTheme, BrushesFollowTheThemesIcons) {
    Engine::World world;
    for (const auto& theme :
         {PuzzleGame::Gameplay::DefaultTheme(), PuzzleGame::Gameplay::ClearColoursTheme()}) {
        SCOPED_TRACE(theme->name);
        ThemeController::Instance()->SetCurrentTheme(theme);
        ASSERT_EQ(PuzzleGame::MapTool::BrickColorCount(), 13);
        for (int brush = 1; brush <= 13; ++brush)
            EXPECT_EQ(PuzzleGame::MapTool::BrushSprite(brush),
                      theme->GetIconSprite(brush - 1)->name);
        EXPECT_EQ(PuzzleGame::MapTool::BrushSprite(0), PuzzleGame::MapTool::kEmptyCellSprite);
        EXPECT_EQ(PuzzleGame::MapTool::BrushSprite(-1), PuzzleGame::MapTool::kHoleSprite);
    }
}

}  // namespace
