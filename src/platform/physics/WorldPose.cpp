/*
 * Finds an object's world placement by recursing to the root and composing the poses on the way
 * back.
 */
#include "platform/physics/WorldPose.h"

#include "platform/scene/GameObject.h"

namespace engine::physics_detail {

Pose WorldPose(const GameObject& object) {
    Pose local{object.localPosition(), object.localRotation(), object.localScale()};
    const GameObject* parent = object.parent();
    if (!parent) {
        return local;
    }
    const Pose up = WorldPose(*parent);
    // With the parent at x = 10, unrotated and scaled by 2, a child at local x = 3 lands at 10 + 2
    // * 3 = 16.
    return Pose{Apply(up, local.position), up.rotation * local.rotation, up.scale * local.scale};
}

} // namespace engine::physics_detail
