/*
 * Builds Bullet shapes from colliders and assembles a body's compound shape, mass and activation
 * state in its Record. RebuildBody takes the record out of the world, has BuildShape make a child
 * for each collider, places the children around the centre of mass and then enters the record
 * again. ApplyMass and ApplyActivation read what the record already holds, so `kinematic`,
 * `compound` and `canSleep` must be set before they run. The step also calls those two alone when
 * only the mass or the sleep setting has changed.
 */
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

// Boxes, spheres and capsules pass at any size because BuildShape clamps them. A mesh must pass
// here first, since BuildShape dereferences its pointer without a check.
bool physics_detail::Usable(const ColliderShape& s) {
    return s.kind != ColliderShape::Kind::Mesh ||
           (s.mesh && s.mesh->triangleCount() > 0 && !s.mesh->vertices.empty());
}

OwnedShape physics_detail::BuildShape(const Collider& c, glm::vec3 scale, bool convexOnly) {
    const ColliderShape s = c.shape();
    const glm::vec3 k = glm::abs(scale);
    OwnedShape out;
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        // The floor of 1e-3 on each half extent keeps a box with a zero size or scale from
        // becoming flat.
        out.shape = std::make_unique<btBoxShape>(Bt(glm::max(s.halfExtents * k, glm::vec3(1e-3f))));
        break;
    case ColliderShape::Kind::Sphere:
        // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2, 3)
        // gives 1.5.
        out.shape =
            std::make_unique<btSphereShape>(std::max(s.radius * std::max({k.x, k.y, k.z}), 1e-3f));
        break;
    case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(s.axis, 0, 2);
        // The remainder picks the two axes across the capsule: for axis 1 they are 2 and 0. The
        // wider one scales the radius.
        const float across = std::max(k[(axis + 1) % 3], k[(axis + 2) % 3]);
        const float r = std::max(s.radius * across, 1e-3f);
        // Bullet measures a capsule between the centres of its caps, while `height` here includes
        // them. Height 2 and radius 0.5 give 1; a height below the diameter gives 0, which leaves
        // a sphere.
        const float h = std::max(s.height * k[axis] - 2 * r, 0.0f);
        if (axis == 0) {
            out.shape = std::make_unique<btCapsuleShapeX>(r, h);
        } else if (axis == 2) {
            out.shape = std::make_unique<btCapsuleShapeZ>(r, h);
        } else {
            out.shape = std::make_unique<btCapsuleShape>(r, h);
        }
        break;
    }
    case ColliderShape::Kind::Mesh: {
        const TriangleMesh& m = *s.mesh;
        if (convexOnly) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (glm::vec3 v : m.vertices) {
                // `false` puts off the bounds update at each point; recalcLocalAabb does it once
                // after the loop.
                hull->addPoint(Bt(v * k), false);
            }
            hull->recalcLocalAabb();
            out.shape = std::move(hull);
            break;
        }
        // An unscaled mesh is shared with the collider. Any other scale gets its own copy, as
        // Bullet will read the vertices in place.
        if (k == glm::vec3(1)) {
            out.mesh = s.mesh;
        } else {
            auto scaled = std::make_shared<TriangleMesh>(m);
            for (glm::vec3& v : scaled->vertices) {
                v *= k;
            }
            out.mesh = std::move(scaled);
        }
        // Bullet gets raw pointers and strides, not copies, so the element sizes must match and
        // `out.mesh` must live as long as the shape.
        static_assert(sizeof(std::uint32_t) == sizeof(int) && sizeof(glm::vec3) == 12);
        out.triangles = std::make_unique<btTriangleIndexVertexArray>(
            int(out.mesh->triangleCount()),
            reinterpret_cast<int*>(const_cast<std::uint32_t*>(out.mesh->indices.data())),
            int(3 * sizeof(int)), int(out.mesh->vertices.size()),
            reinterpret_cast<btScalar*>(const_cast<glm::vec3*>(out.mesh->vertices.data())),
            int(sizeof(glm::vec3)));
        out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
        break;
    }
    }
    return out;
}

