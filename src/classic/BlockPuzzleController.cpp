/*
 * Keeps a block puzzle in two layers that must agree: a GameModel with the board's occupancy,
 * brick numbers and tray, and the scene objects that show them. Start builds the cells and pointer
 * subscriptions, then BeginGame attaches the mode's state before StartGame. A drop is worked out
 * on a copy of the model by DropOnModel; its outcome then feeds ShowDrop, which moves the bricks
 * and takes over board and tray, RemoveLines, which destroys the cleared bricks, and SaveMove,
 * which writes before it raises an end. Score and combo live in the mode's GameState and are read
 * into the copy for each drop, so model_ is current for board and tray only.
 */
#include "classic/BlockPuzzleController.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "classic/ClassicScoring.h"
#include "classic/ClassicTuning.h"
#include "core/FiguresViredOdeza.h"
#include "core/figures/MoveHelper.h"
#include "core/figures/SpawnFigure.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/StoredRecord.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/RectGeometry.h"
#include "platform/World.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Screen.h"
#include "playkit/Timer.h"
#include "playkit/effects/LineClearPlacement.h"
#include "playkit/sound/SoundController.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// Where a score toast shows for a drop position: the camera of the original layout sees ten
// world units over the screen's height and the toast sits at 0.75 of the drop's distance from
// the screen's middle, 0.8 world units higher.
constexpr float kWorldUnitsOverScreenHeight = 10;
constexpr float kToastPull = 0.75f;
constexpr float kToastLift = 0.8f;

Engine::Vec2 ToastPointFor(Engine::Vec2 dropPosition) {
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    const Engine::Vec2 middle{viewport.CanvasWidth() / 2, viewport.CanvasHeight() / 2};
    const float unitsPerWorldUnit = viewport.CanvasHeight() / kWorldUnitsOverScreenHeight;
    return middle + (dropPosition - middle) * kToastPull +
           Engine::Vec2{0, kToastLift * unitsPerWorldUnit};
}

// Null for a brick of another type, which lets the preview skip such a brick.
NumberedBrick* AsNumbered(Brick* brick) {
    return dynamic_cast<NumberedBrick*>(brick);
}

}  // namespace

// placementTests_ is declared before spawner_ and so is already built when the spawner receives
// it; keep that member order. The default tuning is replaced from GameConfig before a deal.
BlockPuzzleController::BlockPuzzleController() : spawner_(placementTests_, DifficultyTuning{}) {}

const std::string& BlockPuzzleController::GameId() const {
    return GetObject()->Name();
}

// ---- lifecycle --------------------------------------------------------------------------------

void BlockPuzzleController::Awake() {
    PreloadEffects();
}

// The pools take their templates and parents here, so the scene settings must be wired before
// Awake runs.
void BlockPuzzleController::PreloadEffects() {
    spawnedClearEffects_ =
        EffectPool<LineClearEffect>(lineClearEffectTemplate, effectParentTransform);
    for (int i = 0; i < lineClearEffectPreloadCount; ++i) {
        if (LineClearEffect* effect = spawnedClearEffects_.Get())
            effect->OnEffectEnd();
    }
    spawnedScoreToasts_ = EffectPool<ScoreToast>(scoreToastTemplate, scoreToastParentTransform);
    for (int i = 0; i < scoreToastPreloadCount; ++i) {
        if (ScoreToast* toast = spawnedScoreToasts_.Get())
            toast->OnEffectEnd();
    }
}

