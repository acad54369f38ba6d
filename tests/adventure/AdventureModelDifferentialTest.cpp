// Seeded adventure attempts played through the scene and, move for move, through the pure model:
// the same boards, scores, quest counts, collected bricks, level ends and stored records.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "AdventureGameFixture.h"
#include "classic/ModelMirror.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

// One collected brick as the quest it counted for and its colour. The defaulted equality lets
// whole vectors be compared, so a differing order fails as well as a differing brick.
struct Collected {
    int questIndex = 0;
    int colorIndex = 0;
    bool operator==(const Collected&) const = default;
};

class AdventureModelDifferential : public AdventureGameTest {
protected:
    // A missing record reads as the text "null", and text that cannot be parsed becomes a default
    // Json, so callers get a value in either case.
    static Engine::Json StoredState() {
        return Engine::ParseJson(
                   Engine::PlayerPrefs::GetString(UserProgress::kAdventureGameId, "null"))
            .value_or(Engine::Json());
    }

    // Levels of every kind: sparse designed boards, collect quests of one to three colours with
    // quest bricks slipped into the figures, and score targets.
    static std::vector<LevelData> SeededLevels(int count) {
        // The fixed seed gives the same levels on each run, so a failing attempt number can be
        // replayed.
        std::mt19937 random(29);
        std::uniform_int_distribution<int> colour(0, 8), cell(0, 7), need(1, 12);
        std::vector<LevelData> levels;
        for (int i = 0; i < count; ++i) {
            std::vector<PuzzleGame::QuestData> quests;
            if (i % 4 == 3) {
                // With need from 1 to 12, the score target runs from 70 to 290 in steps of 20.
                quests.push_back({kScore, 50 + need(random) * 20});
            } else {
                // One to three quests: i = 5 has 5 % 3 = 2 and so gets three. Colours are drawn
                // independently, so two quests may ask for the same one.
                for (int q = 0; q <= i % 3; ++q)
                    quests.push_back({colour(random), need(random)});
            }
            LevelData level = Level(quests, i % 4, 0.2f * static_cast<float>(i % 5));
            level.mapData = EmptyGrid();
            // Up to 19 bricks: i = 3 places 21 % 20 = 1, while i = 0 and i = 20 leave the grid
            // empty. Repeated cells overwrite each other, so the board may hold fewer. Cells store
            // the colour index plus one.
            for (int b = (i * 7) % 20; b > 0; --b)
                level.mapData[cell(random)][cell(random)] = colour(random) + 1;
            levels.push_back(level);
        }
        return levels;
    }

    // Plays the current level to its end and returns the drops both sides accepted. It stops at
    // the first mismatch, since later moves would only repeat the same difference.
    int PlayOneAttempt(BotPolicy& bot) {
        std::vector<Collected> collected;
        Engine::EventSubscription<const CollectedBrick&> collecting(
            game->BrickCollected(), [&](const CollectedBrick& brick) {
                collected.push_back({brick.questIndex, brick.colorIndex});
            });
        // The model starts from the stored record and not from the level data, so both sides hold
        // the same tray.
        GameModel model = ModelFromRecord(StoredState());
        ExpectSceneShows(*game, model);
        int drops = 0;
        while (!State().IsGameOver()) {
            const TableView table = TableOf(model);
            const std::optional<Placement> move = bot.Choose(table);
            if (!move) {
                ADD_FAILURE() << "the level goes on with nothing that fits";
                return drops;
            }
            const DropOutcome outcome = Gameplay::Drop(model, move->slot, move->origin,
                                                       StoredRules(ScoringMode::Adventure));
            if (!outcome.accepted) {
                ADD_FAILURE() << "the model refuses a move the bot found";
                return drops;
            }
            std::vector<Collected> expected;
            // The colours of cleared cells need a board with the figure placed but its lines still
            // standing: the board before the move lacks the new bricks, and outcome.after is past
            // the clearing.
            GameModel placed = model;
            for (int k = 0; k < outcome.placedCount; ++k)
                placed.PlaceBrick(outcome.placedCells[k], model.tray[move->slot].numbers[k]);
            ForEachClearedCell(outcome.lines, [&](Vector2Int cell) {
                const int colorIndex = placed.NumberAt(cell) - 1;
                if (const int quest = placed.QuestIndexOf(colorIndex); quest >= 0)
                    expected.push_back({quest, colorIndex});
            });
            // Emptied just before the drop, so that what is compared belongs to this move alone.
            collected.clear();
            ClearRecords();
            if (finger->Drop(*move, table.slots[move->slot]) != BotFinger::Result::Accepted) {
                ADD_FAILURE() << "the scene refuses a move the model takes";
                return drops;
            }
            ++drops;
            EXPECT_EQ(collected, expected);
            EXPECT_EQ(QuilloEvents(), std::vector<std::string>{});

            model = outcome.after;
            const Engine::Json record = StoredState();
            bool over = outcome.levelCleared || outcome.gameOver;
            // The model does not draw the next figures, so it takes them from the scene's record
            // and then decides again whether anything fits. The wave count is advanced here, not
            // copied, so the record check still tests it.
            if (outcome.trayEmptied) {
                model.tray = ModelFromRecord(record).tray;
                model.waveCount = model.waveCount + 1;
                over = outcome.levelCleared || !AnyFigureFits(model);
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

TEST_F(AdventureModelDifferential, SeededAttemptsPlayAlikeThroughTheSceneAndTheModel) {
    constexpr int kLevels = 40;
    constexpr int kAttempts = 1000;
    WritePack(SeededLevels(kLevels));
    RandomPolicy random(8);
    GreedyPolicy greedy;
    long drops = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SCOPED_TRACE(testing::Message() << "attempt " << attempt);
        UserProgress::Current().SetLevelIndex(attempt % kLevels);
        StartLevel();
        // Two attempts in three use the random bot. As 40 and 3 share no factor, each level meets
        // both bots within 120 attempts. The cast gives both branches the common base type.
        BotPolicy& bot = attempt % 3 == 2 ? static_cast<BotPolicy&>(greedy) : random;
        drops += PlayOneAttempt(bot);
        if (HasFailure())
            break;
        RestartProcess();
    }
    // Guards against a pass in which attempts end almost at once: the average must exceed 10
    // drops.
    EXPECT_GT(drops, 10 * kAttempts);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
