// Keyboard play through the real program: the in-game scene as `play` builds it, on the
// virtual clock, presented off-screen, keys queued as the window queues them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "app/HeadlessScreen.h"
#include "app/driver/DriverFinger.h"
#include "app/driver/GameView.h"
#include "app/driver/SoundJournal.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/state/GameStateViredOdeza.h"
#include "core/figures/FigureController.h"
#include "core/figures/FigureKeyboardInput.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/ingame/InGameController.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using PuzzleGame::Gameplay::FigureController;
using PuzzleGame::Gameplay::FigureKeyboardInput;
using PuzzleGame::Gameplay::Vector2Int;

// Enough frames for a released figure to glide home (0.1 s) and a bit.
constexpr int kGlideFrames = 12;

// Shapes of the catalogue used here.
constexpr int kDomino = 1;  // ##
constexpr int kSingle = 0;  // #
constexpr int kSquare = 6;  // ##/##

// A board as the driver shows it: rows top first, '#' a brick, '.' an empty cell.
using Rows = std::array<const char*, 8>;

// The bottom row full but for its two right cells, and one brick in the middle: a domino dropped
// at (6, 0) clears the row, and one held over the middle at (3, 3) cannot go down.
// clang-format off
constexpr Rows kBoard = {
    "........",
    "........",
    "........",
    "........",
    "...#....",
    "........",
    "........",
    "######..",
};
// clang-format on

Json Cells(std::initializer_list<std::array<int, 2>> cells) {
    Json list = Json::array();
    for (const auto& [x, y] : cells)
        list.push_back(Json::array({x, y}));
    return list;
}

class KeyboardPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
        Engine::Paths::SetPersistentData(data_.Path());
        Engine::Random::SeedProcess(1);
    }

    void TearDown() override {
        Quit();
        Engine::Audio::SetCurrent(nullptr);
        Engine::Debug::SetEchoToStderr(echo_);
    }

    // The classic game the start resumes: `rows` on the board, the tray's shapes unturned.
    void StoreGame(const Rows& rows, std::array<int, 3> shapes) {
        Json state = PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza().ToJson();
        std::vector<int> field(64, 0);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                field[8 * x + y] = rows[7 - y][x] == '#' ? 1 + x % 5 : 0;
        }
        state["field"] = field;
        state["figures"] = shapes;
        state["figureRotations"] = {0, 0, 0};
        state["figureIndexes"] = {2, 3, 4};
        state["tutorialLevel"] = -1;
        state["isGameOver"] = false;
        ASSERT_TRUE(Engine::PlayerPrefs::Open(data_.Path()));
        Engine::PlayerPrefs::SetString(PuzzleGame::UserProgress::kClassicGameId,
                                       Engine::ToJsonText(state));
        Engine::PlayerPrefs::Close();
    }

    void Start() {
        program_ = std::make_unique<App::GameProgram>(Engine::Clock::Source::Virtual);
        std::string error;
        screen_ = App::AttachHeadlessScreen(program_->World(), error);
        ASSERT_NE(screen_, nullptr) << error;
        ASSERT_TRUE(program_->Start(error)) << error;
        ASSERT_TRUE(program_->RunBoot(error)) << error;
        program_->World().RunFrames(2);
        game = App::GameView::CurrentBoardGame();
        ASSERT_NE(game, nullptr);
        keyboard = game->GetObject()->GetComponent<FigureKeyboardInput>();
        ASSERT_NE(keyboard, nullptr) << "the in-game scene gives the classic game keyboard play";
    }

    // The process ends: what the program made for the process goes with it.
    void Quit() {
        if (!program_)
            return;
        program_->Quit();
        screen_->Detach();
        screen_.reset();
        program_.reset();
    }

    // One key, and the frame that delivers it.
    void Key(const std::string& name) {
        screen_->Events().QueueKeyDown(name);
        RunFrames(1);
    }
    void Keys(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Key(name);
    }
    void RunFrames(int count) { program_->World().RunFrames(count); }

    FigureController& Slot(int slot) const { return *game->figureControllers.at(slot); }
    Json Highlight() const { return App::GameView::Highlight(*game); }
    Json Board() const { return App::GameView::Board(*game); }
    Json Tray() const { return App::GameView::Tray(*game); }
    int Score() const { return game->State().Score(); }

    // The figure waits in its slot at its slot's size, no longer held.
    static void ExpectHome(const FigureController& figure) {
        EXPECT_FALSE(figure.IsHold());
        EXPECT_EQ(figure.GetObject()->Rect().anchoredPosition, figure.CachedPosition());
        EXPECT_EQ(figure.GetObject()->Rect().scale, figure.CachedScale());
    }

    Engine::Sdl::OffscreenScreen& Screen() { return *screen_; }
    Engine::World& World() { return program_->World(); }
    PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza& ClassicGame() const {
        return dynamic_cast<PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza&>(
            *game);
    }

    App::GameView::BoardGame* game = nullptr;
    FigureKeyboardInput* keyboard = nullptr;

