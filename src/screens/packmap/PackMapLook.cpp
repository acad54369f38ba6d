/*
 * Assembles the map display: a rounded plate, a smaller area inside it, and the component that
 * fills that area with tiles. The area serves both as the tiles' parent and as the size they are
 * fitted to.
 */
#include "screens/packmap/PackMapLook.h"

#include "adventure/ToolBlock.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/packmap/MapDisplayControl.h"

namespace PackMapLook {
namespace {

constexpr UiPalette::ThemeColor kBoard = UiPalette::kDarkText;
constexpr float kTileSide = 100;  // the map scales its tiles to fit the picture
// The total for both sides, so a 720 plate leaves 696 for tiles, a margin of 12 at each edge.
constexpr float kInset = 24;

}  // namespace

MapDisplayControl& AddMapDisplay(Engine::Object& parent, Engine::Vec2 size, Engine::Vec2 position) {
    Engine::Object& root = UiParts::AddChild(parent, "mapDisplayControl", size, position);
    UiParts::AddImage(root, "Board", "UI_Rounded", size, {}, kBoard, true).SetRaycastTarget(false);
    Engine::Object& area =
        UiParts::AddChild(root, "boardBackgroundImageRect", {size.x - kInset, size.y - kInset});
    auto* map = root.AddComponent<MapDisplayControl>();
    map->boardBackgroundImageRect = &area;
    map->blockContainerTransform = &area;
    map->tileTemplate = PuzzleGame::MakeToolBlockTemplate(kTileSide);
    Engine::Object* first = root.GetWorld().Instantiate(map->tileTemplate, &area);
    // Becomes tile 0 of the list, so the map's first copy is tile 1.
    map->achieveBlocks.push_back(first->GetComponent<PuzzleGame::ToolBlock>());
    // Kept off so that no lone tile shows before a pack is laid out.
    first->SetActive(false);
    return *map;
}

}  // namespace PackMapLook