void BlockPuzzleController::Start() {
    // The model's tray is indexed by controller position without a bounds check in several
    // methods, so a surplus controller must stop the game here. Fewer controllers than slots are
    // fine.
    if (figureControllers.size() > GameModel::kTraySlots)
        throw std::logic_error("the game has room for " + std::to_string(GameModel::kTraySlots) +
                               " tray slots");
    CreateField();
    // The grid needs its full size before the loop: SpawnEmptyBrickOfSize writes by index and does
    // not grow it.
    backgroundBricks_.assign(bricksCount.x,
                             std::vector<ColorHighlightAvailableBrick*>(bricksCount.y, nullptr));
    const Engine::Vec2 brickSize = GetBrickSize();
    for (int x = 0; x < bricksCount.x; ++x) {
        for (int y = 0; y < bricksCount.y; ++y)
            SpawnEmptyBrickOfSize({x, y}, brickSize);
    }
    // The block-puzzle modes never arm a booster, so clicks on figures have nothing to do.
    for (FigureController* figure : figureControllers) {
        // The handlers capture this, so the subscriptions are kept in a member for OnDestroy to
        // end.
        figureSubscriptions_.emplace_back(figure->PointerUp,
                                          [this](FigureController* f) { FigureOnPointerUp(f); });
        figureSubscriptions_.emplace_back(figure->PointerDrag,
                                          [this](FigureController* f) { FigureOnPointerDrag(f); });
        figureSubscriptions_.emplace_back(
            figure->PointerCancel, [this](FigureController* f) { FigureOnPointerCancel(f); });
        figureSubscriptions_.emplace_back(figure->PickedUp, [](FigureController*) {
            SoundController::PlaySFXSound(CommonText::NAME_SFX_SELECT);
        });
    }
    // Comes last because it is also the part that a new game in place repeats, without rebuilding
    // cells or subscriptions.
    BeginGame();
}

// The state must be attached before StartGame, since State() is how the rest of the class reaches
// it.
void BlockPuzzleController::BeginGame() {
    AttachGameState();
    if (persistState)
        UserProgress::Current().SetCurrentGameId(GameId());
    StartGame();
}

// The highlights go while the bricks they lie on still exist; after ClearBoard the highlighter
// would be left with destroyed ones. Subscriptions, effect pools and background cells survive, so
// Start's work is not repeated.
void BlockPuzzleController::ClearForNewGame() {
    StopPlayTimer();
    RemoveHighlights();
    ClearBoard();
    for (FigureController* figure : figureControllers)
        figure->ClearAllBrick();
    model_ = GameModel{};
    spawner_ = FigureSpawner(placementTests_, DifficultyTuning{});
    dropPosition_ = {};
    cachedColor_ = {};
    calculatedScore_ = 0;
}

// Both the subscriptions and the play timer hold callbacks that capture this, so neither may
// outlast the controller.
void BlockPuzzleController::OnDestroy() {
    figureSubscriptions_.clear();
    StopPlayTimer();
}

void BlockPuzzleController::StopPlayTimer() {
    // The timer's callback belongs to this game; a later game starts its own.
    if (Timer::Exists(CommonText::NAME_TIMER_PLAYTIME))
        Timer::RemoveTimer(CommonText::NAME_TIMER_PLAYTIME);
}

// State() is looked up at each tick instead of being captured, so the seconds go to whichever
// state is attached at that moment.
void BlockPuzzleController::StartPlayTimer() {
    // The timer outlives nothing: OnDestroy removes it, so `this` is alive whenever it ticks.
    Timer::CreateNewTimer(
        CommonText::NAME_TIMER_PLAYTIME, 1,
        [this] { State().SetPlayTime(ClassicScoring::Add(State().PlayTime(), 1)); }, -1);
}

// The animator's object is made active before its trigger is set. The sound plays even when no
// animator is wired.
void BlockPuzzleController::ShowGameStart() {
    if (blockSequenceAnimator) {
        blockSequenceAnimator->GetObject()->SetActive(true);
        Trigger(blockSequenceAnimator, kStartTrigger);
    }
    SoundController::PlaySFXSound(CommonText::NAME_SFX_START_GAME);
}

// A value taken once: it does not follow the board if the layout changes later.
void BlockPuzzleController::RememberBoardCenter() {
    boardCenter_ = Engine::RectGeometry::WorldPosition(*fieldTransform);
}

void BlockPuzzleController::WriteRecord() {
    if (persistState)
        UserProgress::Current().SaveGameState(GameId());
}

