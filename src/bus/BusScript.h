#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// The behaviour every drivable bus carries in a mission: the speed reading, fuel and health
// the rest of the mission reads, as class-wide values.
class BusScript : public engine::Component {
public:
    static inline float speed = 0;  // |velocity| in m/s × 3, the game's speed unit
    static inline float health = 1; // 1.0 = undamaged; not clamped
    static inline float fuel = 0;   // 1.0 = a full tank
};

} // namespace brindor
