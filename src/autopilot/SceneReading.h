#pragma once

#include "autopilot/LaneDriving.h"

#include <glm/glm.hpp>

namespace engine {
class BusVehicle;
class GameObject;
} // namespace engine

namespace brindor::autopilot {

// An object's place on the ground plane (x, z).
glm::vec2 GroundOf(const engine::GameObject& object);
// The way an object faces (-Z) on the ground plane.
glm::vec2 FacingOf(const engine::GameObject& object);
// What the driver reads of its bus: where it stands, the way it faces, its speed.
BusPose PoseOf(const engine::GameObject& bus, const engine::BusVehicle& vehicle);

} // namespace brindor::autopilot