// Rebuilds a body's compound shape and mass from its colliders and its settings.
void PhysicsWorld::Impl::RebuildBody(Record& r) {
    Rigidbody& rb = *r.owner;
    btRigidBody& b = *r.body();
    Leave(r);
    // Null entries go first, so that child i of the compound is `colliders[i]`, which ColliderAt
    // relies on.
    std::erase(r.colliders, nullptr);
    r.pose = WorldPose(rb.gameObject());
    const btTransform com = CentreOfMass(r.pose, rb.centerOfMass);
    // Bullet puts a body's origin at its centre of mass, so children are placed relative to that.
    // With the object at (0, 5, 0) and a centre of mass of (0, 1, 0) at scale 1, a collider at the
    // object's position gets the offset (0, -1, 0).
    const btTransform toLocal = com.inverse();
    r.compound = std::make_unique<btCompoundShape>(true, int(r.colliders.size()));
    r.shapes.clear();
    r.kinematic = rb.isKinematic;
    for (std::size_t i = 0; i < r.colliders.size(); ++i) {
        Collider& c = *r.colliders[i];
        const Pose cp = ColliderPose(c);
        r.shapes.push_back(BuildShape(c, cp.scale, !r.kinematic));
        r.compound->addChildShape(toLocal * ToBt(cp), r.shapes.back().shape.get());
        c.child_ = int(i);
    }
    const bool solid = r.compound->getNumChildShapes() > 0;
    b.setCollisionShape(solid ? static_cast<btCollisionShape*>(r.compound.get()) : r.empty.get());
    if (solid) {
        // The whole compound has one friction and one restitution; the first collider supplies
        // both.
        b.setFriction(r.colliders[0]->material.friction);
        b.setRestitution(r.colliders[0]->material.restitution);
    }
    b.setWorldTransform(com);
    b.setInterpolationWorldTransform(com);
    ApplyMass(r);
    r.gravity = rb.useGravity;
    b.setGravity(r.gravity ? Bt(gravity) : btVector3(0, 0, 0));
    r.canSleep = rb.canSleep;
    r.group = r.kinematic ? kKinematicSolid : kBodySolid;
    // A negative setting means automatic: a quarter of the thinnest side of the bounds, so about
    // 0.25 for a body of 1 x 2 x 4.
    if (rb.sweepThreshold >= 0) {
        r.sweepThreshold = rb.sweepThreshold;
    } else if (solid) {
        btVector3 lo, hi;
        r.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 size = hi - lo;
        r.sweepThreshold = 0.25f * std::min({size.x(), size.y(), size.z()});
    } else {
        r.sweepThreshold = 0;
    }
    Enter(r);
    ApplyActivation(r);
    r.shapeDirty = false;
    r.before = com;
    rb.ApplyConstraints();
}

void PhysicsWorld::Impl::ApplyMass(Record& r) {
    Rigidbody& rb = *r.owner;
    btRigidBody& b = *r.body();
    r.mass = rb.mass;
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (r.kinematic) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0, btVector3(0, 0, 0));
    } else {
        b.setCollisionFlags(flags & ~btCollisionObject::CF_STATIC_OBJECT);
        // Bullet takes a mass of 0 as immovable, so a dynamic body keeps at least 1e-3.
        const float mass = std::max(rb.mass, 1e-3f);
        btVector3 inertia(0, 0, 0);
        if (r.compound->getNumChildShapes() > 0) {
            r.compound->calculateLocalInertia(mass, inertia);
        } else {
            // With no shape to measure, this is the inertia of a solid sphere of radius 0.5: 0.4 *
            // mass * 0.25. Zero inertia would stop the body from turning.
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
        }
        b.setMassProps(mass, inertia);
    }
    b.updateInertiaTensor();
}

void PhysicsWorld::Impl::ApplyActivation(Record& r) {
    btRigidBody& b = *r.body();
    // The state is forced because Bullet's plain setter will not leave DISABLE_DEACTIVATION, which
    // would keep a body awake after sleeping is allowed again.
    if (r.kinematic || !r.canSleep) {
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
    }
}

} // namespace engine
