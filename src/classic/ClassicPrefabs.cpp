/*
 * Builds the templates for bricks, empty cells and the coin effect. Each pairs a name with a
 * function that fits out the root object it is given: size first, then images, then the component
 * that drives them. That component gets pointers to its images through its fields, so a new image
 * has to be assigned there as well as created. Brick and EmptyCell share the label builder.
 */
#include "classic/ClassicPrefabs.h"

#include "core/bricks/ColorHighlightAvailableBrick.h"
#include "core/bricks/NumberedBrick.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/art/SymbolArt.h"
#include "platform/ui/Image.h"
#include "playkit/effects/CoinFlight.h"
#include "playkit/look/UiParts.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicPrefabs {
namespace {

Engine::Object* Child(Engine::Object& parent, const char* name, Engine::Vec2 size) {
    Engine::Object* child = Engine::World::Current().CreateObject(name, &parent);
    child->Rect().sizeDelta = size;
    return child;
}

// The symbol a theme may mark a brick's colour with, in the middle of the brick; the brick
// shows it only while the theme labels its bricks with sprites.
Engine::UI::Image* AddLabelImage(Engine::Object& brick) {
    const float side = kCellSize * Engine::Art::kSymbolScale;
    auto* label = Child(brick, "Label", {side, side})->AddComponent<Engine::UI::Image>();
    // The label is decoration, so it must not catch the pointer in place of what lies beneath it.
    label->SetRaycastTarget(false);
    // Starts disabled, so a new brick shows no symbol until something enables this image.
    label->SetEnabled(false);
    return label;
}

}  // namespace

Engine::Template Brick() {
    return {"Brick", [](Engine::Object& root) {
                root.Rect().sizeDelta = {kCellSize, kCellSize};
                auto* image = root.AddComponent<Engine::UI::Image>();
                auto* brick = root.AddComponent<NumberedBrick>();
                brick->sprite = image;
                brick->labelImage = AddLabelImage(root);
            }};
}

Engine::Template EmptyCell() {
    return {"Cell", [](Engine::Object& root) {
                root.Rect().sizeDelta = {kCellSize, kCellSize};
                auto* image = root.AddComponent<Engine::UI::Image>();
                image->SetSprite("Cell_Empty");
                auto* cell = root.AddComponent<ColorHighlightAvailableBrick>();
                cell->sprite = image;
                Engine::Object* highlight = Child(root, "Highlight", {kCellSize, kCellSize});
                cell->highlight = highlight;
                cell->highlightImage = highlight->AddComponent<Engine::UI::Image>();
                cell->highlightImage->SetSprite("Cell_Highlight");
                // The label hangs under the highlight, not under the cell as in Brick, so it
                // belongs to the highlight and moves with it.
                cell->labelImage = AddLabelImage(*highlight);
            }};
}

Engine::Template CoinEffect() {
    return {"CoinVFX", [](Engine::Object& root) {
                root.Rect().sizeDelta = {96, 96};
                auto* image = root.AddComponent<Engine::UI::Image>();
                image->SetSprite("Coin");
                // The coin passes over the playing area and must not take presses meant for the
                // figures.
                image->SetRaycastTarget(false);
                UiParts::Bind(*image, UiPalette::kArt);
                root.AddComponent<CoinFlight>();
            }};
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicPrefabs
