#include "app/driver/AdventureView.h"

#include "adventure/GameControllerViredOdeza_Adventure.h"
#include "screens/ingame/InGameController.h"

namespace App::AdventureView {
namespace {

using PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza_Adventure;

const GameControllerViredOdeza_Adventure* CurrentLevel() {
    if (!InGameController::IsLive())
        return nullptr;
    const auto* game = dynamic_cast<const GameControllerViredOdeza_Adventure*>(
        InGameController::Instance()->CurrentGameController());
    // Before its first frame the controller has neither its level nor its state.
    return game && game->ParsedGameState() ? game : nullptr;
}

}  // namespace

Engine::Json Level() {
    const GameControllerViredOdeza_Adventure* game = CurrentLevel();
    if (!game || !game->CurrentLevelData())
        return nullptr;
    const PuzzleGame::LevelData& level = *game->CurrentLevelData();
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
    Engine::Json quests = Engine::Json::array();
    for (const auto& quest : game->Results())
        quests.push_back(
            {{"targetIndex", quest.targetIndex}, {"requireCount", quest.requireCount}});
    return quests;
}

}  // namespace App::AdventureView
