/*
 * Starts, resumes and saves an adventure level and answers questions about its progress. The level
 * record, copied in StartGame, keeps what was asked for, while the game state keeps the score and
 * the quests that count down; progress is one measured against the other. AttachGameState has to
 * run before StartGame, which finds the level, tries LoadGame and otherwise falls back to
 * StartNewAttempt. SaveGame copies the board and tray from the model into the state and writes the
 * record, and LoadGame puts them back.
 */
#include "adventure/GameControllerViredOdeza_Adventure.h"

#include <algorithm>
#include <numeric>

#include "adventure/AdventureLevels.h"
#include "adventure/MissionDisplay.h"
#include "analytics/GameEvents.h"
#include "classic/ClassicScoring.h"
#include "core/FiguresViredOdeza.h"
#include "core/figures/SpawnFigure.h"
#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Animator.h"
#include "playkit/popup/PopupController.h"
#include "playkit/sound/SoundController.h"
#include "spawning/LogicLevel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// IsScoreQuestMode tests quests against the CommonValue constant, and ReadCounters hands the same
// quests to the model, so both constants must be equal.
static_assert(kScoreQuestTarget == CommonValue::INDEX_QUEST_SCORE,
              "the model and the level records name the score quest alike");

// ---- lifecycle --------------------------------------------------------------------------------

void GameControllerViredOdeza_Adventure::AttachGameState() {
    // Takes up the state already stored under this game id, so progress carries over; only when
    // there is none is a new one created and registered.
    UserProgress& progress = UserProgress::Current();
    gameState_ = progress.GetGameState<GameStateViredOdeza_Adventure>(GameId());
    if (!gameState_) {
        gameState_ = std::make_shared<GameStateViredOdeza_Adventure>();
        progress.SetGameState(GameId(), gameState_);
        gameState_->SetGameTryCount(0);
    }
}

void GameControllerViredOdeza_Adventure::StartGame() {
    StartPlayTimer();
    RememberBoardCenter();
    const UserProgress& progress = UserProgress::Current();
    const LevelLookup lookup = FindAdventureLevel(progress.PackName(), progress.LevelIndex());
    // Cleared before the lookup result is used, so a failed lookup cannot leave the previous level
    // in place. The record is then copied, not pointed to.
    currentLevelData_.reset();
    if (lookup.level)
        currentLevelData_ = *lookup.level;
    // A resumed attempt starts from false as well; CheckLogicLevel raises the flag once enough of
    // the goal is met.
    isReviveAvailable_ = false;
    if (!currentLevelData_) {
        // The menu checks the files before it opens a level; a start straight into the level
        // finds a broken one here and goes back to the main screen, which says so, rather than
        // leaving the player on an empty board.
        Engine::Debug::LogError("System: " + (lookup.error.empty()
                                                  ? std::string("The adventure pack is finished.")
                                                  : lookup.error));
        Engine::World& world = GetWorld();
        if (world.HasScene(CommonText::NAME_SCENE_MAIN))
            world.LoadScene(CommonText::NAME_SCENE_MAIN);
        return;
    }
    // A forced new game skips LoadGame altogether, even if a usable attempt is stored.
    if (!UserProgress::IsForceNewGame() && LoadGame())
        return;
    StartNewAttempt();
}

