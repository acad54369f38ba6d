/*
 * Lays a pack's grid out as a row-major list of tiles, sizes them to the board and colours those
 * of the cleared levels. Init stores the pack first, because the layout pass and the colouring
 * pass after it both take their cell count from it, and the colouring pass needs the tiles that
 * the layout pass made. A later reveal runs as a coroutine that carries on from the level given to
 * Init, and its nonzero id marks it as running.
 */
#include "screens/packmap/MapDisplayControl.h"

#include <algorithm>

#include "adventure/ToolBlock.h"
#include "adventure/data/MapDataController.h"
#include "persistence/UserProgress.h"
#include "platform/RectGeometry.h"
#include "platform/Routine.h"
#include "platform/World.h"

using PuzzleGame::ToolBlock;

namespace {

constexpr int kHole = -1;
constexpr int kBlank = 0;

}  // namespace

void MapDisplayControl::Init(const std::string& packName, int level) {
    initializedLevel = level;
    const PuzzleGame::PackData* pack = PuzzleGame::MapDataController::GetPackDataFrom(packName);
    // Keeps a copy of the record rather than the pointer. An unknown pack leaves this empty, so
    // ShownCount gives 0 and the passes below show nothing.
    currentPackData = pack ? std::optional(*pack) : std::nullopt;
    RefreshPackAchievement();
    RefreshPackAchievementState(level);
}

int MapDisplayControl::ShownCount() const {
    return currentPackData ? currentPackData->width * currentPackData->height : 0;
}

// Needs a stored pack with a nonzero width; callers get both by looping below ShownCount. With
// width 5, index 7 is column 2 of row 1.
int MapDisplayControl::CellValue(int index) const {
    const int width = currentPackData->width;
    const int x = index % width;
    const int y = index / width;
    const PuzzleGame::MapGrid& grid = currentPackData->mapData;
    // A picture smaller than its stated size has holes where it says nothing.
    if (y >= static_cast<int>(grid.size()) || x >= static_cast<int>(grid[y].size()))
        return kHole;
    return grid[y][x];
}

void MapDisplayControl::RefreshPackAchievement() {
    const int count = ShownCount();
    // The list only grows: a smaller picture reuses its first tiles and switches the rest off
    // further down.
    while (static_cast<int>(achieveBlocks.size()) < count && tileTemplate.build &&
           blockContainerTransform) {
        Engine::Object* copy = GetWorld().Instantiate(tileTemplate, blockContainerTransform);
        auto* tile = copy->GetComponent<ToolBlock>();
        if (!tile)
            break;
        achieveBlocks.push_back(tile);
    }
    if (count == 0) {
        for (ToolBlock* tile : achieveBlocks)
            tile->SwitchBlock(false);
        return;
    }
    const int width = currentPackData->width;
    const int height = currentPackData->height;
    const Engine::Vec2 area = boardBackgroundImageRect
                                  ? Engine::RectGeometry::Size(*boardBackgroundImageRect)
                                  : Engine::RectGeometry::Size(*GetObject());
    // The smaller ratio keeps cells square and the whole picture inside. An area of 696 by 696
    // with 8 by 10 cells gives min(87, 69.6) = 69.6, so column 0 is centred at -3.5 * 69.6 =
    // -243.6.
    const float side =
        std::min(area.x / static_cast<float>(width), area.y / static_cast<float>(height));
    for (int i = 0; i < static_cast<int>(achieveBlocks.size()); ++i) {
        ToolBlock& tile = *achieveBlocks[i];
        tile.SwitchBlock(i < count);
        if (i >= count)
            continue;
        const int x = i % width;
        const int y = i / width;
        tile.SetPosition(x, y);
        Engine::RectTransform& rect = tile.GetObject()->Rect();
        // Measured against the unscaled size, so repeated refreshes don't compound; a 100-wide
        // tile here gets 0.696.
        const float scale = side / rect.sizeDelta.x;
        rect.scale = {scale, scale};
        // Row 0 of the picture at the bottom, as the editor draws it.
        rect.anchoredPosition = {(x - (width - 1) * 0.5f) * side, (y - (height - 1) * 0.5f) * side};
    }
}

void MapDisplayControl::RefreshPackAchievementState(int specificIndex) {
    if (specificIndex == -1)
        specificIndex = PuzzleGame::UserProgress::Current().LevelIndex();
    int levelsMet = 0;
    for (int i = 0; i < ShownCount() && i < static_cast<int>(achieveBlocks.size()); ++i) {
        ToolBlock& tile = *achieveBlocks[i];
        const int value = CellValue(i);
        tile.SwitchEmptyBlock(value != kHole);
        // Blank cells use up a level although they are never coloured; holes don't. For cells 3,
        // -1, 0, 2 and two cleared levels, only the 3 is coloured, since the 0 takes the second
        // level.
        tile.SwitchColorBlock(levelsMet < specificIndex && value != kHole && value != kBlank,
                              value);
        if (value != kHole)
            ++levelsMet;
    }
}

void MapDisplayControl::AdditionalOpenTo(int targetLevel) {
    if (additionalOpenRoutine != 0 || !currentPackData)
        return;
    additionalOpenRoutine = StartCoroutine(Reveal(targetLevel));
}

Engine::Routine MapDisplayControl::Reveal(int targetLevel) {
    // Counts start at 1, so after Init with 4 a target of 6 reveals the fifth and sixth cells that
    // aren't holes.
    const int threshold = initializedLevel + 1;
    int count = 0;
    for (int i = 0; i < ShownCount() && i < static_cast<int>(achieveBlocks.size()); ++i) {
        const int value = CellValue(i);
        if (value == kHole)
            continue;
        ++count;
        if (count < threshold)
            continue;
        if (count > targetLevel)
            break;
        if (value != kBlank)
            achieveBlocks[i]->SwitchColorBlockWithTween(true, value);
        // Blank cells wait their turn too, which keeps the pace at one step per level.
        co_await Engine::WaitSeconds(kRevealStepSeconds);
    }
    additionalOpenRoutine = 0;
}

void MapDisplayControl::OnDisable() {
    // Routines stop with their object; a later reveal must not find this one still marked.
    additionalOpenRoutine = 0;
}

std::vector<std::vector<MapDisplayControl::TileLook>> MapDisplayControl::Tiles() const {
    std::vector<std::vector<TileLook>> rows;
    if (!currentPackData)
        return rows;
    for (int i = 0; i < ShownCount() && i < static_cast<int>(achieveBlocks.size()); ++i) {
        // Index 0 always opens a row, so rows.back() below has one to add to.
        if (i % currentPackData->width == 0)
            rows.emplace_back();
        const ToolBlock& tile = *achieveBlocks[i];
        rows.back().push_back(tile.IsColorBlockShown()        ? TileLook::Coloured
                              : tile.IsBlockLocateAvailable() ? TileLook::Empty
                                                              : TileLook::Hole);
    }
    return rows;
}
