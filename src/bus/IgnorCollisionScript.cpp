/*
 * Looks up the box and both meshes afresh in each frame, keeping no record of pairs already
 * ignored.
 */
#include "bus/IgnorCollisionScript.h"

#include "platform/physics/ShapeColliders.h"
#include "platform/scene/GameObject.h"

namespace brindor {

namespace {

void Ignore(engine::GameObject* meshes, engine::BoxCollider& box) {
    // A missing object or one without a mesh collider is skipped, so one pair works without the
    // other.
    if (auto* mesh = meshes ? meshes->GetComponent<engine::MeshCollider>() : nullptr) {
        engine::Collider::IgnoreCollision(*mesh, box);
    }
}

} // namespace

void IgnorCollisionScript::OnFrame() {
    auto* box = gameObject().GetComponentInChildren<engine::BoxCollider>();
    if (!box) {
        return;
    }
    Ignore(Collider, *box);
    Ignore(LockCollider, *box);
}

} // namespace brindor