void GameControllerViredOdeza_Adventure::StartNewAttempt() {
    GameStateViredOdeza_Adventure& state = *gameState_;
    // The quests are copied from the level record because the state's counts go down during play,
    // while RemainRate still needs the original amounts.
    auto quests = std::make_shared<std::vector<QuestData>>();
    for (const PuzzleGame::QuestData& quest : currentLevelData_->questData) {
        quests->push_back({quest.targetIndex, quest.requireCount});
    }
    state.SetQuests(std::move(quests));
    // The quests and the starting bricks have to be in place before SpawnNewFigures:
    // ModifyBlockToHidden reads both when it picks quest colours for a new figure.
    SpawnStartingBricks(currentLevelData_->mapData);
    if (UserProgress::IsForceNewGame())
        state.SetGameTryCount(0);
    state.SetWaveCount(0);
    // Counts this attempt after the possible reset above: a forced start gives 1, while a plain
    // retry after 2 tries gives 3.
    state.SetGameTryCount(ClassicScoring::Add(state.GameTryCount(), 1));
    state.SetScore(0);
    state.SetLogicLevel(LevelB);
    state.SetIsGameOver(false);
    state.SetReviveCount(0);
    state.SetPlayTime(0);
    state.SetOldTopScore(state.TopScore());
    state.ClearSave();  // the last attempt's snapshots are no undo of this one

    ShowGameStart();
    SpawnNewFigures();
    // Saved only after the tray is dealt, since SaveGame stores the tray's figures along with the
    // board.
    SaveGame();
    // The fresh attempt is saved: from now on it is the one to resume, also in this process.
    UserProgress::SetIsForceNewGame(false);
    const UserProgress& progress = UserProgress::Current();
    GameEvents::LogLevelStart(progress.PackName(), progress.LevelIndex());
    OpenMissionPopup();
}

void GameControllerViredOdeza_Adventure::OpenMissionPopup() {
    // The cast gives null both for a missing popup and for one that is not a MissionDisplay, so
    // either case is logged and play goes on.
    auto* mission = dynamic_cast<MissionDisplay*>(
        PopupController::GetPopup(PopupType::Popup_Mission_Adventure));
    if (!mission) {
        Engine::Debug::LogError(
            "System: No mission popup in this scene; the level starts without it.");
        return;
    }
    mission->Init(IsScoreQuestMode());
    mission->OpenMission();
}

void GameControllerViredOdeza_Adventure::SpawnStartingBricks(const MapGrid& mapData) {
    // Covers only the area that the board and the design share, so a smaller design or a short row
    // leaves the remaining cells empty. A row {0, 3} puts a brick of number 3 at x = 1 and nothing
    // at x = 0.
    for (int y = 0; y < bricksCount.y && y < static_cast<int>(mapData.size()); ++y) {
        const std::vector<int>& row = mapData[y];
        for (int x = 0; x < bricksCount.x && x < static_cast<int>(row.size()); ++x) {
            if (row[x] > 0)
                SpawnBrick({x, y}, row[x]);
        }
    }
}

// ---- resuming, saving -------------------------------------------------------------------------

bool GameControllerViredOdeza_Adventure::IsSavedTrayUsable() const {
    const auto shapes = gameState_->GetFigures();
    const auto rotations = gameState_->GetFigureRotations();
    const auto numbers = gameState_->GetFigureIndexes();
    const auto colors = gameState_->GetFigureSubIndexes();
    if (!shapes || !rotations || !numbers || !colors)
        return false;
    // The lists run in parallel, one entry per tray slot. LoadGame indexes them all with the same
    // slot number, so a list of another length rejects the save.
    const std::size_t slots = figureControllers.size();
    if (shapes->size() != slots || numbers->size() != slots || rotations->size() != slots ||
        colors->size() != slots)
        return false;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const int shape = (*shapes)[slot];
        // A shape of -1 marks an empty slot; its colour list is not checked, because nothing is
        // restored there.
        if (shape < -1 || shape >= FiguresViredOdeza::RawFigureCount)
            return false;
        // Every brick of a stored figure needs its colour, or the figure would come back wrong.
        if (shape >= 0 &&
            (*colors)[slot].indexes.size() !=
                static_cast<std::size_t>(FiguresViredOdeza::RawFigurePresets()[shape].CellCount()))
            return false;
    }
    return true;
}

