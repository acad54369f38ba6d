/*
 * Gives the recipes for three board parts: each function returns a name paired with a callback
 * that sizes the root it is handed, adds the components and points them at one another. Brick and
 * cell share one size, so a brick covers its cell exactly.
 */
#include "classic/ClassicPrefabs.h"

#include "core/bricks/ColorHighlightAvailableBrick.h"
#include "core/bricks/NumberedBrick.h"
#include "platform/Object.h"
#include "platform/World.h"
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

}  // namespace

Engine::Template Brick() {
    return {"Brick", [](Engine::Object& root) {
                root.Rect().sizeDelta = {kCellSize, kCellSize};
                auto* image = root.AddComponent<Engine::UI::Image>();
                // The component gets the image on the same object to draw through. No sprite is
                // chosen here, unlike for the cell and the coin.
                root.AddComponent<NumberedBrick>()->sprite = image;
            }};
}

Engine::Template EmptyCell() {
    return {"Cell", [](Engine::Object& root) {
                root.Rect().sizeDelta = {kCellSize, kCellSize};
                auto* image = root.AddComponent<Engine::UI::Image>();
                image->SetSprite("Cell_Empty");
                auto* cell = root.AddComponent<ColorHighlightAvailableBrick>();
                cell->sprite = image;
                // The highlight is a child with its own image, so it can change without touching
                // the cell picture beneath it.
                Engine::Object* highlight = Child(root, "Highlight", {kCellSize, kCellSize});
                cell->highlight = highlight;
                cell->highlightImage = highlight->AddComponent<Engine::UI::Image>();
                cell->highlightImage->SetSprite("Cell_Highlight");
            }};
}

Engine::Template CoinEffect() {
    return {"CoinVFX", [](Engine::Object& root) {
                root.Rect().sizeDelta = {96, 96};
                auto* image = root.AddComponent<Engine::UI::Image>();
                image->SetSprite("Coin");
                // Keeps the coin from catching pointer input meant for what lies under it.
                image->SetRaycastTarget(false);
                UiParts::Bind(*image, UiPalette::kArt);
                root.AddComponent<CoinFlight>();
            }};
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicPrefabs
