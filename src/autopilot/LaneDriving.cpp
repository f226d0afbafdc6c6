#include "autopilot/LaneDriving.h"

#include "platform/vehicle/BusProfile.h"

#include <algorithm>
#include <cmath>

namespace brindor::autopilot {

Handling Handling::Of(const engine::BusProfile& p) {
    Handling h;
    h.wheelbase = p.wheelbase;
    // The front axle sits frontOverhang behind the nose, the rear one a wheelbase further.
    h.rearAxleBehind = p.wheelbase + p.frontOverhang - 0.5f * p.length();
    h.halfLength = 0.5f * p.length();
    h.halfWidth = 0.5f * p.width();
    h.maxSteerAngle = p.maxSteerAngle;
    h.highSpeedSteerAngle = p.highSpeedSteerAngle;
    h.steerFadeSpeed = p.steerFadeSpeed;
    return h;
}

float PursuitSteer(const Polyline& path, float along, const BusPose& bus, const Handling& h,
                   bool reverse) {
    const float speed = std::abs(bus.forwardSpeed);
    const glm::vec2 axle = bus.at - bus.facing * h.rearAxleBehind;
    const float look = reverse ? std::clamp(4.0f + 0.6f * speed, 4.0f, 8.0f)
                               : std::clamp(3.0f + 0.7f * speed, 4.5f, 22.0f);
    // Forwards, the aim is measured from where the rear axle is along the path: from the
    // body's centre it would lie further ahead, and the bus would cut into every bend.
    const float from = reverse ? along : path.Project(axle, along - 8, along + 2).s;
    const glm::vec2 aim = path.PointAt(reverse ? from - look : from + look);
    const glm::vec2 motion = reverse ? -bus.facing : bus.facing;
    const glm::vec2 to = aim - axle;
    const float dist = std::max(1.0f, glm::length(to));
    // Sideways share of the aim, + when it lies to the right of the way of travel.
    const float sinAlpha = glm::dot(to, RightOf(motion)) / dist;
    const float curvature = 2 * sinAlpha / dist;
    float angle = glm::degrees(std::atan(curvature * h.wheelbase));
    if (reverse) {
        angle = -angle; // backing, the front swings the other way
    }
    const float fade = std::clamp(speed / h.steerFadeSpeed, 0.0f, 1.0f);
    const float limit = h.maxSteerAngle + (h.highSpeedSteerAngle - h.maxSteerAngle) * fade;
    return std::clamp(angle / limit, -1.0f, 1.0f);
}

float SpeedAhead(const Polyline& path, float along, float stopAt, const SpeedLimits& limits,
                 const std::vector<glm::vec2>& speeds) {
    float best = limits.cruise;
    constexpr float kStep = 2, kHorizon = 90;
    std::size_t step = 0;
    for (float d = 0; d <= kHorizon; d += kStep) {
        const float s = along + d;
        if (s > path.length()) {
            break;
        }
        while (step + 1 < speeds.size() && speeds[step + 1].x <= s) {
            ++step;
        }
        if (step < speeds.size()) {
            const float road = std::min(limits.cruise, speeds[step].y);
            best = std::min(best, std::sqrt(road * road + 2 * limits.braking * d));
        }
        const float k = path.CurvatureAt(s, 4);
        if (k > 1e-4f) {
            const float bend = std::sqrt(limits.sideways / k);
            best = std::min(best, std::sqrt(bend * bend + 2 * limits.braking * d));
        }
    }
    if (stopAt >= 0) {
        const float left = std::max(0.0f, stopAt - along);
        // Slowing at the planned rate, and a last creep that ends on the mark.
        best = std::min(best, std::sqrt(2 * limits.braking * left));
        best = std::min(best, 0.6f * left + 0.25f);
        if (left <= 0.05f) {
            best = 0;
        }
    }
    return best;
}

Pedals PedalsFor(float target, float speed) {
    Pedals p;
    const float error = target - speed;
    if (target <= 0.01f) {
        p.brake = 1;
        return p;
    }
    if (error > 0) {
        p.throttle = std::clamp(0.25f + 0.35f * error, 0.0f, 1.0f);
    } else if (error < -0.4f) {
        p.brake = std::clamp(-0.25f * error, 0.0f, 1.0f);
    } else {
        p.throttle = std::clamp(0.15f + 0.35f * error, 0.0f, 0.2f);
    }
    return p;
}

} // namespace brindor::autopilot
