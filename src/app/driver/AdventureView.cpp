/*
 * Reads a running adventure level and the pack map and turns them into JSON for the driver. Level,
 * Quests and Map look up their source afresh on each call, through CurrentLevel or OpenMap, so no
 * game pointer is kept between calls while scenes and popups come and go.
 */
#include "app/driver/AdventureView.h"

#include "adventure/GameControllerViredOdeza_Adventure.h"
#include "playkit/popup/PopupController.h"
#include "screens/ingame/InGameController.h"
#include "screens/packmap/MapDisplayControl.h"
#include "screens/packmap/PackAdventurePopup.h"
#include "screens/popups/GameOverSuccessPopup.h"

namespace App::AdventureView {
namespace {

using PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza_Adventure;

const GameControllerViredOdeza_Adventure* CurrentLevel() {
    if (!InGameController::IsLive())
        return nullptr;
    // The cast yields null for a game of another kind, which makes a classic game read as "no
    // level".
    const auto* game = dynamic_cast<const GameControllerViredOdeza_Adventure*>(
        InGameController::Instance()->CurrentGameController());
    // Before its first frame the controller has neither its level nor its state.
    return game && game->ParsedGameState() ? game : nullptr;
}

// Takes the first open popup of either kind, in the order the controller lists them. A match ends
// the search even if its map pointer is null, and Map then answers null.
const MapDisplayControl* OpenMap() {
    if (!PopupController::IsLive())
        return nullptr;
    for (const PopupData& open : PopupController::Instance()->OpenedAllPopups()) {
        if (const auto* pack = dynamic_cast<const PackAdventurePopup*>(open.popup))
            return pack->mapDisplayControl;
        if (const auto* cleared = dynamic_cast<const GameOverSuccessPopup*>(open.popup))
            return cleared->mapDisplayControl;
    }
    return nullptr;
}

// Hole leaves the switch and shares the final return, so the function has a result for every
// value.
const char* TileName(MapDisplayControl::TileLook look) {
    switch (look) {
        case MapDisplayControl::TileLook::Coloured:
            return "coloured";
        case MapDisplayControl::TileLook::Empty:
            return "empty";
        case MapDisplayControl::TileLook::Hole:
            break;
    }
    return "hole";
}

}  // namespace

Engine::Json Map() {
    const MapDisplayControl* map = OpenMap();
    if (!map)
        return nullptr;
    // A map without rows gives an empty array, which a reader can tell from the null of "no map
    // shown".
    Engine::Json rows = Engine::Json::array();
    for (const auto& row : map->Tiles()) {
        Engine::Json tiles = Engine::Json::array();
        for (const MapDisplayControl::TileLook look : row)
            tiles.push_back(TileName(look));
        rows.push_back(tiles);
    }
    return rows;
}

Engine::Json Level() {
    const GameControllerViredOdeza_Adventure* game = CurrentLevel();
    // The level data is tested here as well, because CurrentLevel vouches only for the parsed game
    // state.
    if (!game || !game->CurrentLevelData())
        return nullptr;
    const PuzzleGame::LevelData& level = *game->CurrentLevelData();
    // The quest type goes out as the enum's number, so renumbering that enum would change the
    // replies.
    return {{"pack", level.name},
            {"index", level.level},
            {"questType", static_cast<int>(level.LevelQuestType())},
            {"difficulty", level.difficulty},
            {"maxHiddenCount", level.maxHiddenCount},
            {"isHardMode", level.isHardMode}};
}

Engine::Json Quests() {
    const GameControllerViredOdeza_Adventure* game = CurrentLevel();
    if (!game)
        return nullptr;
    // A level without quests gives an empty array; null is kept for "no adventure level".
    Engine::Json quests = Engine::Json::array();
    for (const auto& quest : game->Results())
        quests.push_back(
            {{"targetIndex", quest.targetIndex}, {"requireCount", quest.requireCount}});
    return quests;
}

}  // namespace App::AdventureView
