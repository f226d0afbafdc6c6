#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

// Shortcuts for game code: the running runtime's physics world.
namespace Physics {

inline bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit,
                    const RaycastFilter& filter = {}) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->Raycast(origin, direction, maxDistance, hit, filter);
}

inline void IgnoreCollision(Collider& a, Collider& b, bool ignore = true) {
    Collider::IgnoreCollision(a, b, ignore);
}

} // namespace Physics

} // namespace engine