// ---- the board --------------------------------------------------------------------------------

void BlockPuzzleController::SpawnBrick(Vector2Int cell, int number) {
    NumberedBrick* brick = brickTemplate.Instantiate(fieldTransform);
    Engine::RectTransform& rect = brick->GetObject()->Rect();
    // With both anchors on one corner, anchoredPosition is a plain offset from that corner of the
    // field, whatever anchors the template has.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = GetBrickPosition(cell);
    SetBrickNumber(*brick, number);
    // View and model are written together. The cell must be empty beforehand, because an earlier
    // brick's pointer would be overwritten without the brick being destroyed.
    field[cell.x][cell.y] = brick;
    model_.PlaceBrick(cell, number);
}

void BlockPuzzleController::ClearBoard() {
    for (auto& column : field) {
        // Taken by reference, so that the null below lands in the field itself and no pointer to a
        // destroyed brick stays behind.
        for (NumberedBrick*& brick : column) {
            if (brick)
                brick->Destroy();
            brick = nullptr;
        }
    }
    model_.ClearBoard();
}

void BlockPuzzleController::SpawnEmptyBrick(Vector2Int cell) {
    SpawnEmptyBrickOfSize(cell, GetBrickSize());
}

// Takes the brick size as an argument so that Start can work it out once for the whole board.
void BlockPuzzleController::SpawnEmptyBrickOfSize(Vector2Int cell, Engine::Vec2 brickSize) {
    Engine::Object* object = GetWorld().Instantiate(emptyBrickTemplate, fieldTransform);
    auto* brick = object->GetComponent<ColorHighlightAvailableBrick>();
    if (!brick)
        throw std::logic_error("empty brick template '" + emptyBrickTemplate.name +
                               "' makes no cell");
    Engine::RectTransform& rect = object->Rect();
    rect.anchorMin = rect.anchorMax = {0, 0};
    // The same pivot as a real brick's, so that a cell and the brick above it line up when given
    // the same anchored position.
    rect.pivot = brickTemplate.pivot;
    rect.anchoredPosition = BrickPositionFor(cell, brickSize);
    backgroundBricks_[cell.x][cell.y] = brick;
}

// Numbers start at 1, since 0 stands for an empty cell and would give colour index -1.
void BlockPuzzleController::SetBrickNumber(NumberedBrick& brick, int number) {
    brick.SetNumber(number);
    brick.SetColorIndex(number - 1);
}

// A missing board is refused quietly, while one of the wrong size has its record kept first. On an
// 8 x 8 board, 81 stored numbers are refused with "its board has 81 cells, not 64".
bool BlockPuzzleController::IsStoredBoardUsable(
    const std::optional<std::vector<int>>& board) const {
    if (!board)
        return false;
    const std::size_t cells = static_cast<std::size_t>(bricksCount.x) * bricksCount.y;
    if (board->size() == cells)
        return true;
    return KeepRefusedGame("its board has " + std::to_string(board->size()) + " cells, not " +
                           std::to_string(cells));
}

// Copies the raw text from the store, so what is kept is the record as it was saved. Nothing is
// kept when persistence is off or no record exists.
bool BlockPuzzleController::KeepRefusedGame(const std::string& reason) const {
    if (persistState && Engine::PlayerPrefs::HasKey(GameId()))
        StoredRecord::KeepRefused(GameId(), Engine::PlayerPrefs::GetString(GameId()), reason);
    return false;
}

// Expects a board that IsStoredBoardUsable has accepted, as the indexing is unchecked, and empty
// cells, as SpawnBrick does not clear them.
void BlockPuzzleController::PlaceStoredBoard(const std::vector<int>& board) {
    for (int x = 0; x < bricksCount.x; ++x) {
        for (int y = 0; y < bricksCount.y; ++y) {
            // Columns are stored one after another: with a height of 8, cell (2, 5) is entry 8 * 2
            // + 5 = 21.
            const int number = board[bricksCount.y * x + y];
            if (number > 0)
                SpawnBrick({x, y}, number);
        }
    }
}

