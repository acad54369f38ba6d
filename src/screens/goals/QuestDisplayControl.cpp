/*
 * Waits until the in-game controller has a game, then switches the goal panels once to suit the
 * level's quest type. After that choice each update returns at once, so a later change of type is
 * not picked up.
 */
#include "screens/goals/QuestDisplayControl.h"

#include "adventure/AdventureGame.h"
#include "platform/Object.h"
#include "screens/ingame/InGameController.h"

void QuestDisplayControl::Update() {
    // The in-game flow makes its game controller when the scene wakes; wait for it.
    if (chosen_ || !inGameController || !inGameController->CurrentGameController())
        return;
    chosen_ = true;
    const IAdventureGame* game = AdventureGameOf(inGameController->CurrentGameController());
    // A game that isn't an adventure counts as one without quests, which switches off this
    // component's own object too.
    const PuzzleGame::QuestType type = game ? game->LevelQuestType() : PuzzleGame::QuestType::None;
    GetObject()->SetActive(type != PuzzleGame::QuestType::None);
    if (scoreTypeContentObject)
        scoreTypeContentObject->SetActive(type == PuzzleGame::QuestType::Score);
    if (collectTypeContentObject)
        collectTypeContentObject->SetActive(type == PuzzleGame::QuestType::Collect);
}
