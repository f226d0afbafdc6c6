#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// How an object looks when nothing better is known: a box or a cylinder in the object's
// space, and a colour. Built scenes put it on the objects that should be seen; the renderer
// draws it (placed by the object's transform, scaled by its scale).
struct ShapeHint : Component {
    enum class Kind { Box, Cylinder };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f}; // Box
    float radius = 0.5f;         // Cylinder, about the object's Y axis
    float height = 1.0f;         // Cylinder
    glm::vec3 center{0};         // offset in the object's space
    glm::vec4 colour{0.8f, 0.8f, 0.8f, 1.0f};
};

} // namespace engine
