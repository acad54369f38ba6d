#include "classic/ClassicGameTemplate.h"

#include <string>

#include "classic/ClassicPrefabs.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/bricks/BrickTemplate.h"
#include "core/figures/FigurePointerInput.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "playkit/effects/LineClearEffectTemplate.h"
#include "playkit/effects/ScoreToastTemplate.h"
#include "playkit/look/ScreenLayout.h"
#include "playkit/look/UiParts.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

constexpr int kBoardCells = 8;
constexpr float kBoardSide = ClassicLayout::kBoardSide;
constexpr float kFigureBox = ClassicLayout::kFigureBox;
static_assert(ClassicLayout::kCellSize == ClassicPrefabs::kCellSize);
// How far the board's glow reaches past its edge.
constexpr float kBoardGlow = 60;

Engine::Object* Child(Engine::Object& parent, const std::string& name, Engine::Vec2 size,
                      Engine::Vec2 position = {}) {
    Engine::Object* child = Engine::World::Current().CreateObject(name, &parent);
    child->Rect().sizeDelta = size;
    child->Rect().anchoredPosition = position;
    return child;
}

void Stretch(Engine::Object& object) {
    Engine::RectTransform& rect = object.Rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
}

// An animator that goes back to "Idle" once the clip a trigger started has played.
Engine::UI::Animator* AddTriggeredAnimator(
    Engine::Object& object, std::initializer_list<std::pair<const char*, float>> triggers) {
    auto* animator = object.AddComponent<Engine::UI::Animator>();
    animator->AddState("Idle", Engine::UI::AnimationClip("Idle", 0));
    for (const auto& [trigger, length] : triggers) {
        const std::string state = trigger;
        animator->AddState(state, Engine::UI::AnimationClip(state, length));
        animator->AddTransition({"", state, trigger, {}, false});
        animator->AddTransition({state, "Idle", "", {}, true});
    }
    return animator;
}

float SlotX(int index) {
    return (index - (ClassicLayout::kSlotCount - 1) / 2.0f) * ClassicLayout::kSlotSpacing;
}

// One tray slot at tray scale, holding a figure box or a figure's demonstration.
Engine::Object* SlotChild(Engine::Object& tray, const std::string& name, int index) {
    Engine::Object* slot = Child(tray, name, {kFigureBox, kFigureBox}, {SlotX(index), 0});
    slot->Rect().scale = {ClassicLayout::kTrayScale, ClassicLayout::kTrayScale};
    return slot;
}

FigureController* AddFigure(Engine::Object& tray, int index) {
    Engine::Object* box = SlotChild(tray, "Figure " + std::to_string(index + 1), index);
    auto* figure = box->AddComponent<FigureController>();
    // The whole box takes the pointer, not just its bricks: small figures are easy to pick up.
    box->AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0});
    box->AddComponent<FigurePointerInput>();
    figure->verticalOffset = ClassicLayout::kVerticalOffset;
    return figure;
}

// The demonstration sits beside the figure box, not inside it: it takes the box's rotation
// itself, so inside the turned box a turned figure would be shown turned twice. Added after
// every box, it is drawn over the tray's figures.
void AddDemonstration(Engine::Object& tray, int index, FigureController& figure) {
    Engine::Object* holder = SlotChild(tray, "Demonstration " + std::to_string(index + 1), index);
    Engine::Object* ghost = Child(*holder, "Ghost", {kFigureBox, kFigureBox});
    // The ghost shows the figure at the board's size, as it will lie there.
    ghost->Rect().scale = {1 / ClassicLayout::kTrayScale, 1 / ClassicLayout::kTrayScale};
    ghost->SetActive(false);
    Engine::Object* hand = Child(*ghost, "Hand", {140, 140}, {60, -90});
    auto* handImage = hand->AddComponent<Engine::UI::Image>();
    handImage->SetSprite("Hand_Point");
    handImage->SetRaycastTarget(false);
    UiParts::Bind(*handImage, UiPalette::kArt);
    figure.ghostFigure = ghost;
    figure.ghostHandTransform = hand;
}

