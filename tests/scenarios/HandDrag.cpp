/*
 * Plays drags on the board through raw pointer events and prepares the stored games they run on.
 * Both drags share the same press and first move; the quick one then looks at where the held
 * figure is shown and makes a second, correcting move before the release. Positions come from the
 * screen rectangles in the driver's state, so no layout numbers are kept here.
 */
#include "HandDrag.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Scenario {
namespace {

using Engine::Json;

struct Point {
    double x;
    double y;
};

// The middle of a screen rectangle [x, y, w, h].
Point Middle(const Json& rect) {
    return {rect[0].get<double>() + rect[2].get<double>() / 2,
            rect[1].get<double>() + rect[3].get<double>() / 2};
}

// The middle of the smallest rectangle holding the cells' screen rectangles.
Point MiddleOfCells(const Json& cellScreen, const std::vector<Cell>& cells) {
    // The limits start inverted so that the first matching cell replaces all four. Cells the
    // driver does not list are skipped, and if none matches the result is (0, 0).
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Json& entry : cellScreen) {
        if (std::find(cells.begin(), cells.end(),
                      Cell{entry["x"].get<int>(), entry["y"].get<int>()}) == cells.end())
            continue;
        const Json& rect = entry["rect"];
        left = std::min(left, rect[0].get<double>());
        top = std::min(top, rect[1].get<double>());
        right = std::max(right, rect[0].get<double>() + rect[2].get<double>());
        bottom = std::max(bottom, rect[1].get<double>() + rect[3].get<double>());
    }
    return {(left + right) / 2, (top + bottom) / 2};
}

Json Pointer(DriverProcess& driver, const char* action, Point at) {
    const Json reply =
        driver.Send({{"cmd", "pointer"}, {"action", action}, {"x", at.x}, {"y", at.y}});
    EXPECT_EQ(reply.value("ok", false), true) << action << " -> " << reply.dump();
    return reply;
}

// A press on the slot's figure and a move of the finger to the middle of board cell (x, y).
struct PressAndMove {
    Json before;  // the state before the press
    Point finger;
    Json moved;  // the move's reply
};
// The state is read before the press because it tells where the figure rests in the tray. Its cell
// rectangles also give the target, a list of one cell whose middle becomes the finger's position.
PressAndMove PressAndMoveOver(DriverProcess& driver, int slot, int x, int y) {
    PressAndMove done{driver.Send({{"cmd", "state"}}), {}, {}};
    const Json& figure = done.before["tray"][slot];
    EXPECT_TRUE(figure.is_object()) << "slot " << slot << " is empty";
    Pointer(driver, "down", Middle(figure["screen"]));
    done.finger = MiddleOfCells(done.before["cellScreen"], {{x, y}});
    done.moved = Pointer(driver, "move", done.finger);
    return done;
}

}  // namespace

std::vector<Cell> SortedCells(const Json& cells) {
    std::vector<Cell> sorted;
    for (const Json& cell : cells)
        sorted.push_back({cell[0].get<int>(), cell[1].get<int>()});
    // Arrays compare element by element, so the order is by x and then y: (1, 5) comes before (2,
    // 0). Duplicates are kept.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

Json StoredTray(const std::array<int, 3>& shapes, const std::array<int, 3>& quarterTurns) {
    Json rotations = Json::array();
    // Rotations are stored in degrees: quarter turns {0, 1, 3} become 0.0, 90.0 and 270.0.
    for (const int turns : quarterTurns)
        rotations.push_back(turns * 90.0);
    return {{"tutorialLevel", -1},
            {"isGameOver", false},
            {"field", std::vector<int>(64, 0)},
            {"figures", shapes},
            {"figureRotations", std::move(rotations)},
            {"figureIndexes", {2, 3, 4}}};
}

void StartOnStoredGame(DriverProcess& driver, const Json& game) {
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
    // failure itself.
    ASSERT_EQ(driver.Send({{"cmd", "prefs.set"},
                           {"key", "ViredOdeza"},
                           {"value", Engine::ToJsonText(game)}})["ok"],
              true);
    ASSERT_EQ(driver.Send({{"cmd", "start"}})["ok"], true);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});  // the board's entrance ends
}

HandDragResult QuickHandDrag(DriverProcess& driver, int slot, int x, int y) {
    const PressAndMove first = PressAndMoveOver(driver, slot, x, y);
    // The hand sees where the figure shows and moves it over the cells it wants.
    std::vector<Cell> wanted;
    for (const Json& cell : first.before["tray"][slot]["cells"])
        wanted.push_back({x + cell[0].get<int>(), y + cell[1].get<int>()});
    // A fresh state is needed, since the figure has left its tray position and the one read before
    // the press no longer tells where it shows.
    const Json now = driver.Send({{"cmd", "state"}});
    const Point shown = Middle(now["tray"][slot]["screen"]);
    const Point aim = MiddleOfCells(now["cellScreen"], wanted);
    // The finger moves by the gap between the figure and its goal: with the finger at 100, the
    // figure shown at 130 and the goal at 110, it goes to 80. This relies on the figure shifting
    // as far as the finger does.
    const Point corrected{first.finger.x + aim.x - shown.x, first.finger.y + aim.y - shown.y};
    HandDragResult result;
    result.lastPreview = Pointer(driver, "move", corrected)["highlight"]["cells"];
    result.release = Pointer(driver, "up", corrected);
    return result;
}

HandDragResult OneMoveHandDrag(DriverProcess& driver, int slot, int x, int y) {
    const PressAndMove first = PressAndMoveOver(driver, slot, x, y);
    // The preview is taken from the first move's reply, and the release happens at the same point,
    // so nothing corrects the figure's offset from the finger.
    return {first.moved["highlight"]["cells"], Pointer(driver, "up", first.finger)};
}

}  // namespace Scenario
