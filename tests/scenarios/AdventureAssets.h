#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "platform/Json.h"

namespace Scenario {

// Writes into `assets` a copy of the shipped assets with the pack's file and the files of its
// levels (level i as <pack>_<i>); with `live`, the pack is the running period's, so the main
// scene offers it.
void WriteAdventureAssets(const std::filesystem::path& assets, const PuzzleGame::PackData& pack,
                          const std::vector<PuzzleGame::LevelData>& levels, bool live);

// A pack of `levelCount` levels whose picture is one row of coloured tiles.
PuzzleGame::PackData RowPack(const std::string& name, int levelCount);

// Writes into `assets` (a copy of the shipped assets already) the pack's file and the files of
// its levels, level i as <pack>_<i>.
void WritePackFiles(const std::filesystem::path& assets, const PuzzleGame::PackData& pack,
                    const std::vector<PuzzleGame::LevelData>& levels);

// Replaces the tuning's pack periods: {key, startDate, endDate} each, in order.
void WritePackPeriods(const std::filesystem::path& assets,
                      const std::vector<std::vector<std::string>>& periods);

// An 8 x 8 level of `pack` on an empty board asking for `quests` ({999, n}: a score above n).
PuzzleGame::LevelData EmptyBoardLevel(const std::string& pack, int index,
                                      std::vector<PuzzleGame::QuestData> quests);

// A stored adventure attempt under way: `field` as the state stores it (8 cells a column, the
// bottom first), the quests left, the score so far, and two single red cells in the tray.
std::string StoredAttemptWithTwoSingleCells(const std::vector<int>& field,
                                            const Engine::Json& quests, int score);

}  // namespace Scenario
