// The in-game screen's layout through the real program at a phone's size, a tall screen's and a
// landscape window's: worked out from the laid-out rectangles of what is drawn, frame by frame
// where things move. Nothing of the combo plate may cover a board cell or the top bar, toasts
// may not reach the top bar, and nothing may leave the screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "InGameProgram.h"
#include "app/driver/GameView.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/state/GameStateViredOdeza.h"
#include "core/FiguresViredOdeza.h"
#include "core/figures/SpawnFigure.h"
#include "framework/CanvasUtils.h"
#include "persistence/CommonText.h"
#include "persistence/GameMode.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "playkit/effects/ScoreToast.h"

namespace {

using AppTesting::ClassicGame;
using Engine::Rect;

// One window size, in pixels, at which the whole suite is run; the name ends up in the test's
// name.
struct ScreenSize {
    int width;
    int height;
    const char* name;
};

// The first entry is taken from the program's own constant, so the tests follow if the smallest
// allowed window changes.
constexpr ScreenSize kSizes[] = {
    {static_cast<int>(Quillo::Util::CanvasUtils::kSmallestWindow.x),
     static_cast<int>(Quillo::Util::CanvasUtils::kSmallestWindow.y), "SmallestWindow"},
    {540, 960, "Phone"},
    {1080, 1920, "TallPhone"},
    {1600, 900, "Landscape"},
};

bool Overlap(const Rect& a, const Rect& b) {
    // Touching edges do not cover anything.
    constexpr float kSlack = 0.5f;
    // Two rectangles overlap when they share more than half a unit on both axes. With a from 0 to
    // 10, a neighbour starting at 10 does not count (10.5 < 10 is false), but one starting at 9
    // does (9.5 < 10), provided they also meet on the other axis.
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    // Here the slack widens the outer rectangle by half a unit on each side, to allow for
    // rounding: against a left edge of 0, an inner x of -0.4 still passes and -0.6 does not.
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string Describe(const Rect& r) {
    std::ostringstream text;
    text << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return text.str();
}

// Where everything drawn under `root` lies, in canvas units: one rectangle per active graphic.
struct Drawn {
    std::string name;
    Rect bounds;
};
// The result is a snapshot of the rectangles at the time of the call, so a check on something that
// moves has to call this again on each frame. Graphics that are disabled, or that sit under an
// inactive object, are left out because they are not drawn.
std::vector<Drawn> DrawnUnder(const Engine::Object& root) {
    std::vector<Engine::UI::Graphic*> graphics;
    root.GetComponentsInChildren(graphics);
    std::vector<Drawn> drawn;
    for (const Engine::UI::Graphic* graphic : graphics) {
        if (graphic->IsActiveAndEnabled())
            drawn.push_back({graphic->GetObject()->Name(),
                             Engine::UI::LayoutOf(*graphic->GetObject()).CanvasBounds()});
    }
    return drawn;
}

// Each test opens the real program at the size given by GetParam, with the tutorial already behind
// it. The raw pointers game and hud lead into what program_ holds, so they are of use only as long
// as it lives.
class InGameLayoutTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        std::string error;
        // Asked for before Open, so that the scene has the cheat switch that one of the tests
        // looks up.
        program_.PlaceCheatPanel();
        ASSERT_TRUE(program_.Open(GetParam().width, GetParam().height,
                                  AppTesting::InGameProgram::Start::AfterTheTutorial, error))
            << error;
        game = program_.game;
        hud = FindInScene("Play Top HUD");
        ASSERT_NE(hud, nullptr);
    }

    Engine::Object* FindInScene(const std::string& name) const {
        return program_.FindInScene(name);
    }
    static Engine::Object* FindBelow(Engine::Object& object, const std::string& name) {
        return AppTesting::InGameProgram::FindBelow(object, name);
    }

    // In canvas units, like CanvasBounds, and not in window pixels, so the two can be compared
    // directly. The origin is the bottom-left corner and y grows upwards.
    static Rect ScreenRect() {
        const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
        return {0, 0, viewport.CanvasWidth(), viewport.CanvasHeight()};
    }
    Rect TopBar() const { return Engine::UI::LayoutOf(*hud).CanvasBounds(); }
    // One rectangle for each background cell of the board, filled or not, since a free cell must
    // not be covered either.
    std::vector<Rect> Cells() const {
        std::vector<Rect> cells;
        for (const auto& column : game->BackgroundBricks()) {
            for (const auto* cell : column)
                cells.push_back(Engine::UI::LayoutOf(*cell->GetObject()).CanvasBounds());
        }
        return cells;
    }