// One bit per filled cell, so the count follows the model and not the scene: after ShowDrop it is
// already that of the outcome's board, even if RemoveLines has yet to destroy the bricks.
int BlockPuzzleController::GetBlockCount() const {
    return std::popcount(model_.occupancy);
}

// Must run after ShowDrop: a completed line includes cells the figure has just filled, and their
// field entries are set only when the figure is placed. The model is not touched here, having
// taken its new board from the outcome.
void BlockPuzzleController::RemoveLines(
    const DropOutcome& outcome, const std::function<void(Vector2Int, NumberedBrick&)>& onBrick) {
    ForEachClearedCell(outcome.lines, [&](Vector2Int cell) {
        // Dereferenced without a check, so each cleared cell must hold a brick and be visited
        // once, even where a cleared row and column cross.
        NumberedBrick* brick = field[cell.x][cell.y];
        if (onBrick)
            onBrick(cell, *brick);
        // Unhighlighted before it is destroyed, so the highlighter is not left with a dead brick.
        bricksHighlighter_.Unhighlight(brick);
        brick->Destroy();
        field[cell.x][cell.y] = nullptr;
    });
    ForEachClearedLine(outcome.lines, [&](ClearedLine line) {
        ShowLineClearEffectAt(line.x, line.y, line.isVertical);
    });
}

bool BlockPuzzleController::AnyFigureFits() const {
    // The qualifier is needed: inside the class the bare name would find this member function
    // instead of the free one.
    return Gameplay::AnyFigureFits(model_);
}

// The end is marked before the write so that the record holds it, and raised after the write so
// that listeners find it already saved. A cleared game is marked over too, and so is not left
// looking resumable.
void BlockPuzzleController::SaveMove(MoveEnd end) {
    if (end != MoveEnd::Playing)
        State().SetIsGameOver(true);
    SaveGame();
    if (end == MoveEnd::Over)
        OnGameOver();
    else if (end == MoveEnd::Cleared)
        OnGameClear();
}

void BlockPuzzleController::EndWithGameOver() {
    State().SetIsGameOver(true);
    WriteRecord();
    OnGameOver();
}

// ---- the tray ---------------------------------------------------------------------------------

int BlockPuzzleController::SlotOf(const FigureController* figure) const {
    // A figure outside this tray, or null, gives -1; FigureOnPointerCancel relies on that to
    // ignore it.
    const auto it = std::find(figureControllers.begin(), figureControllers.end(), figure);
    return it == figureControllers.end() ? -1 : static_cast<int>(it - figureControllers.begin());
}

// Looks at the bricks the figures hold, not at the model's tray, so after a drop it is right only
// once ShowDrop has cleared the figure's list. A tray without slots counts as empty.
bool BlockPuzzleController::AllSlotsEmpty() const {
    return std::all_of(figureControllers.begin(), figureControllers.end(),
                       [](const FigureController* figure) { return figure->bricks.empty(); });
}

// The length follows the controllers and not the model's fixed tray: two controllers give two
// entries.
std::vector<int> BlockPuzzleController::Figures() const {
    std::vector<int> shapes;
    for (std::size_t slot = 0; slot < figureControllers.size(); ++slot)
        shapes.push_back(model_.tray[slot].shape);
    return shapes;
}

std::vector<float> BlockPuzzleController::FigureRotations() const {
    std::vector<float> rotations;
    for (std::size_t slot = 0; slot < figureControllers.size(); ++slot)
        rotations.push_back(model_.tray[slot].rotation);
    return rotations;
}

void BlockPuzzleController::ResetTray(std::size_t slots) {
    for (std::size_t slot = 0; slot < slots && slot < model_.tray.size(); ++slot)
        model_.tray[slot] = GameModel::Slot{};
}

