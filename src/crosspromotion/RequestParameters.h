#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Quillo::CrossPromotion {

// Request parameters in the order they are sent.
using RequestParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace Quillo::CrossPromotion