    // Every drawn part of every toast playing now: on the screen, off the top bar.
    void ExpectToastsPlaced(const std::string& when) const {
        const Engine::Object& toasts = *game->scoreToastParentTransform;
        for (std::size_t i = 0; i < toasts.ChildCount(); ++i) {
            const Engine::Object* toast = toasts.Child(i);
            // An inactive toast is not on show, so it does not matter where it lies.
            if (!toast->ActiveInHierarchy())
                continue;
            for (const Drawn& part : DrawnUnder(*toast)) {
                EXPECT_TRUE(Inside(part.bounds, ScreenRect()))
                    << when << ": " << part.name << " at " << Describe(part.bounds)
                    << " leaves the screen";
                EXPECT_FALSE(Overlap(part.bounds, TopBar()))
                    << when << ": " << part.name << " at " << Describe(part.bounds)
                    << " covers the top bar";
            }
        }
    }

    // Shows a combo toast for a drop at `where` (canvas units) and checks it over its animation.
    void PlayToastAt(Engine::Vec2 where, int combo, int score, const std::string& name) {
        // The drop position is set first because the toast takes its place from it.
        game->SetDropPosition(where);
        game->ShowScoreToastAt(combo, score);
        // The check comes before the step, so frame 0, where the toast first appears, is looked at
        // as well. Checking just the end would miss a toast that leaves the screen on its way.
        for (int frame = 0; frame < 90; ++frame) {
            ExpectToastsPlaced(name + ", frame " + std::to_string(frame));
            program_.RunFrames(1);
        }
    }

    // Deals each shape, upright and turned, into all three slots at once (the closest neighbours
    // it can have): every brick is on the screen, off the board, off its neighbours and off
    // what is drawn above the tray.
    void ExpectEveryShapeClearOf(const std::vector<Drawn>& above, const std::string& when) {
        using PuzzleGame::Gameplay::FigureController;
        using PuzzleGame::Gameplay::PuzzleViredOdeza::FiguresViredOdeza;
        for (int shape = 0; shape < FiguresViredOdeza::RawFigureCount; ++shape) {
            for (const float rotation : {0.0f, 90.0f}) {
                const std::string dealt = when + ", shape " + std::to_string(shape) + " turned " +
                                          std::to_string(static_cast<int>(rotation));
                for (FigureController* figure : game->figureControllers) {
                    // Without this the new shape's bricks would join those of the shape dealt
                    // before, and the check would measure both.
                    figure->ClearAllBrick();
                    PuzzleGame::Gameplay::SpawnFigure(*figure, game->brickTemplate, shape, rotation,
                                                      1);
                }
                // The frame gives the layout time to place the new bricks before their rectangles
                // are read.
                RunFrames(1);
                ExpectTrayClear(above, dealt);
            }
        }
    }

    void ExpectTrayClear(const std::vector<Drawn>& above, const std::string& dealt) const {
        // The rectangles of all slots are gathered first, because each brick is compared with
        // those of the slots after its own.
        std::vector<std::vector<Rect>> slots;
        for (const auto* figure : game->figureControllers) {
            slots.emplace_back();
            for (const auto* brick : figure->bricks)
                slots.back().push_back(Engine::UI::LayoutOf(*brick->GetObject()).CanvasBounds());
        }
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            for (const Rect& brick : slots[slot]) {
                const std::string where =
                    dealt + ", slot " + std::to_string(slot + 1) + ", brick at " + Describe(brick);
                EXPECT_TRUE(Inside(brick, ScreenRect())) << where << " leaves the screen";
                for (const Drawn& part : above)
                    EXPECT_FALSE(Overlap(brick, part.bounds)) << where << " is under " << part.name;
                for (const Rect& cell : Cells())
                    EXPECT_FALSE(Overlap(brick, cell)) << where << " covers a board cell";
                // Starting at slot + 1 compares each pair of slots once: with three slots, 1 with
                // 2, 1 with 3 and 2 with 3. The messages count slots from 1, hence the + 1 in
                // them.
                for (std::size_t other = slot + 1; other < slots.size(); ++other) {
                    for (const Rect& neighbour : slots[other])
                        EXPECT_FALSE(Overlap(brick, neighbour))
                            << where << " runs into slot " << other + 1;
                }
            }
        }
    }

    void RunFrames(int count) { program_.RunFrames(count); }

    ClassicGame* game = nullptr;
    Engine::Object* hud = nullptr;
    AppTesting::InGameProgram program_;
};

