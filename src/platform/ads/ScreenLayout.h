#pragma once

#include "platform/ads/AdTypes.h"

namespace engine::ads {

// Where a banner of this size sits at this position on the virtual screen: centred
// horizontally for top and bottom, flush with the corner otherwise.
AdRect BannerRect(AdSize size, AdPosition position);

} // namespace engine::ads