// Expects a rotation for each shape: three shapes with two rotations throw at the third, after the
// first two slots have been set.
void BlockPuzzleController::SetTray(const std::vector<int>& shapes,
                                    const std::vector<float>& rotations) {
    for (std::size_t slot = 0; slot < shapes.size(); ++slot)
        SetTraySlot(slot, shapes[slot], rotations.at(slot));
}

// Call it after the figure's bricks are built, because the numbers are read from them. The entry
// is reset first, so a negative shape or a figure without bricks leaves the slot empty instead of
// keeping its old content.
void BlockPuzzleController::SetTraySlot(std::size_t slot, int shape, float rotation) {
    GameModel::Slot& entry = model_.tray.at(slot);
    entry = GameModel::Slot{};
    const FigureController& figure = *figureControllers.at(slot);
    if (shape < 0 || figure.bricks.empty())
        return;
    entry.shape = shape;
    entry.rotation = rotation;
    entry.mainNumber = MainNumberOf(figure);
    // Entry k belongs to the figure's brick k; entries beyond the last brick keep the default of a
    // fresh slot.
    for (std::size_t k = 0; k < figure.bricks.size() && k < entry.numbers.size(); ++k)
        entry.numbers[k] = static_cast<const NumberedBrick*>(figure.bricks[k])->Number();
}

void BlockPuzzleController::SpawnNewFigures() {
    spawner_.ClearFiguresCount();
    if (figureControllers.empty())
        return;
    SpawnNewFiguresWithRule(-1);
    Trigger(configContainerAnimationController, kSpawnTrigger);
    // Counted after the deal, so the deal request carries the number of waves before this one. A
    // game without slots returns earlier and counts nothing.
    CountWave();
}

void BlockPuzzleController::SpawnNewFiguresWithRule(int specificLevel) {
    // Read again for each deal, so a changed configuration takes effect with the next wave.
    spawner_.Tuning() = DifficultyTuningFrom(GameConfig::Current());
    DealRequest request;
    // The deal is made for the board as the model has it now, so a drop's outcome must be taken
    // over before a new wave is asked for.
    request.board = model_.occupancy;
    request.logicLevel = State().LogicLevel();
    request.specificLevel = specificLevel;
    request.slotCount = static_cast<int>(figureControllers.size());
    request.colorCount = DealColorCount();
    request.waveCount = WaveCount();
    const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(request);

    ResetTray(figureControllers.size());
    for (std::size_t slot = 0; slot < figureControllers.size(); ++slot) {
        const DealtFigure& dealt = deal.figures[slot];
        FigureController& figure = *figureControllers[slot];
        // The order matters: the old bricks go, the new ones are built, and then the tray record
        // reads its numbers from the new ones.
        figure.ClearAllBrick();
        SpawnDealtFigure(figure, dealt);
        SetTraySlot(slot, dealt.rawIndex, dealt.rotation);
    }
    // Raised once the whole tray is filled, so a listener sees bricks and model in agreement.
    WaveDealt.Invoke(deal);
}

// Follows the theme in use: seven brick colours let a deal draw numbers 1 to 7, shown as colour
// indices 0 to 6.
int BlockPuzzleController::DealColorCount() const {
    return Brick::CurrentTheme().GetColorCount(ColorType::BrickSprite);
}

void BlockPuzzleController::SpawnDealtFigure(FigureController& figure, const DealtFigure& dealt) {
    SpawnFigure(figure, brickTemplate, dealt.rawIndex, dealt.rotation, dealt.brickNumber);
}

// ---- the move ---------------------------------------------------------------------------------

void BlockPuzzleController::FigureOnPointerCancel(FigureController* figure) {
    if (SlotOf(figure) >= 0)
        RemoveHighlights();
}

void BlockPuzzleController::RefuseDrop(FigureController& figure) {
    BaseGameController::RefuseDrop(figure);
    SoundController::PlaySFXSound(CommonText::NAME_SFX_REFUSE_DROP);
}

