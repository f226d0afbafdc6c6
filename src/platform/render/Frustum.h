#pragma once

// Culling tests against the six planes of a view-projection's frustum.

#include "platform/render/Mesh.h"

namespace engine {

struct Frustum {
    glm::vec4 planes[6]; // pointing inwards, xyz normalised

    static Frustum Of(const glm::mat4& viewProjection);
    bool Sphere(glm::vec3 centre, float radius) const;
    bool Box(const Bounds& b) const;
};

} // namespace engine