TEST_P(InGameLayoutTest, TheTopBarFitsTheScreenAndItsPartsStayApart) {
    // Asserted first because the rest builds on it: a part inside the bar is on the screen only if
    // the bar itself is.
    ASSERT_TRUE(Inside(TopBar(), ScreenRect())) << Describe(TopBar());
    std::vector<Drawn> parts;
    for (const char* name : {"Best Score", "Coins", "Settings", "Score Caption", "Score"}) {
        const Engine::Object* part = FindBelow(*hud, name);
        ASSERT_NE(part, nullptr) << name;
        parts.push_back({name, Engine::UI::LayoutOf(*part).CanvasBounds()});
    }
    // The inner loop starts after i, so the five parts make ten pairs, each tested once and none
    // against itself.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].bounds, TopBar()))
            << parts[i].name << " " << Describe(parts[i].bounds);
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].bounds, parts[j].bounds))
                << parts[i].name << " and " << parts[j].name;
    }
    for (const Rect& cell : Cells())
        EXPECT_FALSE(Overlap(cell, TopBar()))
            << "the top bar covers the cell at " << Describe(cell);
}

TEST_P(InGameLayoutTest, TheComboPlateCoversNoCellAndNoPartOfTheTopBar) {
    // The plate shows only during a combo, so one is set and two frames are run before its
    // rectangles are read.
    game->SetCombo(4);
    RunFrames(2);
    const Engine::Object* plate = FindInScene("Combo Counter");
    ASSERT_NE(plate, nullptr);
    const std::vector<Drawn> drawn = DrawnUnder(*plate);
    // This also keeps the loop below from passing on an empty list, which is what a hidden plate
    // would give.
    ASSERT_GE(drawn.size(), 4u)
        << "the plate shows with a combo of 4: word, number, moves left, caption";
    for (const Drawn& part : drawn) {
        EXPECT_TRUE(Inside(part.bounds, ScreenRect())) << part.name << " " << Describe(part.bounds);
        EXPECT_FALSE(Overlap(part.bounds, TopBar())) << part.name << " " << Describe(part.bounds);
        for (const Rect& cell : Cells())
            EXPECT_FALSE(Overlap(part.bounds, cell))
                << part.name << " covers the cell at " << Describe(cell);
    }
}

TEST_P(InGameLayoutTest, TheKeyboardHintCoversNoCellAndItsCloseButtonPutsItAwayForGood) {
    Engine::Object* hint = FindInScene("Keyboard Hint");
    ASSERT_NE(hint, nullptr);
    // DrawnUnder leaves out inactive graphics, so with a hidden hint the loop that follows would
    // have nothing to check.
    ASSERT_TRUE(hint->ActiveInHierarchy()) << "a player at a desk is told the keys";
    for (const Drawn& part : DrawnUnder(*hint)) {
        EXPECT_TRUE(Inside(part.bounds, ScreenRect())) << part.name << " " << Describe(part.bounds);
        for (const Rect& cell : Cells())
            EXPECT_FALSE(Overlap(part.bounds, cell))
                << part.name << " covers the cell at " << Describe(cell);
    }
    Engine::Object* close = FindBelow(*hint, "hintCloseButton");
    ASSERT_NE(close, nullptr);
    // The text shrinks to its box when it must, so a box clear of the button keeps every word
    // readable.
    const Engine::Object* words = FindBelow(*hint, "Text");
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(Overlap(Engine::UI::LayoutOf(*words).CanvasBounds(),
                         Engine::UI::LayoutOf(*close).CanvasBounds()))
        << "the close button covers the hint's words";
    // The click goes through the event queue as a player's would, so the test also fails if
    // something else takes the pointer at the middle of the button.
    const Engine::Vec2 at = Engine::UI::ScreenCenterOf(*close);
    program_.Screen().Events().QueuePointerDown(0, at);
    RunFrames(1);
    // The release comes a frame after the press and at the same point, so the two are handled one
    // after the other as a click.
    program_.Screen().Events().QueuePointerUp(0, at);
    RunFrames(2);
    EXPECT_FALSE(hint->ActiveInHierarchy());
    // The default of 0 makes a missing entry fail the test just as a wrong one does.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("KeyboardHintClosed", 0), 1)
        << "and it stays closed at the next start";
}

TEST_P(InGameLayoutTest, ToastsStayOnTheScreenAndOffTheTopBarWhereverPointsAreWon) {
    // The corners and edges are worked out from the laid-out board, so the drops land on its rim
    // at each window size. These are the places where a toast centred on the drop would come
    // nearest to the bar or the screen's edge.
    const Rect board = Engine::UI::LayoutOf(*game->fieldTransform).CanvasBounds();
    const Rect screen = ScreenRect();
    const struct {
        Engine::Vec2 where;
        const char* name;
    } drops[] = {
        {{board.x + board.width, board.y + board.height}, "the board's top-right corner"},
        {{board.x, board.y + board.height}, "the board's top-left corner"},
        {{board.x + board.width / 2, board.y + board.height}, "the board's top edge"},
        {{board.x, board.y}, "the board's bottom-left corner"},
        {{screen.width, screen.height}, "the screen's top-right corner"},
        {{0, 0}, "the screen's bottom-left corner"},
    };
    // 2147483647 is the largest 32-bit signed integer; its ten digits make the score text about as
    // wide as it can get.
    for (const auto& drop : drops)
        PlayToastAt(drop.where, 4, 2147483647, std::string("\"Excellent!\" at ") + drop.name);
    game->SetCombo(6);  // the cheat panel's combo shows its toast as well
    // PlayToastAt would show a toast of its own, so the one started by SetCombo is followed here
    // with the same check before each step.
    for (int frame = 0; frame < 90; ++frame) {
        ExpectToastsPlaced("the combo button's toast, frame " + std::to_string(frame));
        RunFrames(1);
    }
}

