#pragma once

// The inside of the physics world, shared by the files that make it up: PhysicsWorld.cpp (the
// world itself), PhysicsShapes.cpp (Bullet shapes from colliders, a body's compound shape and
// mass), PhysicsMembership.cpp (colliders and bodies joining and leaving), PhysicsQueries.cpp
// (rays and the sweeps of fast bodies) and PhysicsStep.cpp (one fixed step and its contacts).
// Only those include it.

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayGrid.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/WorldPose.h"
#include "platform/scene/GameObject.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace physics_detail {

using namespace bullet;

// Collision groups: which kinds of object meet. Static things never meet each other, and
// static triggers only notice things that move.
enum Group : int {
    kStaticSolid = 1 << 0,
    kBodySolid = 1 << 1,
    kKinematicSolid = 1 << 2,
    kStaticTrigger = 1 << 3,
    kBodyTrigger = 1 << 4,
};
constexpr int kSolids = kStaticSolid | kBodySolid | kKinematicSolid;
constexpr int kTriggers = kStaticTrigger | kBodyTrigger;

inline int MaskOf(int group) {
    switch (group) {
    case kStaticSolid:
        return kBodySolid;
    case kBodySolid:
        return kSolids | kTriggers;
    case kKinematicSolid:
        return kBodySolid | kTriggers;
    case kStaticTrigger:
        return kBodySolid | kKinematicSolid | kBodyTrigger;
    default: // kBodyTrigger
        return kBodySolid | kKinematicSolid | kTriggers;
    }
}

enum class Kind { Static, Body, Trigger };

// A shape and the triangle data it points into.
struct OwnedShape {
    std::shared_ptr<const TriangleMesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

// One object in the physics world: a static collider, a trigger volume, or a body with the
// solid colliders that move with it (children of one compound shape, in `colliders` order).
struct Record {
    Kind kind = Kind::Static;
    Rigidbody* owner = nullptr; // Body: its component; Trigger: the body it rides on
    std::vector<Collider*> colliders;
    std::vector<OwnedShape> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btCollisionObject> object; // declared after the shapes it uses
    int group = 0;
    std::size_t slot = 0;
    std::size_t watch = SIZE_MAX;       // Static and Trigger: its entry in the world's watch list
    std::uint32_t ray = RayGrid::kNone; // Static and Body while in the world: its ray entry
    bool inWorld = false;
    bool shapeDirty = false;
    Pose pose;               // the object placement last taken or written back
    std::uint64_t stamp = 0; // the object's transform stamp when `pose` was last checked

    // Bodies.
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    bool canSleep = true;
    float sweepThreshold = 0;
    btTransform before = btTransform::getIdentity(); // centre of mass before the step
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};

    btRigidBody* body() const { return btRigidBody::upcast(object.get()); }
};

// Where a static collider's or trigger's object stood when it was last placed. These sit side
// by side for all of them, so the check every step touches as little memory as it can.
struct Watch {
    const GameObject* object = nullptr;
    transform_stamps::Slot slot = transform_stamps::kNoSlot; // the object's transform stamp
    Pose objectPose;
    Record* record = nullptr;
    std::uint64_t stamp = 0; // the object's transform stamp when its pose was taken
};

// Every physics world of the process, and the components waiting for a world of their runtime.
std::vector<PhysicsWorld*>& Worlds();
std::vector<Collider*>& WaitingColliders();
std::vector<Rigidbody*>& WaitingBodies();

inline Record* RecordOf(const btCollisionObject* o) {
    return o ? static_cast<Record*>(o->getUserPointer()) : nullptr;
}

// The collider of a record that a contact or ray met; `index` is the compound child.
inline Collider* ColliderAt(const Record& r, int index) {
    if (r.kind != Kind::Body || r.colliders.size() == 1) {
        return r.colliders.empty() ? nullptr : r.colliders[0];
    }
    if (index >= 0 && std::size_t(index) < r.colliders.size()) {
        return r.colliders[index];
    }
    for (Collider* c : r.colliders) {
        if (c) {
            return c;
        }
    }
    return nullptr;
}

// True when some collider of `a` ignores some collider of `b`.
inline bool Ignoring(const Record& a, const Record& b) {
    for (const Collider* c : a.colliders) {
        if (!c) {
            continue;
        }
        for (Collider* other : c->ignoredColliders()) {
            if (std::find(b.colliders.begin(), b.colliders.end(), other) != b.colliders.end()) {
                return true;
            }
        }
    }
    return false;
}

