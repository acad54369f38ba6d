// Seeded classic games played through the scene and, move for move, through the pure model: the
// same boards, scores, combos, counters, events and stored records. The scene's moves come from a
// finger as a player's do, and from the bot's hand (PlayMove) as `simulate` makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassicGameFixture.h"
#include "ModelMirror.h"
#include "persistence/CommonText.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

enum class Hand { Finger, BotEntry };

class ClassicModelDifferential : public ClassicGameTest, public testing::WithParamInterface<Hand> {
protected:
    bool Make(const Placement& move, const TableView& table) {
        if (GetParam() == Hand::BotEntry)
            return game->PlayMove(move.slot, move.origin);
        return finger->Drop(move, table.slots[move.slot]) == BotFinger::Result::Accepted;
    }

    // Plays the game on screen to its end with `bot`, each move checked against the model.
    // Returns the number of drops.
    int PlayOneGame(BotPolicy& bot) {
        GameModel model = ModelFromRecord(StoredState());
        ExpectSceneShows(*game, model);
        BestScoreWatch best{State().TopScore(), State().IsHighScored(), State().GameTryCount()};
        const bool firstGame = State().IsFirstStage();
        int drops = 0;
        while (!State().IsGameOver()) {
            const TableView table = TableOf(model);
            const std::optional<Placement> move = bot.Choose(table);
            if (!move) {
                ADD_FAILURE() << "the game goes on with nothing that fits";
                return drops;
            }
            EXPECT_EQ(ReadTable(*game).board, model.occupancy);
            const DropOutcome outcome =
                Gameplay::Drop(model, move->slot, move->origin, StoredRules(ScoringMode::Classic));
            if (!outcome.accepted) {
                ADD_FAILURE() << "the model refuses a move the bot found";
                return drops;
            }
            ClearRecords();
            if (!Make(*move, table)) {
                ADD_FAILURE() << "the scene refuses a move the model takes";
                return drops;
            }
            ++drops;

            std::vector<std::string> events;
            if (best.Raises(outcome.scoreAfterLines))
                events.push_back(CommonText::NAME_EVENT_GAME_HIGHSCORE);
            if (outcome.allClearBonus > 0) {
                if (best.Raises(outcome.after.score))
                    events.push_back(CommonText::NAME_EVENT_GAME_HIGHSCORE);
                events.push_back(CommonText::NAME_EVENT_GAME_ALLCLEAR);
            }
            if (outcome.LineCount() > 0 && firstGame && model.removedLine <= 0)
                events.push_back(CommonText::NAME_EVENT_BREAK_FIRST);
            EXPECT_EQ(QuilloEvents(), events);

            model = outcome.after;
            const Engine::Json record = StoredState();
            bool over = outcome.gameOver;
            if (outcome.trayEmptied) {
                // The dealer is not the model's: the new wave is the one the scene dealt.
                const GameModel dealt = ModelFromRecord(record);
                model.tray = dealt.tray;
                model.waveCount = model.waveCount + 1;
                model.bestWaveCount = std::max(model.bestWaveCount, model.waveCount);
                over = !AnyFigureFits(model);
            }
            ExpectRecordHolds(record, model);
            EXPECT_EQ(record.at("isGameOver").get<bool>(), over);
            ExpectSceneShows(*game, model);
            if (HasFailure())
                return drops;
        }
        return drops;
    }
};

TEST_P(ClassicModelDifferential, SeededGamesPlayAlikeThroughTheSceneAndTheModel) {
    StoreFinishedTutorial(0);  // the first game is the player's first: its first clear is logged
    StartGame();
    RandomPolicy random(5);
    GreedyPolicy greedy;
    long drops = 0;
    constexpr int kGames = 1000;
    for (int played = 0; played < kGames; ++played) {
        SCOPED_TRACE(testing::Message() << "game " << played);
        // Mostly short random games, and some long greedy ones where combos and all-clears build.
        BotPolicy& bot = played % 10 == 9 ? static_cast<BotPolicy&>(greedy) : random;
        drops += PlayOneGame(bot);
        if (HasFailure())
            break;
        RestartProcess();  // the stored game is over: the next start is a new one
        StartGame();
    }
    EXPECT_GT(drops, 10 * kGames);
}

INSTANTIATE_TEST_SUITE_P(Hands, ClassicModelDifferential,
                         testing::Values(Hand::Finger, Hand::BotEntry),
                         [](const testing::TestParamInfo<Hand>& info) {
                             return info.param == Hand::Finger ? "Finger" : "BotEntry";
                         });

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
