/*
 * Reads the running game's live objects into JSON and finds the controls that commands act on. The
 * board readers index field by bricksCount, so they need a game that CurrentBoardGame() has
 * accepted; the others look through the loaded scenes or a live controller. Listing and finding
 * controls share one pressable test, so a button that is listed can also be found while the scene
 * stays as it is. Canvas rectangles go through ScreenRect() before they are reported. Nothing is
 * kept between calls, so each answer describes only the moment it was asked for.
 */
#include "app/driver/GameView.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "classic/BlockPuzzleController.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "playkit/popup/PopupController.h"
#include "playkit/popup/PopupType.h"
#include "screens/ingame/InGameController.h"
#include "screens/main/MainSceneController.h"

namespace App::GameView {
namespace {

using PuzzleGame::Gameplay::Brick;
using PuzzleGame::Gameplay::NumberedBrick;

Engine::Json Cell(Vector2Int cell) {
    return Engine::Json::array({cell.x, cell.y});
}

// A canvas rectangle (y up) as the screen shows it: [x, y, w, h] in screen points, y down from
// the top-left corner.
Engine::Json ScreenRect(const Engine::Rect& canvas) {
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    // With y up, the top edge is y + height: for a canvas rectangle at (10, 20) sized 30 x 40, the
    // corner converted is (10, 60). The size needs only the scale, so a factor of 2 reports 60 x
    // 80.
    const Engine::Vec2 topLeft = viewport.CanvasToScreen({canvas.x, canvas.y + canvas.height});
    return Engine::Json::array({topLeft.x, topLeft.y, canvas.width * viewport.scaleFactor,
                                canvas.height * viewport.scaleFactor});
}

// The smallest canvas rectangle around the figure's bricks, as they show now.
Engine::Rect FigureBounds(const FigureController& figure) {
    // The limits start inverted so that the first brick replaces all four. A figure without bricks
    // would keep them and give a meaningless rectangle, which is why Tray() handles empty slots
    // before calling this.
    Engine::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Engine::Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Brick* brick : figure.bricks) {
        const Engine::Rect bounds = Engine::UI::LayoutOf(*brick->GetObject()).CanvasBounds();
        // Bricks spanning x 0 to 10 and 10 to 20 leave low.x at 0 and high.x at 20, hence a width
        // of 20.
        low = {std::min(low.x, bounds.x), std::min(low.y, bounds.y)};
        high = {std::max(high.x, bounds.x + bounds.width),
                std::max(high.y, bounds.y + bounds.height)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Being enabled is not enough: a control with something over it is refused, and without a current
// event system nothing counts as pressable.
bool IsPressable(Engine::World& world, const Engine::UI::Selectable& control) {
    return control.IsActiveAndEnabled() && control.IsInteractable() &&
           Engine::UI::EventSystem::Current() &&
           Engine::UI::EventSystem::Current()->IsUncovered(world, *control.GetObject());
}

// Every control of type T a hand could press now.
template <class T, class Visit>
void ForEachPressable(Engine::World& world, Visit&& visit) {
    std::vector<T*> controls;
    for (const Engine::Scene* scene : world.LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            scene->Root(i)->GetComponentsInChildren(controls);
    }
    // The controls are gathered before the first visit, so a visitor never runs in the middle of
    // the tree walk. Each one is tested just before its own visit.
    for (T* control : controls) {
        if (IsPressable(world, *control))
            visit(*control);
    }
}

// "a/b/c": the object is named c and has, somewhere above it, one named b with one named a
// above that. A plain name is a path of one.
bool HasPath(const Engine::Object& object, const std::string& path) {
    std::vector<std::string> names;
    // For "a/b" the first pass stores "a" and moves start to 2; the second finds no slash, stores
    // "b" and stops. At least one name is stored even for an empty path, so back() below is valid.
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        names.push_back(
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (object.Name() != names.back())
        return false;
    // Matching climbs from the object and may skip parents: "a/c" also fits an object at a/b/c.
    // Taking the nearest parent that matches leaves the most ancestors for the names still wanted.
    // For a plain name, wanted is already at the end and the loop does not run.
    auto wanted = names.rbegin() + 1;
    for (const Engine::Object* node = object.Parent(); node && wanted != names.rend();
         node = node->Parent()) {
        if (node->Name() == *wanted)
            ++wanted;
    }
    return wanted == names.rend();
}

template <class T>
T* FindPressable(Engine::World& world, const std::string& path) {
    T* found = nullptr;
    ForEachPressable<T>(world, [&](T& control) {
        // The first match in visiting order wins; the visit still runs over the remaining
        // controls, but they no longer replace it.
        if (!found && HasPath(*control.GetObject(), path))
            found = &control;
    });
    return found;
}

// Every text component shown now (active and enabled), in the scenes' tree order.
std::vector<const Engine::UI::Text*> ShownTexts(Engine::World& world) {
    std::vector<Engine::UI::Text*> texts;
    for (const Engine::Scene* scene : world.LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            scene->Root(i)->GetComponentsInChildren(texts);
    }
    std::vector<const Engine::UI::Text*> shown;
    // Only the component's active state counts here. Unlike the pressable test, this does not ask
    // whether something covers the text, so texts beneath a popup can be listed too.
    for (const Engine::UI::Text* text : texts) {
        if (text->IsActiveAndEnabled())
            shown.push_back(text);
    }
    return shown;
}

}  // namespace

BoardGame* CurrentBoardGame() {
    if (!InGameController::IsLive())
        return nullptr;
    // The cast gives null for a controller of another type, and the check below treats that like
    // having no game.
    auto* game = dynamic_cast<BoardGame*>(InGameController::Instance()->CurrentGameController());
    // Right after a scene (re)load the new controller exists but lays its board only at its
    // first frame; until then there is no game to look at.
    if (!game || game->field.size() != static_cast<std::size_t>(game->bricksCount.x))
        return nullptr;
    return game;
}

Engine::Json Board(const BoardGame& game) {
    Engine::Json rows = Engine::Json::array();
    // Counting y down puts the top row first: with 8 rows, y runs from 7 to 0. The field is stored
    // by column, so x is the first index.
    for (int y = game.bricksCount.y - 1; y >= 0; --y) {
        Engine::Json row = Engine::Json::array();
        for (int x = 0; x < game.bricksCount.x; ++x) {
            const NumberedBrick* brick = game.field[x][y];
            row.push_back(brick ? brick->Number() : 0);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Engine::Json Tray(const BoardGame& game) {
    Engine::Json tray = Engine::Json::array();
    for (std::size_t slot = 0; slot < game.figureControllers.size(); ++slot) {
        const FigureController& figure = *game.figureControllers[slot];
        if (figure.bricks.empty()) {
            // The null keeps later entries in place, so an entry's position in the array equals
            // its slot number.
            tray.push_back(nullptr);
            continue;
        }
        Engine::Json numbers = Engine::Json::array();
        // The cast is unchecked: every brick of a tray figure has to be a NumberedBrick.
        for (const Brick* brick : figure.bricks)
            numbers.push_back(static_cast<const NumberedBrick*>(brick)->Number());
        Engine::Json cells = Engine::Json::array();
        for (Vector2Int cell : figure.ShapeCells())
            cells.push_back(Cell(cell));
        Engine::Json entry = Engine::Json::object();
        entry["slot"] = slot;
        // The shape and rotation lists may be shorter than the tray; a slot beyond their end
        // reports -1 and 0 instead of reading past them.
        entry["shape"] = slot < game.Figures().size() ? game.Figures()[slot] : -1;
        entry["rotation"] =
            slot < game.FigureRotations().size() ? game.FigureRotations()[slot] : 0.0f;
        // Has to come before the next line, which moves the numbers away. The empty check above
        // guarantees a first element.
        entry["number"] = numbers.front();
        entry["numbers"] = std::move(numbers);
        entry["cells"] = std::move(cells);
        entry["screen"] = ScreenRect(FigureBounds(figure));
        tray.push_back(std::move(entry));
    }
    return tray;
}

Engine::Json CellScreens(const BoardGame& game) {
    const Engine::Vec2 size = game.GetWorldBrickSize();
    const Engine::Vec2 pivot = game.brickTemplate.pivot;
    Engine::Json cells = Engine::Json::array();
    for (int y = 0; y < game.bricksCount.y; ++y) {
        for (int x = 0; x < game.bricksCount.x; ++x) {
            // A brick's position is that of its pivot, while ScreenRect() wants the lower left
            // corner. With a size of 100 and a pivot of 0.5, a position of 250 gives a corner at
            // 200.
            const Engine::Vec2 corner = game.GetWorldBrickPosition({x, y}) -
                                        Engine::Vec2{pivot.x * size.x, pivot.y * size.y};
            cells.push_back(
                {{"x", x}, {"y", y}, {"rect", ScreenRect({corner.x, corner.y, size.x, size.y})}});
        }
    }
    return cells;
}

Engine::Json Highlight(const BoardGame& game) {
    std::vector<Vector2Int> cells;
    for (const Brick* brick : game.Highlighter().HighlightedBricks())
        cells.push_back(game.GetCoords(*brick));
    std::vector<std::array<int, 3>> recoloured;
    // The colour reported is the one the brick has now, not the value paired with it in the
    // container.
    for (const auto& [brick, ownColour] : game.Highlighter().HighlightedNumberedBricks()) {
        const Vector2Int cell = game.GetCoords(*brick);
        recoloured.push_back({cell.x, cell.y, brick->ColorIndex()});
    }
    // The highlighter keeps recoloured bricks unordered; the reply lists cells in board order.
    const auto byCell = [](const auto& a, const auto& b) {
        // Compares y first, then x, so (5, 0) comes before (0, 1): bottom row first, as in
        // CellScreens(). Sorting makes the reply the same from run to run.
        return std::tie(a[1], a[0]) < std::tie(b[1], b[0]);
    };
    std::sort(recoloured.begin(), recoloured.end(), byCell);
    Engine::Json cellList = Engine::Json::array();
    for (Vector2Int cell : cells)
        cellList.push_back(Cell(cell));
    Engine::Json recolouredList = Engine::Json::array();
    for (const auto& [x, y, colour] : recoloured)
        recolouredList.push_back(Engine::Json::array({x, y, colour}));
    return {{"cells", std::move(cellList)}, {"recoloured", std::move(recolouredList)}};
}

Engine::Json Popups() {
    Engine::Json popups = Engine::Json::array();
    // No live controller gives an empty list, the same answer as having no popup open.
    if (!PopupController::IsLive())
        return popups;
    for (const PopupData& open : PopupController::Instance()->OpenedAllPopups()) {
        popups.push_back(
            {{"type", static_cast<int>(open.popupType)}, {"name", ToString(open.popupType)}});
    }
    return popups;
}

Engine::Json Buttons(Engine::World& world) {
    Engine::Json names = Engine::Json::array();
    ForEachPressable<Engine::UI::Button>(world, [&names](Engine::UI::Button& button) {
        // Names are not made unique, so two pressable buttons with the same name appear twice.
        names.push_back(button.GetObject()->Name());
    });
    return names;
}

Engine::Json ButtonScreens(Engine::World& world) {
    Engine::Json rects = Engine::Json::object();
    ForEachPressable<Engine::UI::Button>(world, [&rects](Engine::UI::Button& button) {
        const Engine::Object& object = *button.GetObject();
        // Keyed by bare name: buttons sharing a name share one entry, which holds the rectangle of
        // the last one visited, whereas FindButton() returns the first.
        rects[object.Name()] = ScreenRect(Engine::UI::LayoutOf(object).CanvasBounds());
    });
    return rects;
}

Engine::Json Texts(Engine::World& world) {
    Engine::Json texts = Engine::Json::array();
    for (const Engine::UI::Text* text : ShownTexts(world)) {
        if (!text->GetText().empty())
            texts.push_back(text->GetText());
    }
    return texts;
}

Engine::Json MainScreen(Engine::World& world) {
    const auto* main = world.FindObjectOfType<MainSceneController>();
    if (!main)
        return nullptr;
    // Accepts null, so an object that is not assigned reads as not shown. A parent that is
    // switched off hides it as well.
    const auto shown = [](const Engine::Object* object) {
        return object && object->ActiveInHierarchy();
    };
    Engine::Json screen = Engine::Json::object();
    screen["adventure"] = shown(main->adventureAvailableContentObject);
    screen["comingSoon"] = shown(main->comingSoonContentObject);
    // Null means the text is absent or hidden; a visible text that is empty still gives an empty
    // string.
    screen["remainTime"] = main->remainTimeText && shown(main->remainTimeText->GetObject())
                               ? Engine::Json(main->remainTimeText->GetText())
                               : Engine::Json(nullptr);
    screen["redAlert"] = shown(main->redAlertObject);
    screen["newAlert"] = shown(main->newAlertObject);
    screen["comingSoonCaption"] =
        main->comingSoonCaptionText && shown(main->comingSoonCaptionText->GetObject())
            ? Engine::Json(main->comingSoonCaptionText->GetText())
            : Engine::Json(nullptr);
    return screen;
}

Engine::Json TextsWithPaths(Engine::World& world) {
    Engine::Json shown = Engine::Json::array();
    for (const Engine::UI::Text* text : ShownTexts(world)) {
        std::string path = text->GetObject()->Name();
        // Each parent's name goes in front, so the path starts at the root and ends with the
        // text's own object.
        for (const Engine::Object* above = text->GetObject()->Parent(); above;
             above = above->Parent())
            path = above->Name() + "/" + path;
        shown.push_back({{"path", path}, {"text", text->GetText()}});
    }
    return shown;
}

// Null covers more than a missing button: one that is disabled, not interactable or covered is not
// found either. The same holds for the two finders below.
Engine::UI::Button* FindButton(Engine::World& world, const std::string& name) {
    return FindPressable<Engine::UI::Button>(world, name);
}

Engine::UI::Dropdown* FindDropdown(Engine::World& world, const std::string& path) {
    return FindPressable<Engine::UI::Dropdown>(world, path);
}

Engine::UI::InputField* FindInputField(Engine::World& world, const std::string& path) {
    return FindPressable<Engine::UI::InputField>(world, path);
}

}  // namespace App::GameView