private:
    TestSupport::TempDir data_;
    std::unique_ptr<App::GameProgram> program_;
    std::unique_ptr<Engine::Sdl::OffscreenScreen> screen_;
    bool echo_ = true;
};

TEST_F(KeyboardPlayTest, ADigitLiftsTheFigureOverTheBoardAndArrowsThenReturnDropIt) {
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    const Json boardBefore = Board();

    Key("1");
    FigureController& domino = Slot(0);
    ASSERT_EQ(keyboard->Held(), &domino);
    EXPECT_TRUE(domino.IsHold());
    EXPECT_EQ(domino.GetObject()->Rect().scale, (Engine::Vec2{1, 1}))
        << "lifted at the board's size";
    // Shown over the middle of the board: over the brick at (3, 3), so no preview there.
    EXPECT_EQ(keyboard->HeldCell(), (Vector2Int{3, 3}));
    EXPECT_EQ(Highlight()["cells"], Json::array());

    Keys({"Right", "Right", "Right", "Down", "Down", "Down"});
    EXPECT_EQ(keyboard->HeldCell(), (Vector2Int{6, 0}));
    // The preview of the move that finishes the bottom row, shown in the frame of the last key.
    EXPECT_EQ(Highlight()["cells"], Cells({{6, 0}, {7, 0}}));
    EXPECT_EQ(Highlight()["recoloured"].size(), 8u)
        << "the row it completes, its own bricks included";

    const int scoreBefore = Score();
    Key("Return");
    EXPECT_EQ(keyboard->Held(), nullptr);
    EXPECT_EQ(Tray()[0], nullptr) << "the domino went onto the board";
    EXPECT_EQ(Score(), scoreBefore + 2 + 10) << "a point per brick and the cleared row";
    Json expected = boardBefore;
    expected[7] = Json::parse("[0,0,0,0,0,0,0,0]");  // the completed row is cleared
    EXPECT_EQ(Board(), expected);
    EXPECT_EQ(Highlight()["cells"], Json::array());
}

TEST_F(KeyboardPlayTest, AReturnWhereTheFigureDoesNotFitShakesItKeepsItHeldAndSaysNo) {
    auto journal = std::make_unique<App::SoundJournal>();
    App::SoundJournal& sounds = *journal;
    Engine::Audio::SetCurrent(std::move(journal));
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    const Json boardBefore = Board();
    Key("1");  // over the brick at (3, 3): no preview where it cannot go
    FigureController& domino = Slot(0);
    ASSERT_EQ(Highlight()["cells"], Json::array());
    const Engine::Vec2 overBoard = domino.GetObject()->Rect().anchoredPosition;
    sounds.Clear();

    for (const char* drop : {"Return", "Space"}) {
        SCOPED_TRACE(drop);
        Key(drop);
        EXPECT_EQ(keyboard->Held(), &domino) << "still held where it was";
        EXPECT_TRUE(domino.IsHold());
        EXPECT_EQ(Board(), boardBefore);
        EXPECT_EQ(std::count(sounds.Played().begin(), sounds.Played().end(), "Refuse Drop"), 1);
        sounds.Clear();
        // It shakes side to side on the spot, then rests where it was.
        float widest = 0;
        for (int frame = 0; frame < 30 && domino.IsShaking(); ++frame) {
            const Engine::Vec2 at = domino.GetObject()->Rect().anchoredPosition;
            EXPECT_EQ(at.y, overBoard.y);
            widest = std::max(widest, std::abs(at.x - overBoard.x));
            RunFrames(1);
        }
        EXPECT_FALSE(domino.IsShaking());
        EXPECT_GT(widest, 0.0f);
        EXPECT_LE(widest, FigureController::kShakeAmplitude);
        RunFrames(1);
        EXPECT_EQ(domino.GetObject()->Rect().anchoredPosition, overBoard);
    }

    // Held still, it moves on to where it fits and drops there.
    Keys({"Right", "Right", "Right", "Down", "Down", "Down", "Return"});
    EXPECT_EQ(keyboard->Held(), nullptr);
    EXPECT_EQ(Tray()[0], nullptr) << "the domino went onto the board";
    EXPECT_EQ(std::count(sounds.Played().begin(), sounds.Played().end(), "Refuse Drop"), 0);
}

