#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

#include <memory>

namespace engine {

// A box of `size` (full lengths along the object's axes).
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
    ColliderShape shape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape shape() const override;
};

// A capsule along one of the object's axes; `height` is end to end, caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int axis = 1; // 0 = X, 1 = Y, 2 = Z
    ColliderShape shape() const override;
};

// Triangles: exact for static and kinematic colliders; on a moving body the convex hull of
// the vertices stands in, since a dynamic concave shape cannot be simulated.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const TriangleMesh> mesh;
    ColliderShape shape() const override;
};

} // namespace engine