// The field animation the in-game scene triggers on the controller: "Big" as the scene opens,
// the board springing up to its size.
void AddFieldAnimator(Engine::Object& root) {
    constexpr const char* kBig = "Big";
    constexpr float kOpening = 0.45f;
    auto* animator = root.AddComponent<Engine::UI::Animator>();
    animator->AddState("Idle", Engine::UI::AnimationClip("Idle", 0));
    Engine::UI::AnimationClip opening(kBig, kOpening);
    opening.Add(Engine::UI::Clips::ScalePop(kOpening, 0.86f, 1.03f, 1.0f, "Board"));
    animator->AddState(kBig, std::move(opening));
    animator->AddTransition({"", kBig, kBig, {}, false});
    animator->AddTransition({kBig, "Idle", "", {}, true});
}

}  // namespace

void BuildBlockPuzzle(Engine::Object& root, BlockPuzzleController& game, ClassicEffects effects) {
    BlockPuzzleController* controller = &game;
    Stretch(root);
    AddFieldAnimator(root);
    controller->coinProbability = ClassicLayout::kCoinProbability;
    controller->brickTemplate = BrickTemplate{ClassicPrefabs::Brick(), {0.5f, 0.5f}};
    controller->emptyBrickTemplate = ClassicPrefabs::EmptyCell();
    if (effects == ClassicEffects::Shown) {
        controller->lineClearEffectTemplate = MakeLineClearEffectTemplate(kBoardCells);
        controller->scoreToastTemplate = MakeScoreToastTemplate();
        controller->coinEffectTemplate = ClassicPrefabs::CoinEffect();
    }

    // A soft light around the board lifts it off the background.
    Engine::Object* glow =
        Child(root, "Board Glow", {kBoardSide + 2 * kBoardGlow, kBoardSide + 2 * kBoardGlow},
              ClassicLayout::kBoardPosition);
    auto* glowImage = glow->AddComponent<Engine::UI::Image>();
    glowImage->SetSprite("UI_Glow");
    glowImage->SetType(Engine::UI::ImageType::Sliced);
    UiParts::Bind(*glowImage, UiPalette::kBoardGlow);
    glowImage->SetRaycastTarget(false);

    Engine::Object* board =
        Child(root, "Board", {kBoardSide, kBoardSide}, ClassicLayout::kBoardPosition);
    auto* boardImage = board->AddComponent<Engine::UI::Image>();
    boardImage->SetSprite("UI_Board");
    boardImage->SetType(Engine::UI::ImageType::Sliced);
    UiParts::Bind(*boardImage, UiPalette::kArt);
    controller->fieldTransform = board;
    Engine::Object* sequence = Child(*board, "Block Sequence", {});
    Stretch(*sequence);
    controller->blockSequenceAnimator =
        AddTriggeredAnimator(*sequence, {{BlockPuzzleController::kStartTrigger, 0.6f},
                                         {BlockPuzzleController::kClearTrigger, 0.8f}});

    controller->effectParentTransform =
        Child(root, "Line Clear Effects", {kBoardSide, kBoardSide}, ClassicLayout::kBoardPosition);

    Engine::Object* tray = Child(root, "Tray", {3 * ClassicLayout::kSlotSpacing, kFigureBox},
                                 ClassicLayout::kTrayPosition);
    controller->configContainerAnimationController =
        AddTriggeredAnimator(*tray, {{BlockPuzzleController::kSpawnTrigger, 0.3f}});
    for (int i = 0; i < ClassicLayout::kSlotCount; ++i)
        controller->figureControllers.push_back(AddFigure(*tray, i));
    for (int i = 0; i < ClassicLayout::kSlotCount; ++i)
        AddDemonstration(*tray, i, *controller->figureControllers[i]);

    // Toasts are kept inside this area: the screen below the top bar.
    Engine::Object* toasts = Child(root, "Score Toasts", {});
    Stretch(*toasts);
    toasts->Rect().sizeDelta = {0, -ScreenLayout::kTopBarHeight};
    toasts->Rect().anchoredPosition = {0, -ScreenLayout::kTopBarHeight / 2};
    controller->scoreToastParentTransform = toasts;
}

Engine::Template ClassicGameTemplate(ClassicEffects effects) {
    return {UserProgress::kClassicGameId, [effects](Engine::Object& root) {
                BuildBlockPuzzle(root, *root.AddComponent<GameControllerViredOdeza>(), effects);
            }};
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