bool GameControllerViredOdeza_Adventure::LoadGame() {
    const GameStateViredOdeza_Adventure& state = *gameState_;
    if (state.IsGameOver())
        return false;
    const std::optional<std::vector<int>> board = state.GetField();
    // Everything is checked before the first brick is placed, so a refusal leaves the board
    // untouched for StartNewAttempt. The dereferences below rely on these checks.
    if (!IsStoredBoardUsable(board) || !IsSavedTrayUsable())
        return false;

    PlaceStoredBoard(*board);
    std::vector<int> shapes = *state.GetFigures();
    std::vector<float> rotations = *state.GetFigureRotations();
    const std::vector<int> numbers = *state.GetFigureIndexes();
    const std::vector<IndexData> colors = *state.GetFigureSubIndexes();
    for (std::size_t slot = 0; slot < shapes.size(); ++slot) {
        if (shapes[slot] >= 0)
            RestoreFigure(slot, shapes[slot], rotations[slot], numbers[slot], colors[slot].indexes);
    }
    SetTray(std::move(shapes), std::move(rotations));
    return true;
}

void GameControllerViredOdeza_Adventure::RestoreFigure(std::size_t slot, int shape, float rotation,
                                                       int mainNumber,
                                                       const std::vector<int>& colors) {
    FigureController& figure = *figureControllers[slot];
    // The whole figure is first built in its main number, then each brick gets its own colour, as
    // quest bricks may differ from the rest. MainBlockColor stays the main number.
    SpawnFigure(figure, brickTemplate, shape, rotation, mainNumber);
    figure.MainBlockColor = mainNumber;
    for (std::size_t k = 0; k < figure.bricks.size() && k < colors.size(); ++k) {
        // Colours are stored as indexes from 0 and brick numbers count from 1, so a stored 2
        // becomes number 3; SaveGame subtracts the 1 again.
        if (auto* brick = dynamic_cast<NumberedBrick*>(figure.bricks[k]))
            SetBrickNumber(*brick, colors[k] + 1);
    }
}

void GameControllerViredOdeza_Adventure::SaveGame() {
    // An empty slot keeps number 0 and an empty colour list, so the lists still have one entry per
    // slot, as IsSavedTrayUsable demands.
    std::vector<int> numbers(figureControllers.size(), 0);
    std::vector<IndexData> colors(figureControllers.size());
    for (std::size_t slot = 0; slot < figureControllers.size(); ++slot) {
        const GameModel::Slot& figure = Model().tray[slot];
        if (figure.Empty())
            continue;
        numbers[slot] = figure.mainNumber;
        for (int k = 0; k < figure.Shape().brickCount; ++k)
            colors[slot].indexes.push_back(figure.numbers[k] - 1);
    }
    gameState_->SetField(BoardNumbers());
    gameState_->SetFigures(Figures(), std::move(numbers), FigureRotations());
    gameState_->SetFigureSubIndexes(std::move(colors));
    // Comes last, so the record is written with the board, figures and colours of the same moment.
    WriteRecord();
}

DropRules GameControllerViredOdeza_Adventure::RulesForDrop() const {
    return {ScoringMode::Adventure, false, CommonValue::LIFE_COMBO, CommonValue::SCORE_SWIPE};
}

void GameControllerViredOdeza_Adventure::ReadCounters(GameModel& model) const {
    ReadBaseCounters(model);
    model.waveCount = gameState_->WaveCount();
    // The model gets its own copy of the quests; the state's counts go down separately, through
    // CollectHiddenBlock.
    model.quests = Results();
}

void GameControllerViredOdeza_Adventure::ResetGameTryCount() {
    // StartNewAttempt adds 1, so the next attempt counts as the first. Only the record is written;
    // the stored board and tray are not gathered anew.
    gameState_->SetGameTryCount(0);
    WriteRecord();
}

void GameControllerViredOdeza_Adventure::SetScore(int value) {
    // CheckLines sets the score on the state directly instead, which avoids a full save at each
    // scoring step of a move.
    gameState_->SetScore(value);
    SaveGame();
}

// ---- level values -----------------------------------------------------------------------------

int GameControllerViredOdeza_Adventure::Level() const {
    return currentLevelData_ ? currentLevelData_->level : 0;
}