TEST_F(KeyboardPlayTest, EscapeAfterARefusedDropGlidesTheFigureHomeWithoutAJump) {
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    const Json boardBefore = Board();
    Keys({"1", "Return"});  // over the brick at (3, 3): refused
    FigureController& domino = Slot(0);
    RunFrames(30);  // the shake is over
    const Engine::Vec2 overBoard = domino.GetObject()->Rect().anchoredPosition;

    Key("Escape");
    EXPECT_EQ(keyboard->Held(), nullptr);
    EXPECT_EQ(Board(), boardBefore);
    EXPECT_NE(Tray()[0], nullptr);
    // It glides from where it was, without a jump, and arrives at its slot.
    const auto distanceHome = [&] {
        return (domino.GetObject()->Rect().anchoredPosition - domino.CachedPosition()).Length();
    };
    float last = (overBoard - domino.CachedPosition()).Length();
    int frames = 0;
    for (; domino.IsHold() && frames < kGlideFrames; ++frames) {
        RunFrames(1);
        EXPECT_LT(distanceHome(), last);
        EXPECT_GT(distanceHome(), last - (overBoard - domino.CachedPosition()).Length() / 5)
            << "no jump";
        last = distanceHome();
    }
    EXPECT_GE(frames, 5);
    RunFrames(1);  // the figure shows the glide's last step in its next frame
    ExpectHome(domino);
    // Back home, the keys pick it up again.
    Key("1");
    EXPECT_EQ(keyboard->Held(), &domino);
}

// Held by the keyboard, the figure lets the board show through it, whatever lies under it; it
// is solid again however the hold ends.
struct SeeThroughCase {
    const char* name;
    std::vector<const char*> keys;  // after "1" (the domino over the brick at (3, 3))
    int slotHeldAfter;              // -1: none
};

class KeyboardSeeThroughTest : public KeyboardPlayTest,
                               public ::testing::WithParamInterface<SeeThroughCase> {};

