#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

// The nearest thing a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    void* nativeBody = nullptr; // the physics engine's body that was hit (vehicle facility)

    Rigidbody* rigidbody() const;
};

// What a ray may hit: by default solid colliders only.
struct RaycastFilter {
    bool hitTriggers = false;
    const Rigidbody* ignoreBody = nullptr; // skip this body's colliders (and triggers)
};

} // namespace engine
