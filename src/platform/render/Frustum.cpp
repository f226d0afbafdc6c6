/*
 * Builds six inward-facing planes from a view-projection matrix and rejects a sphere or box only
 * when it lies wholly outside one of them, so a shape near a frustum corner can pass without being
 * visible.
 */
#include "platform/render/Frustum.h"

namespace engine {

Frustum Frustum::Of(const glm::mat4& m) {
    Frustum f;
    // glm stores columns, so after transposing, t[i] is row i.
    const glm::mat4 t = glm::transpose(m);
    f.planes[0] = t[3] + t[0];
    f.planes[1] = t[3] - t[0];
    f.planes[2] = t[3] + t[1];
    f.planes[3] = t[3] - t[1];
    f.planes[4] = t[3] + t[2];
    f.planes[5] = t[3] - t[2];
    for (auto& p : f.planes) {
        p /= glm::length(glm::vec3(p));
    }
    return f;
}

bool Frustum::Sphere(glm::vec3 c, float r) const {
    for (const auto& p : planes) {
        if (glm::dot(glm::vec3(p), c) + p.w < -r) {
            return false;
        }
    }
    return true;
}

bool Frustum::Box(const Bounds& b) const {
    const glm::vec3 c = b.center(), e = b.extents();
    for (const auto& p : planes) {
        const glm::vec3 n(p);
        // The box's reach along n: n = (0.6, 0.8, 0) with extents (1, 2, 5) gives 0.6 + 1.6 = 2.2.
        const float r = glm::dot(glm::abs(n), e);
        if (glm::dot(n, c) + p.w < -r) {
            return false;
        }
    }
    return true;
}

} // namespace engine
