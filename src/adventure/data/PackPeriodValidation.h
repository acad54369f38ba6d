#pragma once
#include <filesystem>

#include "adventure/data/DataFileValidation.h"

namespace PuzzleGame {

// Checks the pack periods of the asset folder's GameConfig ("Resources/GameConfig.json"): the
// file reads, every period's pack file exists, and the periods follow each other in list order
// without a gap or an overlap (each starts one second after the last ends, the dates' finest
// step, since both ends of a period are live).
DataFileCheck ValidatePackPeriods(const std::filesystem::path& assetFolder);

}  // namespace PuzzleGame
