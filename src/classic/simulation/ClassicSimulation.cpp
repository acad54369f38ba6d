#include "classic/simulation/ClassicSimulation.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "classic/ClassicGameTemplate.h"
#include "classic/GameControllerViredOdeza.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// A tutorial step's figure comes a moment after the previous drop; this is far more than that.
constexpr int kMostFramesBetweenTutorialSteps = 600;

using Clock = std::chrono::steady_clock;

// One game from its scene's start to its end, with what the bot needs to know of it.
class SimulatedRound {
public:
    SimulatedRound(Engine::World& world, SimulationResult& result)
        : world_(world),
          result_(result),
          game_(*world.FindObjectOfType<GameControllerViredOdeza>()) {
        overSubscription_ = {game_.GameOver, [this] {
                                 over_ = true;
                                 cause_ = dealtDuringDrop_ ? GameEndCause::NoFitAfterDeal
                                                           : GameEndCause::NoFitMidWave;
                             }};
        dealSubscription_ = {
            game_.WaveDealt, [this](const WaveDeal& deal) {
                dealtDuringDrop_ = true;
                for (const DealtFigure& figure : deal.figures) {
                    ++result_.figuresByLogicLevel[std::clamp(figure.logicLevel, 0, 4)];
                }
            }};
    }

    GameControllerViredOdeza& Game() { return game_; }
    bool Over() const { return over_; }
    GameEndCause Cause() const { return cause_; }

    // False, with `error`, when the game refused a move that fits or the tutorial stalled.
    bool PlayTutorial(BotPolicy& policy, std::string& error) {
        int idleFrames = 0;
        while (game_.IsTutorialRunning() && !over_) {
            const TableView table = ReadTable(game_.Model());
            const std::optional<Placement> move = policy.Choose(table);
            if (!move) {
                if (++idleFrames > kMostFramesBetweenTutorialSteps) {
                    error = "the tutorial offers no figure";
                    return false;
                }
                world_.RunFrame();
                continue;
            }
            idleFrames = 0;
            if (!Make(*move, error))
                return false;
            ++result_.tutorialDrops;
        }
        return true;
    }

    bool Play(BotPolicy& policy, long maxDrops, long& drops, std::string& error) {
        while (!over_) {
            if (drops >= maxDrops) {
                cause_ = GameEndCause::DropLimit;
                return true;
            }
            const TableView table = ReadTable(game_.Model());
            const std::optional<Placement> move = policy.Choose(table);
            if (!move) {
                error = "no figure fits, yet the game is not over";
                return false;
            }
            dealtDuringDrop_ = false;
            if (!Make(*move, error))
                return false;
            ++drops;
            // The bricks of cleared lines leave the scene at the end of a frame: a frame a
            // wave, as between a hand's moves, keeps a long game from piling them up.
            if (dealtDuringDrop_)
                world_.RunFrame();
        }
        return true;
    }

private:
    bool Make(const Placement& move, std::string& error) {
        if (game_.PlayMove(move.slot, move.origin))
            return true;
        ++result_.refusedDrops;
        error = "the game refused a fitting move of slot " + std::to_string(move.slot) + " at (" +
                std::to_string(move.origin.x) + ", " + std::to_string(move.origin.y) + ")";
        return false;
    }

    Engine::World& world_;
    SimulationResult& result_;
    GameControllerViredOdeza& game_;
    bool over_ = false;
    bool dealtDuringDrop_ = false;
    GameEndCause cause_ = GameEndCause::NoFitMidWave;
    Engine::EventSubscription<> overSubscription_;
    Engine::EventSubscription<const WaveDeal&> dealSubscription_;
};

// What the in-game flow does around a game: before it starts, the current game is classic and
// the player is no longer new; after it ends, a game below the best counts as a high-score try
// and the replay marks the saved game as over.
void EnterGame(bool persist) {
    UserProgress& progress = UserProgress::Current();
    if (persist)
        progress.SetCurrentGameId(UserProgress::kClassicGameId);
    UserProgress::SetIsFirstUser(false);
    if (persist)
        progress.Save();
}

void EndGame(GameControllerViredOdeza& game, bool persist) {
    GameStateViredOdeza& state = *game.ParsedGameState();
    const int tries =
        state.Score() < state.TopScore()
            ? std::min(state.HighScoreTryCount() + 1, GameConfig::Current().MaxHighScoreTryCount())
            : 0;
    state.SetHighScoreTryCount(tries);
    state.Reset();
    if (!persist)
        return;
    UserProgress& progress = UserProgress::Current();
    progress.SaveGameState(game.GameId());
    progress.Save();
}

}  // namespace

const char* ToString(GameEndCause cause) {
    switch (cause) {
        case GameEndCause::NoFitAfterDeal:
            return "no_fit_after_deal";
        case GameEndCause::NoFitMidWave:
            return "no_fit_mid_wave";
        case GameEndCause::DropLimit:
            return "drop_limit";
    }
    return "?";
}

ClassicSimulation::ClassicSimulation(Engine::World& world) : world_(world) {
    // Nothing is drawn and nothing heard, so the game is built without its visual effects: they
    // would cost a quarter of the time and change no result.
    world_.RegisterScene(kSceneName, [](Engine::Scene&) {
        Engine::World& world = Engine::World::Current();
        Engine::Object* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        world.Instantiate(ClassicGameTemplate(ClassicEffects::LeftOut), canvas);
    });
}

bool ClassicSimulation::Run(const SimulationOptions& options, SimulationResult& result,
                            std::string& error) {
    const std::unique_ptr<BotPolicy> policy =
        MakePolicy(options.policy, options.botSeed, options.search);
    if (!policy) {
        error = "unknown policy \"" + options.policy + "\"";
        return false;
    }
    GreedyPolicy tutorialPolicy;  // the tutorial takes only the drop it shows
    result = {};
    Clock::duration playing{};

    // Everything a round takes counts, the new game's start included; only the tutorial does
    // not. The scene is loaded once: each later game starts in place on it, as a new load would
    // start it, which a tenth of the time went to.
    for (int round = 0; round < options.games; ++round) {
        const Clock::time_point start = Clock::now();
        EnterGame(options.persist);
        if (round == 0)
            world_.LoadSceneImmediate(kSceneName);
        SimulatedRound game(world_, result);
        game.Game().persistState = options.persist;
        if (round > 0)
            game.Game().StartAnew();
        world_.RunFrame();  // the game starts (a wave, or the tutorial), the last one's bricks go
        const Clock::time_point tutorialStart = Clock::now();
        if (!game.PlayTutorial(tutorialPolicy, error))
            return false;
        const Clock::duration tutorial = Clock::now() - tutorialStart;

        long drops = 0;
        if (!game.Play(*policy, options.maxDropsPerGame, drops, error))
            return false;
        const GameStateViredOdeza& state = *game.Game().ParsedGameState();
        result.games.push_back({state.Score(), state.WaveCount(), drops, game.Cause()});
        result.drops += drops;
        EndGame(game.Game(), options.persist);
        playing += Clock::now() - start - tutorial;
        if (options.gameDone)
            options.gameDone(round + 1, result);
        if (options.stopRequested && options.stopRequested())
            break;
    }
    result.seconds = std::chrono::duration<double>(playing).count();
    return true;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
