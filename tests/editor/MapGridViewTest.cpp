// The editor draws a pack picture of up to 100 x 100 cells as one grid view. What it shows must
// be, byte for byte, what the board's cell objects show laid out in the same place (one object
// a cell: a faint square, the empty cell over it and the brick over that), before and after a
// stroke changes cells, at a phone's two common sizes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "adventure/ToolBlock.h"
#include "core/bricks/Brick.h"
#include "core/theme/ThemeArt.h"
#include "editor/MapGridView.h"
#include "framework/CanvasUtils.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"

namespace {

using PuzzleGame::MapGrid;
using PuzzleGame::ToolBlock;
using PuzzleGame::MapTool::MapGridView;

constexpr Engine::Vec2 kBoard{1000, 1000};
constexpr Engine::Vec2 kBoardCenter{0, 10};

// Holes, empty cells and every brick colour, and values past the theme's last colour.
MapGrid Picture(int width, int height) {
    MapGrid grid(static_cast<std::size_t>(height),
                 std::vector<int>(static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            grid[y][x] = (x * 7 + y * 3) % 16 - 1;
    }
    return grid;
}

struct GridCase {
    const char* name;
    int width;
    int height;
    int screenWidth;
};

void PrintTo(const GridCase& shape, std::ostream* out) {
    *out << shape.width << " x " << shape.height << " cells on a screen " << shape.screenWidth
         << " wide";
}

class MapGridViewTest : public ::testing::TestWithParam<GridCase> {
protected:
    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        PuzzleGame::Gameplay::RegisterThemeArt(PuzzleGame::Gameplay::Brick::CurrentTheme(),
                                               Engine::Art::SpriteLibrary::Shared());
        const GridCase& shape = GetParam();
        std::string error;
        screen_ = Engine::Sdl::OffscreenScreen::Create(
            shape.screenWidth, shape.screenWidth * 16 / 9,
            Quillo::Util::CanvasUtils::ReferenceCanvasScaler(), error);
        ASSERT_TRUE(screen_) << error;
        screen_->Attach(world_);
        Engine::Object* canvas = world_.CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        side_ = std::min(kBoard.x / static_cast<float>(shape.width),
                         kBoard.y / static_cast<float>(shape.height));
        view_ = UiParts::AddChild(*canvas, "blockContainer", kBoard, kBoardCenter)
                    .AddComponent<MapGridView>();
        UiParts::Bind(*view_, UiPalette::kArt);
        view_->SetShape(shape.width, shape.height, side_);
        cells_ = &UiParts::AddChild(*canvas, "cells", kBoard, kBoardCenter);
        for (int i = 0; i < shape.width * shape.height; ++i) {
            Engine::Object* cell =
                world_.Instantiate(PuzzleGame::MakeToolBlockTemplate(100), cells_);
            cell->AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0.06f});
            const int x = i % shape.width, y = i / shape.width;
            cell->Rect().sizeDelta = {side_, side_};
            cell->Rect().anchoredPosition = {
                (static_cast<float>(x) + 0.5f - static_cast<float>(shape.width) / 2.0f) * side_,
                (static_cast<float>(y) + 0.5f - static_cast<float>(shape.height) / 2.0f) * side_};
            blocks_.push_back(cell->GetComponent<ToolBlock>());
        }
    }
    void TearDown() override {
        if (screen_)
            screen_->Detach();
        Engine::Debug::SetEchoToStderr(echo_);
    }

    void Show(const MapGrid& grid) {
        view_->SetCells(grid);
        const int width = GetParam().width;
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            const int value = grid[i / width][i % width];
            blocks_[i]->SwitchEmptyBlock(value != MapGridView::kHole);
            blocks_[i]->SwitchColorBlock(
                value != MapGridView::kHole && value != MapGridView::kEmpty, value);
        }
    }

    // The frame with only the grid view shown, then with only the cell objects.
    std::pair<Engine::Art::Bitmap, Engine::Art::Bitmap> Shots() {
        cells_->SetActive(false);
        view_->GetObject()->SetActive(true);
        world_.RunFrame();
        Engine::Art::Bitmap view = screen_->Capture();
        view_->GetObject()->SetActive(false);
        cells_->SetActive(true);
        world_.RunFrame();
        return {std::move(view), screen_->Capture()};
    }

    Engine::World world_;
    std::unique_ptr<Engine::Sdl::OffscreenScreen> screen_;
    MapGridView* view_ = nullptr;
    Engine::Object* cells_ = nullptr;
    std::vector<ToolBlock*> blocks_;
    float side_ = 0;
    bool echo_ = true;
};

TEST_P(MapGridViewTest, ShowsWhatACellObjectPerCellShowsBeforeAndAfterAStroke) {
    MapGrid grid = Picture(GetParam().width, GetParam().height);
    Show(grid);
    auto [view, cells] = Shots();
    ASSERT_TRUE(view.pixels == cells.pixels) << "the picture as loaded";
    // A stroke across the bottom row: the view, drawn unchanged twice since, must show it.
    for (int x = 0; x < GetParam().width; ++x)
        grid[0][x] = x % 2 ? MapGridView::kHole : 5;
    Show(grid);
    auto [stroked, strokedCells] = Shots();
    ASSERT_FALSE(stroked.pixels == view.pixels) << "the stroke shows";
    EXPECT_TRUE(stroked.pixels == strokedCells.pixels) << "the picture after the stroke";
}

INSTANTIATE_TEST_SUITE_P(PackPictures, MapGridViewTest,
                         ::testing::Values(GridCase{"Largest540", 100, 100, 540},
                                           GridCase{"Largest1080", 100, 100, 1080},
                                           GridCase{"Wide540", 9, 4, 540},
                                           GridCase{"Tall1080", 5, 8, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
