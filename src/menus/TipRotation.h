#pragma once

#include "platform/time/Sequence.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace brindor {

// The tip line of the splash and the mission loading screen: one frame after it starts the
// first tip, then every 2 s of game time the next, up to the `count`th, which stays. Fewer
// tips than `count` stop at the last one there is.
engine::Sequence RotateTips(engine::Label* line, const std::vector<std::string>* tips, int count);

inline constexpr float kTipSeconds = 2.0f;

} // namespace brindor
