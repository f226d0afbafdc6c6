#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

namespace physics_detail {

// An object's placement in the world: position, rotation and the product of the scales of it
// and its parents (shear from rotated, unevenly scaled parents is ignored).
struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    bool operator==(const Pose&) const = default;
};

Pose WorldPose(const GameObject& object);

// Where a point given in the object's space ends up in the world.
inline glm::vec3 Apply(const Pose& p, glm::vec3 local) {
    return p.position + p.rotation * (p.scale * local);
}

} // namespace physics_detail
} // namespace engine
