/*
 * Plays a level repeatedly with a bot and tallies clears, drops and remaining rates.
 * LevelSimulation registers a scene once; Play then reloads it for each attempt, wraps its
 * controller in a SimulatedAttempt and lets one shared policy choose the moves. The controller's
 * GameOver and GameClear events decide how an attempt ends, and the loop around the drops watches
 * for them. The counted games run first, and extra tries follow only if none of them cleared.
 */
#include "adventure/simulation/LevelSimulation.h"

#include <cmath>
#include <limits>
#include <memory>

#include "adventure/AdventureGameTemplate.h"
#include "adventure/AdventureLevels.h"
#include "adventure/GameControllerViredOdeza_Adventure.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/BotPolicy.h"
#include "classic/simulation/TableView.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

enum class Ending { Cleared, Failed, GaveUp };

// One attempt from the level's start to its clear or its end.
class SimulatedAttempt {
public:
    // Needs the scene loaded already, because the controller is looked up here. The handlers
    // capture this, so the object has to stay where it was built.
    SimulatedAttempt(Engine::World& world)
        : game_(*world.FindObjectOfType<GameControllerViredOdeza_Adventure>()),
          finger_(world, game_) {
        over_ = {game_.GameOver, [this] { ending_ = Ending::Failed; }};
        clear_ = {game_.GameClear, [this] { ending_ = Ending::Cleared; }};
    }

    GameControllerViredOdeza_Adventure& Game() { return game_; }

    bool Play(BotPolicy& policy, long maxDrops, long& drops, Ending& ending, std::string& error) {
        // GaveUp doubles as "still running": an event handler replaces it, and the loop stops at
        // the next check. With maxDrops 2000, a clear on drop 2000 still counts as cleared, since
        // this test comes before the limit.
        while (ending_ == Ending::GaveUp) {
            if (drops >= maxDrops) {
                ending = Ending::GaveUp;
                return true;
            }
            // Read afresh each turn, as the last drop changed the board; the slot handed to the
            // finger comes from the same reading the policy chose from.
            const TableView table = ReadTable(game_.Model());
            const std::optional<Placement> move = policy.Choose(table);
            if (!move) {
                error = "no figure fits, yet the level is neither cleared nor over";
                return false;
            }
            if (finger_.Drop(*move, table.slots[move->slot]) != BotFinger::Result::Accepted) {
                error = "the game refused a fitting move of slot " + std::to_string(move->slot);
                return false;
            }
            ++drops;
        }
        ending = ending_;
        return true;
    }

private:
    GameControllerViredOdeza_Adventure& game_;
    BotFinger finger_;
    Ending ending_ = Ending::GaveUp;  // until the game says otherwise
    Engine::EventSubscription<> over_;
    Engine::EventSubscription<> clear_;
};

}  // namespace

double LevelPlayResult::MeanDropsToClear() const {
    return clears > 0 ? static_cast<double>(dropsToClear) / clears
                      : std::numeric_limits<double>::quiet_NaN();
}

double LevelPlayResult::MeanRemainRateAtFailure() const {
    // Attempts given up count here too: 20 games with 5 clears divide the sum by 15.
    const int failures = games - clears;
    return failures > 0 ? remainRateAtFailure / failures : std::numeric_limits<double>::quiet_NaN();
}

LevelSimulation::LevelSimulation(Engine::World& world) : world_(world) {
    // Nothing is drawn, so the level is built without its visual effects.
    world_.RegisterScene(kSceneName, [](Engine::Scene&) {
        // Runs at every scene load and captures nothing, so the registration does not depend on
        // this LevelSimulation staying alive.
        Engine::World& world = Engine::World::Current();
        Engine::Object* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        world.Instantiate(AdventureGameTemplate(ClassicEffects::LeftOut), canvas);
    });
}

bool LevelSimulation::Play(const std::string& pack, int level, const LevelPlayOptions& options,
                           LevelPlayResult& result, std::string& error) {
    // Made once per call, so the attempts do not each start again from botSeed.
    const std::unique_ptr<BotPolicy> policy =
        MakePolicy(options.policy, options.botSeed, options.search);
    if (!policy) {
        error = "unknown policy \"" + options.policy + "\"";
        return false;
    }
    const LevelLookup lookup = FindAdventureLevel(pack, level);
    if (!lookup.IsPlayable()) {
        error =
            lookup.error.empty() ? pack + " has no level " + std::to_string(level) : lookup.error;
        return false;
    }
    // Fields not listed return to their defaults, so a reused result starts from zero counts.
    result = {pack, level, lookup.level->isHardMode, lookup.level->difficulty,
              lookup.level->maxHiddenCount};
    UserProgress::Current().SetPackName(pack);
    const auto attempt = [&](long& drops, Ending& ending, float& remainRate) {
        if (options.stopRequested && options.stopRequested()) {
            error = "interrupted";
            return false;
        }
        UserProgress::Current().SetLevelIndex(level);  // a fresh start, as a retry from the map
        world_.LoadSceneImmediate(kSceneName);
        SimulatedAttempt game(world_);
        // Set before the first frame, so the level already starts with the chosen persistence.
        game.Game().persistState = options.persist;
        world_.RunFrame();  // the level starts
        if (!game.Play(*policy, options.maxDropsPerGame, drops, ending, error)) {
            error = pack + " level " + std::to_string(level) + ": " + error;
            return false;
        }
        // Read before the next attempt reloads the scene.
        remainRate = game.Game().RemainRate();
        return true;
    };
    for (int game = 0; game < options.games; ++game) {
        long drops = 0;
        Ending ending = Ending::GaveUp;
        float remainRate = 0;
        if (!attempt(drops, ending, remainRate))
            return false;
        ++result.games;
        if (ending == Ending::Cleared) {
            ++result.clears;
            result.dropsToClear += drops;
        } else {
            result.remainRateAtFailure += remainRate;
        }
    }
    // With 20 games and triesToClear 50, later runs from 1 to 30; a clear on the third extra try
    // stores 3 and leaves games and clears alone.
    for (int later = 1; result.clears == 0 && options.games + later <= options.triesToClear;
         ++later) {
        long drops = 0;
        Ending ending = Ending::GaveUp;
        float remainRate = 0;
        if (!attempt(drops, ending, remainRate))
            return false;
        if (ending == Ending::Cleared) {
            result.laterClearAt = later;
            break;
        }
    }
    return true;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