// Adds the cells to a copy of the occupancy, so a row with six of its eight cells filled counts as
// complete if the figure covers the other two, while the model stays as it was.
CompleteLines BlockPuzzleController::LinesCompletedAt(const std::vector<Vector2Int>& cells) const {
    BoardBits board = model_.occupancy;
    for (const Vector2Int cell : cells)
        board |= CellBit(cell.x, cell.y);
    return Gameplay::GetCompleteLines(board);
}

void BlockPuzzleController::PreviewDrop(const FigureController& figure,
                                        const std::vector<Vector2Int>& cells,
                                        const CompleteLines& lines, int colorIndex,
                                        const std::function<bool(const NumberedBrick&)>& keepLook) {
    // A cell of a completing line may be one the figure itself would fill: its brick shows there.
    auto brickAt = [&](Vector2Int cell) -> NumberedBrick* {
        if (NumberedBrick* brick = field[cell.x][cell.y])
            return brick;
        // Cells and figure bricks run in the same order: if the cell is the third of `cells`, the
        // brick shown there is figure.bricks[2].
        const auto it = std::find(cells.begin(), cells.end(), cell);
        return it == cells.end() ? nullptr : AsNumbered(figure.bricks[it - cells.begin()]);
    };
    std::vector<NumberedBrick*> lineBricks;
    ForEachClearedCell(lines, [&](Vector2Int cell) {
        NumberedBrick* brick = brickAt(cell);
        // Without a keepLook test no brick is spared.
        if (brick && (!keepLook || !keepLook(*brick)))
            lineBricks.push_back(brick);
    });
    bricksHighlighter_.SetHighlight(lineBricks, colorIndex);

    std::vector<Brick*> targets;
    targets.reserve(cells.size());
    for (const Vector2Int cell : cells)
        targets.push_back(backgroundBricks_[cell.x][cell.y]);
    bricksHighlighter_.SetHighlight(targets, colorIndex);
}

void BlockPuzzleController::RemoveHighlights() {
    bricksHighlighter_.UnhighlightBricks();
    bricksHighlighter_.UnhighlightNumberedBricks();
}

void BlockPuzzleController::ReadBaseCounters(GameModel& model) const {
    const GameState& state = State();
    model.score = state.Score();
    model.combo = state.Combo();
    model.bestCombo = state.BestCombo();
    model.comboLife = state.ComboLife();
}

DropOutcome BlockPuzzleController::DropOnModel(int slot,
                                               const std::vector<Vector2Int>& cells) const {
    // The first cell is enough to find the figure's origin, so `cells` must not be empty.
    DropOutcome outcome = DropOnModelAt(slot, OriginFor(model_, slot, cells.front()));
    // The model's cells must be the ones the figure shows over; a tray record that does not
    // describe the figure in the slot would put other bricks elsewhere.
    outcome.accepted = outcome.accepted && outcome.placedCount == static_cast<int>(cells.size()) &&
                       std::equal(cells.begin(), cells.end(), outcome.placedCells.begin());
    return outcome;
}

// Drop works on the copy, so a trial changes nothing. The counters are read from the state each
// time because ShowDrop does not carry them back into model_.
DropOutcome BlockPuzzleController::DropOnModelAt(int slot, Vector2Int origin) const {
    GameModel model = model_;
    ReadCounters(model);
    return Gameplay::Drop(model, slot, origin, RulesForDrop());
}

// Position and colour are read first, while the figure still lies where it was let go;
// ResetPosition later sends it home. The snapshot is pushed before the bricks move.
void BlockPuzzleController::ShowDrop(FigureController& figure, const DropOutcome& outcome) {
    dropPosition_ = Engine::RectGeometry::WorldPosition(*figure.GetObject());
    cachedColor_ = figure.CachedColor();
    PushSnapshot();
    PlaceFigureOnBoard(figure, outcome);
    // One point per placed brick, so a figure of four starts the move at 4; a mode can replace it
    // through SetCalculatedScore.
    calculatedScore_ = outcome.placedCount;
    EarnCoinMaybe(figure);

    SoundController::PlaySFXSound(CommonText::NAME_SFX_DROP_BLOCK);
    figure.bricks.clear();  // they belong to the board now
    figure.ResetPosition();
    // Only board and tray are taken over. The outcome's score and counters are left for the mode
    // to put into its state.
    model_.occupancy = outcome.after.occupancy;
    model_.numbers = outcome.after.numbers;
    model_.tray = outcome.after.tray;
}

