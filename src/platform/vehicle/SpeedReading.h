#pragma once

#include <glm/glm.hpp>

namespace engine {

// The game's speed unit: 3 × metres per second. The speedometer shows it and every speed
// rule of the game compares against it.
constexpr float kSpeedUnitsPerMetrePerSecond = 3.0f;

inline float SpeedReading(glm::vec3 velocity) {
    return glm::length(velocity) * kSpeedUnitsPerMetrePerSecond;
}

} // namespace engine