TEST_P(KeyboardSeeThroughTest, AFigureHeldByTheKeyboardIsSeeThroughUntilItIsLetGo) {
    const SeeThroughCase& c = GetParam();
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    const auto alpha = [](const FigureController& figure) {
        return Engine::UI::CanvasGroup::StateOf(*figure.GetObject()).alpha;
    };
    Key("1");
    EXPECT_EQ(alpha(Slot(0)), FigureKeyboardInput::kHeldAlpha);
    for (const char* key : c.keys)
        Key(key);
    RunFrames(kGlideFrames);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(alpha(Slot(slot)),
                  slot == c.slotHeldAfter ? FigureKeyboardInput::kHeldAlpha : 1.0f)
            << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, KeyboardSeeThroughTest,
                         ::testing::Values(SeeThroughCase{"Dropped",
                                                          {"Right", "Right", "Right", "Down",
                                                           "Down", "Down", "Return"},
                                                          -1},
                                           SeeThroughCase{"TakenBack", {"Escape"}, -1},
                                           SeeThroughCase{"SwappedForAnother", {"3"}, 2},
                                           SeeThroughCase{"Refused", {"Return"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardPlayTest, EscapeTakesTheFigureBackEvenWhereItWouldFit) {
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    const Json boardBefore = Board();
    Keys({"3", "Up"});
    ASSERT_EQ(keyboard->Held(), &Slot(2));
    ASSERT_EQ(Highlight()["cells"], Cells({{3, 4}, {4, 4}, {3, 5}, {4, 5}}))
        << "the square fits there";

    Key("Escape");
    EXPECT_EQ(keyboard->Held(), nullptr);
    EXPECT_EQ(Highlight()["cells"], Json::array()) << "the preview goes with it";
    EXPECT_EQ(Highlight()["recoloured"], Json::array());
    RunFrames(kGlideFrames);
    ExpectHome(Slot(2));
    EXPECT_EQ(Board(), boardBefore);
    EXPECT_NE(Tray()[2], nullptr);
    // Return with nothing held does nothing.
    Key("Return");
    EXPECT_EQ(Board(), boardBefore);
}

TEST_F(KeyboardPlayTest, AnotherDigitSendsTheHeldFigureHomeAndPicksUpThatOneInItsPlace) {
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    Keys({"1", "Right", "Right", "Right", "Right"});  // the domino's right brick on the right edge
    ASSERT_EQ(keyboard->HeldCell(), (Vector2Int{6, 3}));

    Key("3");
    EXPECT_EQ(keyboard->Held(), &Slot(2));
    EXPECT_EQ(keyboard->HeldCell(), (Vector2Int{6, 3}))
        << "the square keeps the place; it fits there";
    EXPECT_EQ(Highlight()["cells"], Cells({{6, 3}, {7, 3}, {6, 4}, {7, 4}}));
    Key("2");
    EXPECT_EQ(keyboard->Held(), &Slot(1));
    // As with a press, a figure still gliding home cannot be picked up yet.
    Key("3");
    EXPECT_EQ(keyboard->Held(), &Slot(1));
    RunFrames(kGlideFrames);
    ExpectHome(Slot(0));
    ExpectHome(Slot(2));
    Key("1");
    EXPECT_EQ(keyboard->Held(), &Slot(0));
    Key("1");  // the held figure's own digit keeps it
    EXPECT_EQ(keyboard->Held(), &Slot(0));
    RunFrames(kGlideFrames);
    ExpectHome(Slot(1));

    const Json domino = Tray()[0];
    Key("Return");
    EXPECT_EQ(Tray()[0], nullptr) << "the figure picked up last is the one dropped";
    EXPECT_NE(Tray()[1], nullptr);
    EXPECT_NE(Tray()[2], nullptr);
    EXPECT_EQ(Board()[7 - 3][6], domino["number"])
        << "where the square was kept, in the domino's colour";
}

TEST_F(KeyboardPlayTest, ArrowsStopWhereTheFigureWouldLeaveTheBoard) {
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    struct Case {
        const char* key;
        Vector2Int edge;        // the square's lower-left cell at that edge, from the middle (3, 3)
        std::size_t previewed;  // cells previewed there: none over the bottom row's bricks
    };
    const Case cases[] = {
        {"Left", {0, 3}, 4}, {"Right", {6, 3}, 4}, {"Up", {3, 6}, 4}, {"Down", {3, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Key("3");
        ASSERT_EQ(keyboard->HeldCell(), (Vector2Int{3, 3}));
        for (int i = 0; i < 10; ++i)
            Key(c.key);
        EXPECT_EQ(keyboard->HeldCell(), c.edge);
        EXPECT_EQ(Highlight()["cells"].size(), c.previewed);
        Key("Escape");
        RunFrames(kGlideFrames);
    }
}

// The keyboard gives the game what a mouse drag to the same cells gives it.
TEST_F(KeyboardPlayTest, TheKeyboardsPreviewIsTheOneTheMouseShowsThere) {
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    struct Case {
        int slot;
        Vector2Int cell;
        std::vector<const char*> keys;  // from the middle of the board
    };
    const Case cases[] = {
        {0, {6, 0}, {"Right", "Right", "Right", "Down", "Down", "Down"}},  // completes the row
        {0, {0, 5}, {"Left", "Left", "Left", "Up", "Up"}},
        {2, {2, 0}, {"Left", "Down", "Down", "Down"}},  // over bricks
        {1, {7, 1}, {"Right", "Right", "Right", "Right", "Down", "Down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        Key(std::to_string(c.slot + 1));
        for (const char* key : c.keys)
            Key(key);
        ASSERT_EQ(keyboard->HeldCell(), c.cell);
        const Json byKeyboard = Highlight();
        Key("Escape");
        RunFrames(kGlideFrames);

        App::DriverFinger mouse(World(), Screen().Events());
        mouse.Drag(*game, c.slot, c.cell.x, c.cell.y);
        EXPECT_EQ(byKeyboard, Highlight());
        // Let go far off the board, so nothing is dropped.
        Screen().Events().QueuePointerMove(Engine::UI::EventSystem::kMousePointer, {1, 1});
        RunFrames(1);
        Screen().Events().QueuePointerUp(Engine::UI::EventSystem::kMousePointer, {1, 1});
        RunFrames(kGlideFrames);
        ExpectHome(Slot(c.slot));
    }
}

TEST_F(KeyboardPlayTest, KeysOfOneFrameActInTurnInThatFrame) {
    StoreGame(kBoard, {kDomino, kSingle, kSquare});
    Start();
    for (const char* key : {"1", "Right", "Right", "Right", "Down", "Down", "Down", "Return"})
        Screen().Events().QueueKeyDown(key);
    RunFrames(1);
    EXPECT_EQ(Tray()[0], nullptr);
    EXPECT_EQ(Board()[7], Json::parse("[0,0,0,0,0,0,0,0]")) << "dropped at (6, 0), the row cleared";
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhereAFingerCouldNotReachTheFigure) {
    StoreGame(kBoard, {kDomino, -1, kSquare});
    Start();
    Key("2");
    EXPECT_EQ(keyboard->Held(), nullptr) << "an empty slot";
    Key("9");
    EXPECT_EQ(keyboard->Held(), nullptr) << "no such slot";

    // The in-game flow covers the field while its end-of-game popups run.
    Engine::Object& blocker = *InGameController::Instance()->fieldBlocker;
    blocker.SetActive(true);
    Key("1");
    EXPECT_EQ(keyboard->Held(), nullptr) << "the tray is covered";
    blocker.SetActive(false);
    Key("1");
    ASSERT_EQ(keyboard->Held(), &Slot(0));
    blocker.SetActive(true);
    Keys({"Left", "Return", "Escape"});
    EXPECT_EQ(keyboard->Held(), &Slot(0)) << "the held figure is covered too";
    EXPECT_EQ(keyboard->HeldCell(), (Vector2Int{3, 3}));
    blocker.SetActive(false);
    const Json domino = Tray()[0];
    Keys({"Up", "Return"});
    EXPECT_EQ(Tray()[0], nullptr);
    EXPECT_EQ(Board()[7 - 4][3], domino["number"]);
}

TEST_F(KeyboardPlayTest, TheTutorialTakesTheDropItShowsFromTheKeyboardAndShowsItAgainAfterEscape) {
    Start();  // a new player: the first lesson, a bar of three in the middle slot
    ASSERT_TRUE(ClassicGame().IsTutorialRunning());
    FigureController& bar = Slot(1);
    ASSERT_TRUE(bar.IsDemonstrating());

    Key("2");
    EXPECT_FALSE(bar.IsDemonstrating()) << "picked up, as by a press";
    Key("Escape");
    EXPECT_TRUE(bar.IsDemonstrating()) << "taken back, the lesson shows its drop again";
    RunFrames(kGlideFrames);

    // The lesson's drop: the bar over the gap of the middle columns.
    Keys({"2", "Right"});
    EXPECT_EQ(Highlight()["cells"], Cells({{3, 3}, {4, 3}, {5, 3}}));
    Key("Return");
    EXPECT_EQ(Score(), 3);
    EXPECT_EQ(ClassicGame().ParsedGameState()->TutorialLevel(), 1);
}

}  // namespace