void BlockPuzzleController::PlaceFigureOnBoard(FigureController& figure,
                                               const DropOutcome& outcome) {
    const Engine::Vec2 brickSize = GetBrickSize();
    // Brick k goes to placed cell k; DropOnModel has checked that these cells match the ones the
    // figure shows over, in the same order.
    for (int k = 0; k < outcome.placedCount; ++k) {
        const Vector2Int cell = outcome.placedCells[k];
        Engine::Object& object = *figure.bricks[k]->GetObject();
        object.Rect().rotation = 0;
        // Moved to the field before anchors and position are set, since both are relative to the
        // parent.
        object.SetParent(fieldTransform);
        Engine::RectTransform& rect = object.Rect();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = BrickPositionFor(cell, brickSize);
        field[cell.x][cell.y] = AsNumbered(figure.bricks[k]);
    }
}

void BlockPuzzleController::EarnCoinMaybe(const FigureController& figure) {
    // A probability of 0.1 earns on a draw of 0.05 but not on 0.1 itself, and a probability of 0
    // earns nothing even on a draw of 0.
    if (Engine::Random::Range(0.0f, 1.0f) >= coinProbability)
        return;
    if (persistState) {
        UserProgress& progress = UserProgress::Current();
        progress.SetCoins(ClassicScoring::Add(progress.Coins(), 1));
    }
    // The coin is already counted by now; without a template just the effect is left out.
    if (!coinEffectTemplate.build)
        return;
    Engine::World& world = GetWorld();
    Engine::Object* effect = world.Instantiate(coinEffectTemplate, fieldTransform->Parent());
    Engine::RectGeometry::SetWorldPosition(
        *effect, Engine::RectGeometry::WorldPosition(*figure.GetObject()));
    // The effect may be destroyed before the delay is over, so the callback checks its token
    // before using the raw pointer.
    MoveHelper::DelayedCall(*this, kCoinEffectLifetime, [effect, alive = effect->Token()] {
        if (!alive.expired())
            Engine::World::Current().Destroy(effect);
    });
}

// ---- presentation -----------------------------------------------------------------------------

void BlockPuzzleController::ShowScoreToastAt(int comboCount, int score) {
    ScoreToast* toast = spawnedScoreToasts_.Get();
    if (!toast)
        return;
    // Uses the position and colour that ShowDrop remembered, so the toast belongs to the latest
    // drop unless SetDropPosition has moved it.
    Engine::RectGeometry::SetWorldPosition(*toast->GetObject(), ToastPointFor(dropPosition_));
    toast->ShowCombo(comboCount, score, cachedColor_);
}

void BlockPuzzleController::ShowLineClearEffectAt(int horizontalIndex, int verticalIndex,
                                                  bool isVertical) {
    LineClearEffect* effect = spawnedClearEffects_.Get();
    if (!effect)
        return;
    // A row's flash lies across the whole board: its column (the middle one) adds nothing.
    const LineClearPlacement placement =
        isVertical
            ? PlaceLineClearEffect(horizontalIndex, verticalIndex, bricksCount.x, bricksCount.y)
            : PlaceLineClearEffect(-1, verticalIndex, bricksCount.x, bricksCount.y);
    Engine::RectTransform& rect = effect->GetObject()->Rect();
    rect.anchoredPosition = placement.position;
    rect.rotation = placement.rotation;
    // The flash takes the dropped figure's colour, which ShowDrop must have stored beforehand.
    effect->SetColor(cachedColor_);
}

// Animators are optional scene settings; a null one is skipped.
void BlockPuzzleController::Trigger(Engine::UI::Animator* animator, const char* trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