bool GameControllerViredOdeza_Adventure::IsHardLevel() const {
    return currentLevelData_ && currentLevelData_->isHardMode;
}

bool GameControllerViredOdeza_Adventure::IsScoreQuestMode() const {
    const QuestList& quests = gameState_->Quests();
    // Only a lone score quest counts; a list that mixes it with colours is treated as a collect
    // level. The size test also keeps front() off an empty list.
    return quests && quests->size() == 1 &&
           quests->front().targetIndex == CommonValue::INDEX_QUEST_SCORE;
}

int GameControllerViredOdeza_Adventure::ScoreTarget() const {
    if (!currentLevelData_ || currentLevelData_->questData.empty())
        return 0;
    // The target comes from the level record and is a score only in score quest mode; in a collect
    // level this would be the first colour's brick count.
    return currentLevelData_->questData.front().requireCount;
}

float GameControllerViredOdeza_Adventure::RemainRate() const {
    if (IsScoreQuestMode()) {
        const int target = ScoreTarget();
        // With a target of 1000 and a score of 750 this gives 0.25. A target of 0 counts as
        // nothing outstanding and avoids the division.
        return target == 0 ? 0.0f : 1.0f - static_cast<float>(Score()) / static_cast<float>(target);
    }
    int required = 0;
    if (currentLevelData_) {
        for (const PuzzleGame::QuestData& quest : currentLevelData_->questData)
            required += quest.requireCount;
    }
    int remaining = 0;
    if (const QuestList& quests = gameState_->Quests()) {
        for (const QuestData& quest : *quests)
            remaining += quest.requireCount;
    }
    // All quests are pooled: 10 and 5 bricks asked for with 4 and 2 left give 6 / 15 = 0.4. The
    // casts keep this from being integer division.
    return required == 0 ? 0.0f : static_cast<float>(remaining) / static_cast<float>(required);
}

std::vector<QuestData> GameControllerViredOdeza_Adventure::Results() const {
    // None before the level has made its state.
    if (!gameState_ || !gameState_->Quests())
        return {};
    return *gameState_->Quests();
}

QuestType GameControllerViredOdeza_Adventure::LevelQuestType() const {
    return currentLevelData_ ? currentLevelData_->LevelQuestType() : QuestType::None;
}

std::vector<int> GameControllerViredOdeza_Adventure::QuestTargetIndexes() const {
    std::vector<int> targets;
    // Keeps list order and repeated colours, so a position here matches the questIndex carried by
    // CollectedBrick.
    for (const QuestData& quest : Results())
        targets.push_back(quest.targetIndex);
    return targets;
}

int GameControllerViredOdeza_Adventure::GetCountOnBoard(int number) const {
    return Model().CountOnBoard(number);
}

bool GameControllerViredOdeza_Adventure::IsQuestColor(int colorIndex, int& questIndex) const {
    const QuestList& quests = gameState_->Quests();
    if (!quests)
        return false;
    const auto it = std::find_if(
        quests->begin(), quests->end(),
        [colorIndex](const QuestData& quest) { return quest.targetIndex == colorIndex; });
    if (it == quests->end())
        return false;
    // questIndex is written only on a match; on false the caller's value stays as it was.
    questIndex = static_cast<int>(it - quests->begin());
    return true;
}

void GameControllerViredOdeza_Adventure::CollectHiddenBlock(int index) {
    const QuestList& quests = gameState_->Quests();
    if (!quests || index < 0 || index >= static_cast<int>(quests->size()))
        return;
    QuestData& quest = (*quests)[index];
    // A clear can take more bricks than the quest still needs, and IsQuestColor matches met quests
    // too, so the count stops at 0: with 2 left, three bricks give 1, 0, 0.
    quest.requireCount = std::max(0, quest.requireCount - 1);
    // The count was changed inside the list, not through a setter of the state, so the update has
    // to be requested explicitly.
    gameState_->ForceStateUpdate();
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
