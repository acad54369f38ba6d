#pragma once
#include <memory>
#include <vector>

#include "app/driver/GameView.h"
#include "platform/Event.h"

namespace PuzzleGame::Gameplay {
class Brick;
}

namespace App {

// Where a figure let go went: every brick of it onto the board (their cells, in brick order),
// or nowhere.
struct Landing {
    bool accepted = false;
    std::vector<GameView::Vector2Int> placed;
};

// Watches the tray while a release is delivered: it hears the figure's release right after the
// game has dealt with it, and reads where the game put its bricks before a cleared line takes
// them away. Made just before the frame that delivers the release, dropped after it.
class LandingWatch {
public:
    // Watches every figure of the game's tray; a null game watches nothing.
    explicit LandingWatch(GameView::BoardGame* game);
    ~LandingWatch();
    LandingWatch(const LandingWatch&) = delete;
    LandingWatch& operator=(const LandingWatch&) = delete;

    const Landing& Result() const { return landing_; }

private:
    struct Watched {
        GameView::FigureController* figure;
        std::weak_ptr<const void> figureAlive;
        Engine::Event<GameView::FigureController*>::Handle handle = 0;
        std::vector<const PuzzleGame::Gameplay::Brick*> bricks;  // as the figure held them
    };
    void LetGo(const Watched& watched);

    GameView::BoardGame* game_;
    std::vector<Watched> watched_;
    Landing landing_;
};

}  // namespace App
