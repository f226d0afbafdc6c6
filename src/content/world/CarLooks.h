#pragma once

#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace brindor::world {

// The car body every traffic and parked car wears, in white and trim colours (the paint is the
// renderer's material colour), sized to the traffic facility's car.
const engine::MeshPtr& CarBodyMesh();

// Draws a car built by the traffic facility with the car body in `paint` instead of its
// plain box.
void DressCar(engine::GameObject& car, glm::vec4 paint);

} // namespace brindor::world
