/*
 * Keeps a display attached to whichever game is current, calling the subclass's Refresh on
 * attaching and on each later state update.
 */
#include "screens/hud/GameStateFollower.h"

#include "core/state/GameState.h"
#include "persistence/UserProgress.h"

void GameStateFollower::Start() {
    OnProgressUpdate();
    progressSubscription_ = {PuzzleGame::UserProgress::Current().ProgressUpdate,
                             [this] { OnProgressUpdate(); }};
}

void GameStateFollower::OnDestroy() {
    Unsubscribe();
}

void GameStateFollower::Unsubscribe() {
    progressSubscription_.Reset();
    // The subscription goes before the state, which owns the event it listens to.
    stateSubscription_.Reset();
    currentGameState.reset();
}

void GameStateFollower::OnProgressUpdate() {
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    auto state = progress.GetGameState<PuzzleGame::Gameplay::GameState>(progress.CurrentGameId());
    // Let go of the old event first, since the assignment below may release the last hold on the
    // old state.
    stateSubscription_.Reset();
    currentGameState = std::move(state);
    if (!currentGameState)
        return;
    stateSubscription_ = {currentGameState->StateUpdate, [this] { Refresh(*currentGameState); }};
    Refresh(*currentGameState);
}
