#include "app/driver/LandingWatch.h"

#include "classic/GameControllerViredOdeza.h"
#include "core/figures/FigureController.h"
#include "platform/Object.h"

namespace App {

LandingWatch::LandingWatch(GameView::BoardGame* game) : game_(game) {
    if (!game_)
        return;
    watched_.reserve(game_->figureControllers.size());
    for (GameView::FigureController* figure : game_->figureControllers) {
        Watched& watched = watched_.emplace_back();
        watched.figure = figure;
        watched.figureAlive = figure->Token();
        watched.bricks.assign(figure->bricks.begin(), figure->bricks.end());
    }
    // Added after the game's own handlers, these run once the game has taken or refused the drop.
    for (std::size_t i = 0; i < watched_.size(); ++i) {
        watched_[i].handle = watched_[i].figure->PointerUp.Add(
            [this, i](GameView::FigureController*) { LetGo(watched_[i]); });
    }
}

LandingWatch::~LandingWatch() {
    for (const Watched& watched : watched_) {
        if (!watched.figureAlive.expired())
            watched.figure->PointerUp.Remove(watched.handle);
    }
}

void LandingWatch::LetGo(const Watched& watched) {
    // A taken brick now lies in the board's field (a cleared line destroys it only after this
    // step), so its cell is where the game put it; a refused one is still the figure's.
    Landing landing;
    for (const PuzzleGame::Gameplay::Brick* brick : watched.bricks) {
        if (brick->GetObject()->Parent() != game_->fieldTransform) {
            landing_ = {};
            return;
        }
        landing.placed.push_back(game_->GetCoords(*brick));
    }
    landing.accepted = !landing.placed.empty();
    landing_ = std::move(landing);
}

}  // namespace App
