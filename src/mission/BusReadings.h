#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// The player's bus as the mission rules see it. The readings are class-wide so that every
// stop, bay, panel and the mission manager can read the bus without a reference to it; the
// bus controller (`BusScript`, which derives from this) measures and fills them, and the
// mission manager finds the bus as the object that carries one.
class BusReadings : public engine::Component {
public:
    // The body's speed in metres per second times 3: the speed unit of the whole game.
    static inline float speed = 0;
    // Condition of the bus, 1.0 = undamaged; not clamped, it can go below 0.
    static inline float health = 1;
    // Fuel in the tank, 1.0 = full (100 litres); loaded when the bus is created.
    static inline float fuel = 0;
};

} // namespace brindor