TEST_P(InGameLayoutTest, EveryShapeWaitsInsideItsSlotOffItsNeighboursTheHintsAndTheBoard) {
    // The band above the tray shows the keyboard hint, or the combo plate while a streak runs.
    std::vector<Drawn> hint = DrawnUnder(*FindInScene("Keyboard Hint"));
    // With no rectangles the comparison with the hint would pass without testing anything.
    ASSERT_FALSE(hint.empty());
    ExpectEveryShapeClearOf(hint, "with the keyboard hint");
    // Done second because the plate takes over the hint's place: from here on the hint's
    // rectangles no longer describe what is above the tray.
    game->SetCombo(4);
    RunFrames(2);
    ExpectEveryShapeClearOf(DrawnUnder(*FindInScene("Combo Counter")), "with the combo plate");
}

TEST_P(InGameLayoutTest, TheCheatSwitchCoversNothingDrawnAndNoShapeOfTheTray) {
    const Engine::Object* star = FindInScene("cheatSwitchButton");
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(star->ActiveInHierarchy()) << "a classic game shows the panel's switch";
    const Rect starBounds = Engine::UI::LayoutOf(*star).CanvasBounds();
    EXPECT_TRUE(Inside(starBounds, ScreenRect())) << Describe(starBounds);
    const Rect screen = ScreenRect();
    // Everything the game draws, the backdrop that fills the screen aside.
    for (const char* root : {"Game Canvas", "Popup Canvas", "Flying Icon Canvas"}) {
        const Engine::Object* canvas = FindInScene(root);
        ASSERT_NE(canvas, nullptr) << root;
        for (const Drawn& part : DrawnUnder(*canvas)) {
            // The arguments are this way round on purpose: a part that contains the whole screen
            // is a backdrop, which lies under the switch by its nature and would fail the overlap
            // check each time.
            if (Inside(screen, part.bounds))
                continue;
            EXPECT_FALSE(Overlap(part.bounds, starBounds))
                << "the switch covers " << part.name << " at " << Describe(part.bounds);
        }
    }
    for (const Rect& cell : Cells())
        EXPECT_FALSE(Overlap(cell, starBounds))
            << "the switch covers the cell at " << Describe(cell);
    // The switch is passed as a one-entry list, so the tray check treats it like the hint or the
    // plate. It comes last because it replaces the bricks the game dealt, which the loop over the
    // canvases has to see first.
    ExpectEveryShapeClearOf({{"the cheat switch", starBounds}}, "with the cheat switch");
}

TEST_P(InGameLayoutTest, EveryTextOnTheScreenIsAtLeastTwelvePixelsHigh) {
    constexpr float kSmallestLegible = 12;
    // The top bar, the keyboard hint; then the combo plate in the hint's place; then a lesson.
    const auto expectLegible = [&](const std::string& when) {
        // Drawing here makes the renderer's list of texts match the present state of the scene.
        // The sizes compared are pixels as drawn, not canvas units, so the result depends on the
        // window's size.
        program_.Screen().DrawNow(program_.World());
        const auto& texts = program_.Screen().Renderer().DrawnTexts();
        ASSERT_FALSE(texts.empty()) << when;
        for (const auto& text : texts)
            EXPECT_GE(text.pixelSize, kSmallestLegible)
                << when << ": \"" << text.text << "\" is drawn " << text.pixelSize << " px high";
    };
    expectLegible("with the keyboard hint");
    // The legibility check is repeated because the combo brings up texts that were not drawn the
    // first time.
    game->SetCombo(4);
    RunFrames(2);
    expectLegible("with the combo plate");
}

INSTANTIATE_TEST_SUITE_P(Sizes, InGameLayoutTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             // GoogleTest puts this name at the end of each test's name, as in
                             // "/Phone", so a failure tells which window it came from. It requires
                             // the names to be unique and made of letters, digits or underscores,
                             // which a new entry in kSizes must keep to.
                             return std::string(info.param.name);
                         });

}  // namespace