inline Pose ColliderPose(const Collider& c) {
    Pose p = WorldPose(c.gameObject());
    p.position = Apply(p, c.center);
    p.scale = glm::abs(p.scale);
    return p;
}

inline btTransform ToBt(const Pose& p) {
    return btTransform(Bt(p.rotation), Bt(p.position));
}

// The centre-of-mass frame of a body whose object stands at `p`.
inline btTransform CentreOfMass(const Pose& p, glm::vec3 centerOfMass) {
    return btTransform(Bt(p.rotation), Bt(Apply(p, centerOfMass)));
}

// Whether a collider's shape can be built (a mesh needs triangles).
bool Usable(const ColliderShape& s);
// The Bullet shape of a collider at a scale; `convexOnly` makes a mesh a convex hull (moving
// bodies cannot carry triangle meshes).
OwnedShape BuildShape(const Collider& c, glm::vec3 scale, bool convexOnly);

// The broadphase's pair test: groups, one body's own parts, and ignored pairs.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
            return false;
        }
        const Record* r0 = RecordOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Record* r1 = RecordOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!r0 || !r1) {
            return true;
        }
        if (r0->owner && r0->owner == r1->owner) {
            return false;
        }
        return !Ignoring(*r0, *r1);
    }
};

} // namespace physics_detail

struct PhysicsWorld::Impl {
    using Record = physics_detail::Record;
    using Kind = physics_detail::Kind;

    Impl(PhysicsWorld& s, Runtime& rt)
        : self(s), runtime(rt), dispatcher(&config),
          world(&dispatcher, &broadphase, &solver, &config) {
        world.setGravity(bullet::Bt(gravity));
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    PhysicsWorld& self;
    Runtime& runtime;
    glm::vec3 gravity{0, -9.81f, 0};
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics_detail::DynamicsWorld world;
    physics_detail::PairFilter filter;
    std::vector<std::unique_ptr<Record>> statics, bodies, triggers;
    std::vector<physics_detail::Watch> watches;
    std::vector<Collider*> colliderQueue;
    std::vector<Rigidbody*> bodyQueue;
    physics_detail::ContactTracker contacts;
    physics_detail::RayGrid rays;
    std::vector<Record*> followed; // statics placed again this step, their boxes to re-list
    std::vector<physics_detail::Touch> touches;
    std::int64_t steps = 0;
    bool anyShapeDirty = false; // some body's shape waits to be rebuilt

    std::vector<std::unique_ptr<Record>>& ListOf(Kind k) {
        return k == Kind::Static ? statics : k == Kind::Body ? bodies : triggers;
    }

    // Joining and leaving (PhysicsMembership.cpp).
    void Queue(Collider& c);
    void Queue(Rigidbody& rb);
    Record& Add(std::unique_ptr<Record> r);
    void Enter(Record& r);
    void Leave(Record& r);
    void Destroy(Record& r);
    void MakeStatic(Collider& c);
    void MakeTrigger(Collider& c, Rigidbody* owner);
    void MakeBody(Rigidbody& rb);
    void Detach(Collider& c);
    void Place(Collider& c);
    void RemoveCollider(Collider& c);
    void RemoveBody(Rigidbody& rb);
    // Rays ask for this many times a step, so nothing is called when nothing waits.
    void Sync() {
        if (!bodyQueue.empty() || !colliderQueue.empty() || anyShapeDirty) {
            SyncWaiting();
        }
    }
    void SyncWaiting();

    // A body's shape and mass (PhysicsShapes.cpp).
    void RebuildBody(Record& r);
    void ApplyMass(Record& r);
    void ApplyActivation(Record& r);

    // One step (PhysicsStep.cpp).
    void FollowObjects(float dt);
    void FollowWatched(physics_detail::Watch& w, std::vector<Collider*>& reshape);
    static void Pin(Rigidbody& rb, btRigidBody& b);
    void AfterStep();
    static btVector3 PointVelocity(const Record& r, const btVector3& point);
    static GameObject* BodyObject(const Record& r);
    void CollectTouches();
    void Step(float dt);

    // The sweep of a fast body (PhysicsQueries.cpp).
    void Sweep(Record& r);
};

} // namespace engine
