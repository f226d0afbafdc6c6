/*
 * Flattens a scene object's position and rotation onto the ground plane, world z becoming the
 * second component, for the driver's pose.
 */
#include "autopilot/SceneReading.h"

#include "platform/scene/GameObject.h"
#include "platform/vehicle/BusVehicle.h"

namespace brindor::autopilot {

glm::vec2 GroundOf(const engine::GameObject& object) {
    const glm::vec3 p = object.position();
    return {p.x, p.z};
}

glm::vec2 FacingOf(const engine::GameObject& object) {
    const glm::vec3 f = object.rotation() * glm::vec3(0, 0, -1);
    const glm::vec2 g{f.x, f.z};
    const float len = glm::length(g);
    // Facing almost straight up or down leaves too little to normalise, so -Z stands in.
    return len > 1e-4f ? g / len : glm::vec2(0, -1);
}

BusPose PoseOf(const engine::GameObject& bus, const engine::BusVehicle& vehicle) {
    return {GroundOf(bus), FacingOf(bus), vehicle.forwardSpeed()};
}

} // namespace brindor::autopilot
