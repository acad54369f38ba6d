#pragma once
#include <optional>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "platform/Component.h"
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"

namespace PuzzleGame {
class ToolBlock;
}

// The live pack's picture: one tile per cell, the tiles of the levels already cleared in their
// colours, so that finishing the pack completes the picture. Blank cells (0) stay blank tiles,
// holes (-1) show nothing.
class MapDisplayControl : public Engine::Component {
public:
    static constexpr float kRevealStepSeconds = 0.25f;

    // What a shown tile shows, for the driver and the tests.
    enum class TileLook { Hole, Empty, Coloured };

    // Tiles made so far; the first is made with the map, copies come from tileTemplate.
    std::vector<PuzzleGame::ToolBlock*> achieveBlocks;
    Engine::Template tileTemplate;
    Engine::Object* boardBackgroundImageRect = nullptr;
    Engine::Object* blockContainerTransform = nullptr;

    int InitializedLevel() const { return initializedLevel; }
    bool IsRevealing() const { return additionalOpenRoutine != 0; }
    const std::optional<PuzzleGame::PackData>& CurrentPackData() const { return currentPackData; }

    // Shows the pack's picture with its first `level` levels cleared (-1: the stored LevelIndex).
    void Init(const std::string& packName, int level);
    void RefreshPackAchievement();
    void RefreshPackAchievementState(int specificIndex);
    // Grows in, a quarter second apart, the tiles after the initialised ones up to `targetLevel`
    // levels; ignored while a reveal runs.
    void AdditionalOpenTo(int targetLevel);

    // The shown tiles, row by row from the picture's first row.
    std::vector<std::vector<TileLook>> Tiles() const;

protected:
    void OnDisable() override;

private:
    int ShownCount() const;
    int CellValue(int index) const;
    Engine::Routine Reveal(int targetLevel);

    std::optional<PuzzleGame::PackData> currentPackData;
    int initializedLevel = -1;
    Engine::RoutineScheduler::Id additionalOpenRoutine = 0;
};
