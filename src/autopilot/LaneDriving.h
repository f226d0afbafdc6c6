#pragma once

#include "autopilot/Polyline.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
struct BusProfile;
}

namespace brindor::autopilot {

// Something in the way: a car driving or parked, on the ground plane.
struct Obstacle {
    glm::vec2 at{0};
    glm::vec2 facing{0, -1};
    glm::vec2 halfSize{1.0f, 2.4f}; // across and along its heading
    glm::vec2 velocity{0};          // m/s on the ground plane
    bool driving = false;           // a car of the traffic (not parked, not a guess ahead)
};

// What the driver knows of its own bus in a frame.
struct BusPose {
    glm::vec2 at{0}; // the body's centre on the ground plane
    glm::vec2 facing{0, -1};
    float forwardSpeed = 0; // m/s along `facing`, negative backwards
};

// The handling figures the driver steers and brakes by.
struct Handling {
    float wheelbase = 6;
    float rearAxleBehind = 2.7f; // from the body's centre
    float halfLength = 6;
    float halfWidth = 1.3f;
    float maxSteerAngle = 38, highSpeedSteerAngle = 6, steerFadeSpeed = 28; // degrees, m/s
    static Handling Of(const engine::BusProfile& profile);
};

// How fast to go, in m/s.
struct SpeedLimits {
    float cruise = 22.2f;  // the most on any road (80 km/h)
    float sideways = 1.6f; // m/s² of cornering the bus is allowed
    float braking = 2.2f;  // m/s² the driver plans to slow down at
};

// The steering (-1 left .. 1 right) that brings the bus onto the path: pure pursuit from the
// rear axle towards a point a speed-dependent distance ahead along the path (behind, when
// `reverse`: the bus then backs along the path, from its end towards its start).
float PursuitSteer(const Polyline& path, float along, const BusPose& bus, const Handling& h,
                   bool reverse);

// The fastest speed at `along` from which the bus can still slow down for every bend ahead,
// keep to each road's speed (`speeds`: from distance x on, y m/s; none: `limits.cruise`
// throughout) and come to rest at `stopAt` (no stop when negative). Never above the cruise.
float SpeedAhead(const Polyline& path, float along, float stopAt, const SpeedLimits& limits,
                 const std::vector<glm::vec2>& speeds = {});

struct Pedals {
    float throttle = 0;
    float brake = 0;
};

// Throttle or brake to go from `speed` to `target` (both m/s, in the way of travel).
Pedals PedalsFor(float target, float speed);

} // namespace brindor::autopilot
