// A new game started on the scene as it stands (how the simulator plays game after game) is the
// game a new load of the scene starts: the same board, tray, dealer and record, move for move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassicGameFixture.h"
#include "classic/simulation/BotPolicy.h"
#include "platform/PlayerPrefs.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

constexpr std::uint64_t kSecondGameSeed = 99;

class ClassicNewGameInPlaceTest : public ClassicGameTest {
protected:
    // The greedy bot plays the game to its end; the stored record after each drop.
    std::vector<Engine::Json> PlayToTheEnd() {
        GreedyPolicy greedy;
        std::vector<Engine::Json> records;
        while (!State().IsGameOver()) {
            const std::optional<Placement> move = greedy.Choose(ReadTable(game->Model()));
            if (!move || !game->PlayMove(move->slot, move->origin)) {
                ADD_FAILURE() << "the game goes on, yet the bot's move is not taken";
                break;
            }
            records.push_back(StoredState());
        }
        return records;
    }

    // What the second game shows at its start and stores along the way.
    struct SecondGame {
        TableView shown;
        Engine::Json started;
        std::vector<Engine::Json> records;
    };
    SecondGame PlaySecondGame() {
        world->RunFrame();
        SecondGame second{ReadTable(*game), StoredState(), {}};
        second.records = PlayToTheEnd();
        return second;
    }
};

TEST_F(ClassicNewGameInPlaceTest, PlaysAsTheGameOfANewSceneLoad) {
    StoreFinishedTutorial();
    StartGame();
    PlayToTheEnd();
    ASSERT_FALSE(HasFailure());
    const std::string ended = Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId);

    Engine::Random::SeedProcess(kSecondGameSeed);
    game->StartAnew();
    const SecondGame inPlace = PlaySecondGame();

    // The same ended game, and the second one from a new load of the scene.
    Engine::PlayerPrefs::SetString(UserProgress::kClassicGameId, ended);
    RestartProcess();
    Engine::Random::SeedProcess(kSecondGameSeed);
    StartGame();
    const SecondGame loaded = PlaySecondGame();

    EXPECT_EQ(inPlace.shown.board, 0u);
    EXPECT_EQ(inPlace.shown.board, loaded.shown.board);
    ASSERT_EQ(inPlace.shown.slots.size(), loaded.shown.slots.size());
    for (std::size_t slot = 0; slot < loaded.shown.slots.size(); ++slot)
        EXPECT_EQ(inPlace.shown.slots[slot].cells, loaded.shown.slots[slot].cells) << slot;
    EXPECT_EQ(inPlace.started, loaded.started);
    EXPECT_GT(loaded.records.size(), 10u);
    EXPECT_EQ(inPlace.records, loaded.records);
}

TEST_F(ClassicNewGameInPlaceTest, IsRefusedWhileTheGameIsUnderWay) {
    StoreFinishedTutorial();
    StartGame();
    const Engine::Json before = StoredState();
    EXPECT_THROW(game->StartAnew(), std::logic_error);
    EXPECT_EQ(StoredState(), before);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
