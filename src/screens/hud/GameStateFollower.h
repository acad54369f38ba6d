#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"

namespace PuzzleGame::Gameplay {
class GameState;
}

// The base of the score and combo labels: follows the current game's state. When first
// started it refreshes once and listens to the progress record; on every progress update it
// moves its state subscription to the current game's state and, when there is one, refreshes.
// Without a current state it keeps its text and listens to no state.
class GameStateFollower : public Engine::Component {
public:
    const std::shared_ptr<PuzzleGame::Gameplay::GameState>& CurrentGameState() const {
        return currentGameState;
    }

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void Refresh(const PuzzleGame::Gameplay::GameState& state) = 0;

private:
    void OnProgressUpdate();
    void Unsubscribe();

    // Held so that the state outlives the subscription to its event.
    std::shared_ptr<PuzzleGame::Gameplay::GameState> currentGameState;
    Engine::EventSubscription<> stateSubscription_;
    Engine::EventSubscription<> progressSubscription_;
};
