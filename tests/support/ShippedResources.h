#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// Copies this tree's "Resources" folder into `assets` with GameConfig's pack periods replaced by
// one period per key, each live for a year from 2026-01-01: a test's asset folder then holds the
// shipped tuning but only the packs the test brings.
void CopyResourcesWithPacks(const std::filesystem::path& assets,
                            const std::vector<std::string>& packKeys);

}  // namespace TestSupport
