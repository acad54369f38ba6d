// The colour-blind theme's symbols must be readable where bricks are smallest: in the tray, in the
// smallest window. The game is drawn as the player sees it and each tray brick measured on the
// picture: its symbol spans at least 40 % of the brick's side and stands out from the brick's
// face with a contrast of at least 3 : 1, for every brick colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "InGameProgram.h"
#include "core/bricks/NumberedBrick.h"
#include "core/figures/FigureController.h"
#include "core/figures/SpawnFigure.h"
#include "core/theme/ClearColoursTheme.h"
#include "core/theme/DefaultTheme.h"
#include "core/theme/ThemeController.h"
#include "framework/CanvasUtils.h"
#include "platform/Object.h"
#include "platform/art/ColourVision.h"
#include "platform/sdl/GameWindow.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace {

using Engine::Color;
using PuzzleGame::Gameplay::ColorType;
using PuzzleGame::Gameplay::NumberedBrick;

constexpr float kLeastSpan = 0.4f;
constexpr int kLineOfFive = 4;  // the raw shape "#####"
constexpr float kLeastContrast = 3.0f;

struct PixelRect {
    int x, y, width, height;
};

PixelRect OnScreen(const Engine::Object& object) {
    const Engine::Rect canvas = Engine::UI::LayoutOf(object).CanvasBounds();
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    const Engine::Vec2 topLeft = viewport.CanvasToScreen({canvas.x, canvas.y + canvas.height});
    const float scale = viewport.scaleFactor * viewport.pixelRatio;
    return {static_cast<int>(std::lround(topLeft.x * viewport.pixelRatio)),
            static_cast<int>(std::lround(topLeft.y * viewport.pixelRatio)),
            static_cast<int>(std::lround(canvas.width * scale)),
            static_cast<int>(std::lround(canvas.height * scale))};
}

Color PixelAt(const Engine::Art::Bitmap& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Color Mean(const std::vector<Color>& pixels) {
    Color sum{0, 0, 0, 1};
    for (const Color& p : pixels) {
        sum.r += p.r;
        sum.g += p.g;
        sum.b += p.b;
    }
    const float n = static_cast<float>(std::max<std::size_t>(pixels.size(), 1));
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

// What the picture shows of one brick's symbol.
struct Measured {
    float span = 0;      // the symbol's width or height, whichever is larger, over the side
    float contrast = 1;  // of the symbol's pixels against the face around it
    int side = 0;        // the brick's side in pixels
};

// The face's colour is sampled on a band just inside the brick's edge, beside its middle, where
// no symbol reaches; a pixel of the inner part belongs to the symbol when it lies nearer the
// label colour than that face colour.
Measured Measure(const Engine::Art::Bitmap& picture, const PixelRect& brick, const Color& label) {
    std::vector<Color> band;
    for (int y = brick.y + brick.height * 4 / 10; y < brick.y + brick.height * 6 / 10; ++y) {
        for (const int x : {brick.x + brick.width * 15 / 100, brick.x + brick.width * 82 / 100})
            band.push_back(PixelAt(picture, x, y));
    }
    const Color face = Mean(band);
    std::vector<Color> symbol, rest;
    int left = brick.width, right = -1, top = brick.height, bottom = -1;
    for (int y = brick.height / 8; y < brick.height * 7 / 8; ++y) {
        for (int x = brick.width / 8; x < brick.width * 7 / 8; ++x) {
            const Color pixel = PixelAt(picture, brick.x + x, brick.y + y);
            if (Distance(pixel, label) >= Distance(pixel, face)) {
                rest.push_back(pixel);
                continue;
            }
            symbol.push_back(pixel);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    Measured measured;
    measured.side = brick.width;
    if (symbol.empty())
        return measured;
    measured.span = static_cast<float>(std::max(right - left + 1, bottom - top + 1)) / brick.width;
    measured.contrast = Engine::Art::ColourVision::Contrast(Mean(symbol), Mean(rest));
    return measured;
}

class SymbolLegibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(program.Open(static_cast<int>(Quillo::Util::CanvasUtils::kSmallestWindow.x),
                                 static_cast<int>(Quillo::Util::CanvasUtils::kSmallestWindow.y),
                                 AppTesting::InGameProgram::Start::AfterTheTutorial, error))
            << error;
        PuzzleGame::Gameplay::ThemeController::Instance()->SetCurrentTheme(theme);
        // The line of five is shrunk further than the rest to fit its slot: the smallest bricks
        // the tray shows.
        auto& slot = *program.game->figureControllers.at(0);
        slot.ClearAllBrick();
        PuzzleGame::Gameplay::SpawnFigure(slot, program.game->brickTemplate, kLineOfFive, 0, 1);
        program.RunFrames(1);
    }
    void TearDown() override {
        PuzzleGame::Gameplay::ThemeController::Instance()->SetCurrentTheme(nullptr);
    }

    std::vector<NumberedBrick*> TrayBricks() const {
        std::vector<NumberedBrick*> bricks;
        for (const auto* slot : program.game->figureControllers) {
            for (auto* brick : slot->bricks)
                bricks.push_back(dynamic_cast<NumberedBrick*>(brick));
        }
        return bricks;
    }

    std::shared_ptr<const PuzzleGame::Gameplay::ThemePreset> theme =
        PuzzleGame::Gameplay::ClearColoursTheme();
    AppTesting::InGameProgram program;
};

TEST_F(SymbolLegibilityTest, EverySymbolIsLargeAndClearOnATrayBrickInTheSmallestWindow) {
    const std::vector<NumberedBrick*> bricks = TrayBricks();
    ASSERT_FALSE(bricks.empty());
    Measured least{1, 21, 0};
    for (int colour = 0; colour < theme->GetColorCount(ColorType::BrickSprite); ++colour) {
        for (NumberedBrick* brick : bricks) {
            ASSERT_NE(brick, nullptr);
            brick->SetColorIndex(colour);
        }
        program.RunFrames(1);
        program.Screen().DrawNow(program.World());
        const Engine::Art::Bitmap picture = program.Screen().Capture();
        const Color label = theme->GetColor(ColorType::BrickLabel, colour);
        for (const NumberedBrick* brick : bricks) {
            const Measured measured = Measure(picture, OnScreen(*brick->GetObject()), label);
            least = {std::min(least.span, measured.span),
                     std::min(least.contrast, measured.contrast),
                     least.side == 0 ? measured.side : std::min(least.side, measured.side)};
            EXPECT_GE(measured.span, kLeastSpan)
                << "colour " << colour << " on a brick of " << measured.side << " pixels";
            EXPECT_GE(measured.contrast, kLeastContrast)
                << "colour " << colour << " on a brick of " << measured.side << " pixels";
        }
    }
    std::cout << "[ tray bricks of " << least.side << " pixels ] least symbol span " << least.span
              << ", least contrast " << least.contrast << '\n';
}

TEST_F(SymbolLegibilityTest, TheMeasureFindsNoSymbolOnTheDefaultThemesPlainBricks) {
    const auto plain = PuzzleGame::Gameplay::DefaultTheme();
    PuzzleGame::Gameplay::ThemeController::Instance()->SetCurrentTheme(plain);
    program.RunFrames(1);
    program.Screen().DrawNow(program.World());
    const Engine::Art::Bitmap picture = program.Screen().Capture();
    for (const NumberedBrick* brick : TrayBricks()) {
        const Color label = plain->GetColor(ColorType::BrickLabel, brick->ColorIndex());
        EXPECT_LT(Measure(picture, OnScreen(*brick->GetObject()), label).span, kLeastSpan);
    }
}

}  // namespace
