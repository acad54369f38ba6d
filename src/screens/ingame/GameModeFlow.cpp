/*
 * Builds the end-of-game flow that fits the mode and checks at run time that the controller can
 * play it, so each flow holds a reference of its own game type. A mismatch leaves the switch by
 * break and reaches the logged nullptr; None returns nullptr silently, as it has no game to check.
 */
#include "screens/ingame/GameModeFlow.h"

#include "adventure/AdventureGame.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/BaseGameController.h"
#include "platform/Log.h"
#include "screens/ingame/AdventureGameFlow.h"
#include "screens/ingame/ClassicGameFlow.h"

std::unique_ptr<GameModeFlow> MakeGameModeFlow(GameMode mode, InGameController& host,
                                               PuzzleGame::Gameplay::BaseGameController& game) {
    switch (mode) {
        case GameMode::Classic:
            if (auto* classic = dynamic_cast<ClassicGameFlow::ClassicGame*>(&game))
                return std::make_unique<ClassicGameFlow>(host, *classic);
            break;
        case GameMode::Adventure:
            if (IAdventureGame* adventure = AdventureGameOf(&game))
                return std::make_unique<AdventureGameFlow>(host, *adventure);
            break;
        case GameMode::None:
            return nullptr;
    }
    Engine::Debug::LogError("System: The game controller does not play the current mode.");
    return nullptr;
}
