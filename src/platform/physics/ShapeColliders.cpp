/*
 * Each collider packs its current fields into a fresh ColliderShape, setting the kind and the
 * measurements that go with it; the box alone converts, from full lengths to half extents (a side
 * of 1 gives 0.5).
 */
#include "platform/physics/ShapeColliders.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.halfExtents = size * 0.5f;
    return s;
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius;
    return s;
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.axis = axis;
    return s;
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh;
    return s;
}

} // namespace engine
