#pragma once

#include "platform/ads/AdTypes.h"

#include <vector>

namespace brindor {

// What the house adverts promote: the game's own missions, buses and rewards.
std::vector<engine::ads::Promotion> HousePromotions();

} // namespace brindor
