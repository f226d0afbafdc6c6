#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// The caution behaviour the level set-up adds to the bus in mission 14. It will answer the
// mission's roadside caution volumes: each flashes its message on the caution panel (most in a
// moment of half-speed slow motion) and goes, and the third wrong-way volume entered loses the
// mission. For now it only marks the bus of mission 14.
class LevelFourteenBusScript : public engine::Component {};

} // namespace brindor
