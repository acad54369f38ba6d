#pragma once
#include <string>
#include <vector>

#include "persistence/PackPeriodData.h"

// How often a new adventure pack starts, in the words a player reads ("every 2 weeks"), worked
// out from the pack periods: the most common spacing between the starts of periods that follow
// each other, or the one period's length. Empty when the periods say nothing readable.
namespace PackCadence {

std::string Of(const std::vector<PackPeriodData>& periods);
// "every day", "every week", "every 3 weeks", "every 10 days"; empty for no days.
std::string Wording(int days);

}  // namespace PackCadence
