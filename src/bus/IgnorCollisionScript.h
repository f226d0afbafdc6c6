#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// Lets its object's box pass through two meshes (a gate and its lock, say): contacts between
// the first box collider on this object or its children and the mesh colliders of `Collider`
// and `LockCollider` are ignored, checked again every frame so that colliders made later are
// covered too.
class IgnorCollisionScript : public engine::Component {
public:
    engine::GameObject* Collider = nullptr;
    engine::GameObject* LockCollider = nullptr;

    void OnFrame() override;
};

} // namespace brindor
