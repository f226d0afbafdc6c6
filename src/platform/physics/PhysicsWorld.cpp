/*
 * Runs a Bullet world for one runtime and keeps it matched to the scene. Components only queue
 * themselves; Sync later turns them into records, before a step or a ray needs them. A step syncs,
 * copies object placements in, simulates, writes body placements back and then reports touches.
 * Records and components point at each other, so both sides must be cleared together when either
 * goes. Components enabled before their runtime has a world sit in waiting lists until one is
 * constructed.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RayGrid.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/WorldPose.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cstdint>

namespace engine {

namespace physics_detail {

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

// A pair meets only when each side's mask holds the other's group, so a change here has to be made
// on both sides. Two kinematic solids do not meet, and static solids are met by dynamic bodies
// alone.
int MaskOf(int group) {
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
    // Members are destroyed from the last up, so the shape goes before the index array it reads,
    // and that before the mesh data. Only triangle meshes fill the first two.
    std::shared_ptr<const TriangleMesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

// One object in the physics world: a static collider, a trigger volume, or a body with the
// solid colliders that move with it (children of one compound shape, in `colliders` order).
struct Record {
    Kind kind = Kind::Static;
    Rigidbody* owner = nullptr; // Body: its component; Trigger: the body it rides on
    // A body's list can hold nulls: a collider that leaves is blanked, not erased, so that the
    // compound's child numbers still match until the next rebuild.
    std::vector<Collider*> colliders;
    std::vector<OwnedShape> shapes;
    std::unique_ptr<btCompoundShape> compound;
    // A body without solid colliders still needs some shape to give Bullet.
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
    // The solver changes velocities as it settles a contact, so the speed of an impact has to come
    // from these.
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};

    // Null for triggers, which are ghost objects. Static colliders are rigid bodies of zero mass,
    // so they do return one.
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

} // namespace physics_detail

using namespace physics_detail;

namespace {

btVector3 Bt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
glm::vec3 Glm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat Glm(const btQuaternion& q) {
    // glm's constructor takes w first, Bullet's takes it last.
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

std::vector<PhysicsWorld*>& Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}
// Holds live colliders whose runtime has no world yet. A collider's waiting_ flag tells whether it
// is in here, which keeps it from being listed twice.
std::vector<Collider*>& WaitingColliders() {
    static std::vector<Collider*> list;
    return list;
}
std::vector<Rigidbody*>& WaitingBodies() {
    static std::vector<Rigidbody*> list;
    return list;
}

Record* RecordOf(const btCollisionObject* o) {
    // The user pointer is set when the object is made. Records live on the heap and stay put while
    // their owning pointers move about in the lists, so it holds for the record's whole life.
    return o ? static_cast<Record*>(o->getUserPointer()) : nullptr;
}

// The collider of a record that a contact or ray met; `index` is the compound child.
Collider* ColliderAt(const Record& r, int index) {
    // Statics and triggers have one collider, and for a mesh the index would be a triangle, not a
    // child, so it is left out of account here.
    if (r.kind != Kind::Body || r.colliders.size() == 1) {
        return r.colliders.empty() ? nullptr : r.colliders[0];
    }
    if (index >= 0 && std::size_t(index) < r.colliders.size()) {
        return r.colliders[index];
    }
    // Without a usable index the first collider still present stands for the body.
    for (Collider* c : r.colliders) {
        if (c) {
            return c;
        }
    }
    return nullptr;
}

// True when some collider of `a` ignores some collider of `b`.
bool Ignoring(const Record& a, const Record& b) {
    // Ignore lists are kept on both sides, so looking from one is enough. For bodies with several
    // colliders, a single ignored pair keeps the two whole objects from meeting.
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

Pose ColliderPose(const Collider& c) {
    Pose p = WorldPose(c.gameObject());
    // The centre is placed before the scale loses its sign, so a mirrored object keeps a mirrored
    // offset while its shape gets positive sizes.
    p.position = Apply(p, c.center);
    p.scale = glm::abs(p.scale);
    return p;
}

btTransform ToBt(const Pose& p) {
    return btTransform(Bt(p.rotation), Bt(p.position));
}

// The centre-of-mass frame of a body whose object stands at `p`.
btTransform CentreOfMass(const Pose& p, glm::vec3 centerOfMass) {
    return btTransform(Bt(p.rotation), Bt(Apply(p, centerOfMass)));
}

bool Usable(const ColliderShape& s) {
    // BuildShape dereferences the mesh without a check of its own, so Place asks this first and
    // leaves an unusable collider out of the world.
    return s.kind != ColliderShape::Kind::Mesh ||
           (s.mesh && s.mesh->triangleCount() > 0 && !s.mesh->vertices.empty());
}

// Builds the shape at world size, with the scale baked in, which is why a later change of scale
// needs a new shape. Sizes are held to at least a millimetre so that an axis scaled to zero leaves
// no degenerate shape. With convexOnly a mesh becomes its convex hull.
OwnedShape BuildShape(const Collider& c, glm::vec3 scale, bool convexOnly) {
    const ColliderShape s = c.shape();
    const glm::vec3 k = glm::abs(scale);
    OwnedShape out;
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        out.shape = std::make_unique<btBoxShape>(Bt(glm::max(s.halfExtents * k, glm::vec3(1e-3f))));
        break;
    case ColliderShape::Kind::Sphere:
        out.shape =
            std::make_unique<btSphereShape>(std::max(s.radius * std::max({k.x, k.y, k.z}), 1e-3f));
        break;
    case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(s.axis, 0, 2);
        // The radius follows the larger of the two axes across the capsule. Bullet's height leaves
        // out the caps: height 2 and radius 0.5 at scale 1 give 2 - 2 * 0.5 = 1. A capsule shorter
        // than its own diameter comes out as 0, a sphere.
        const float across = std::max(k[(axis + 1) % 3], k[(axis + 2) % 3]);
        const float r = std::max(s.radius * across, 1e-3f);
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
                // Passing false puts off the bounds until all points are in; they are then worked
                // out once below.
                hull->addPoint(Bt(v * k), false);
            }
            hull->recalcLocalAabb();
            out.shape = std::move(hull);
            break;
        }
        // Bullet reads the vertices where they lie, so an unscaled mesh can be shared between
        // colliders, while a scaled one needs a copy that this shape keeps alive.
        if (k == glm::vec3(1)) {
            out.mesh = s.mesh;
        } else {
            auto scaled = std::make_shared<TriangleMesh>(m);
            for (glm::vec3& v : scaled->vertices) {
                v *= k;
            }
            out.mesh = std::move(scaled);
        }
        // The casts below hand the arrays to Bullet as plain ints and packed triples of floats,
        // which holds only with these sizes.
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
        // A trigger's owner is the body it rides on, so this keeps a body from meeting its own
        // triggers, and those triggers from meeting each other. Statics have no owner, hence the
        // null check.
        if (r0->owner && r0->owner == r1->owner) {
            return false;
        }
        return !Ignoring(*r0, *r1);
    }
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const RaycastFilter& f)
        : ClosestRayResultCallback(from, to), filter(f) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = kSolids | (f.hitTriggers ? kTriggers : 0);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Only the object's group is tested against the ray's mask; the object's own mask plays no
        // part.
        if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) {
            return false;
        }
        const Record* r = RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        // The null check matters because statics have a null owner too and would otherwise all
        // match an unset ignoreBody. Triggers riding on the ignored body are skipped with it.
        return r && !(filter.ignoreBody && r->owner == filter.ignoreBody);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& rr, bool normalInWorld) override {
        const Record* r = RecordOf(rr.m_collisionObject);
        // For a compound shape Bullet passes the child's number in the triangle index. Simple
        // shapes come without shape info.
        const int index = rr.m_localShapeInfo ? rr.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = r ? ColliderAt(*r, index) : nullptr;
        if (!c) {
            // Returning the present fraction leaves the best hit so far as it was.
            return m_closestHitFraction;
        }
        collider = c;
        return ClosestRayResultCallback::addSingleResult(rr, normalInWorld);
    }

    RaycastFilter filter;
    Collider* collider = nullptr;
};

// Walks the broadphase along a ray. Boxes are met exactly (slabs in the box's own space):
// the general convex ray test loses precision on large boxes such as long roads, which makes
// wheels resting on them shake. Other shapes take the general test.
struct RayWalker : btBroadphaseRayCallback {
    RayWalker(const btVector3& from, const btVector3& to, RayCallback& result)
        : from(from), to(to), result(result) {
        // The broadphase and the ray grid both need the direction's inverse, its signs and the
        // ray's length. Start and end must differ or the direction is undefined; Raycast rejects
        // such rays beforehand.
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray square to an axis gets a huge inverse there instead of a division by zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // No hit can be nearer than fraction 0.
        if (result.m_closestHitFraction == 0) {
            return false;
        }
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) {
            return true;
        }
        const btCollisionShape* shape = object->getCollisionShape();
        // This catches lone boxes, that is static colliders and triggers. A box on a body is a
        // child of a compound and takes the general test.
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            HitBox(*object, *static_cast<const btBoxShape*>(shape));
        } else {
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), object,
                                            shape, object->getWorldTransform(), result);
        }
        return true;
    }

    void HitBox(const btCollisionObject& object, const btBoxShape& box) {
        const btTransform& t = object.getWorldTransform();
        const btTransform inv = t.inverse();
        // In the box's space the ray is a + t * d with t from 0 to 1, and t is the same fraction
        // as in the world. With half size 1, a.x = -3 and d.x = 10, it enters at (-1 + 3) / 10 =
        // 0.2 and leaves at (1 + 3) / 10 = 0.4.
        const btVector3 a = inv * from, d = inv * to - a;
        const btVector3 half = box.getHalfExtentsWithMargin();
        btScalar enter = 0, leave = 1;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            // The ray runs parallel to these two faces: it either misses the box outright or this
            // axis sets no limit.
            if (d[i] == 0) {
                if (a[i] < -half[i] || a[i] > half[i]) {
                    return;
                }
                continue;
            }
            btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
            if (t0 > t1) {
                std::swap(t0, t1);
            }
            if (t0 > enter) {
                enter = t0;
                axis = i;
            }
            leave = std::min(leave, t1);
            if (enter > leave) {
                return;
            }
        }
        // A ray that starts inside the box does not meet it, as with other shapes.
        if (axis < 0 || enter >= result.m_closestHitFraction) {
            return;
        }
        btVector3 normal(0, 0, 0);
        // The normal faces back along the ray. It is turned into world space below, which is what
        // the final true tells the callback.
        normal[axis] = d[axis] > 0 ? -1 : 1;
        btCollisionWorld::LocalRayResult hit(&object, nullptr, t.getBasis() * normal, enter);
        result.addSingleResult(hit, true);
    }

    btVector3 from, to;
    RayCallback& result;
};

// A body's sweep from where it was to where the step put it: the first solid surface it
// would have run into head-on.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const Record& self, const btTransform& from, const btTransform& to,
                  const btVector3& dir)
        : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()), self(self), dir(dir) {
        m_collisionFilterGroup = self.group;
        // Triggers are left out of the mask, so passing through a volume does not stop a body.
        m_collisionFilterMask = MaskOf(self.group) & kSolids;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) {
            return false;
        }
        const auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const Record* r = RecordOf(o);
        // The body is still in the world during its own sweep and would otherwise meet itself at
        // the start.
        return r && r != &self && r->kind != Kind::Trigger && !Ignoring(self, *r);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& res,
                             bool normalInWorld) override {
        const btVector3 n =
            normalInWorld
                ? res.m_hitNormalLocal
                : res.m_hitCollisionObject->getWorldTransform().getBasis() * res.m_hitNormalLocal;
        // A body moving along (1, 0, 0) over flat ground with normal (0, 1, 0) gives 0 and is let
        // through; a wall with normal (-1, 0, 0) gives -1 and counts.
        if (n.dot(dir) > -0.1f) {
            return m_closestHitFraction; // sliding along it or moving away
        }
        return ClosestConvexResultCallback::addSingleResult(res, normalInWorld);
    }

    const Record& self;
    btVector3 dir;
};

// A swept body is left this far into the surface it met, so that the next step's contact
// test sees the touch and the solver takes the impact as usual.
constexpr float kSweepSkin = 0.005f;

} // namespace

// --- the world ------------------------------------------------------------------------------

struct PhysicsWorld::Impl {
    Impl(PhysicsWorld& s, Runtime& rt)
        : self(s), runtime(rt), dispatcher(&config),
          world(&dispatcher, &broadphase, &solver, &config) {
        world.setGravity(Bt(gravity));
        // Bullet then refreshes the bounds of active objects only, which saves time with many
        // statics but leaves FollowObjects to update sleeping ones that were moved.
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    PhysicsWorld& self;
    Runtime& runtime;
    glm::vec3 gravity{0, -9.81f, 0};
    // The world keeps pointers to the four members before it, so it must be declared after them
    // and be destroyed first.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;
    std::vector<std::unique_ptr<Record>> statics, bodies, triggers;
    std::vector<Watch> watches;
    std::vector<Collider*> colliderQueue;
    std::vector<Rigidbody*> bodyQueue;
    ContactTracker contacts;
    RayGrid rays;
    std::vector<Record*> followed; // statics placed again this step, their boxes to re-list
    std::vector<Touch> touches;
    std::int64_t steps = 0;
    bool anyShapeDirty = false; // some body's shape waits to be rebuilt

    std::vector<std::unique_ptr<Record>>& ListOf(Kind k) {
        return k == Kind::Static ? statics : k == Kind::Body ? bodies : triggers;
    }

    void Queue(Collider& c) {
        // Set at once, not at the next Sync, so that a component disabled before then still finds
        // the world whose queue it has to leave. The flag keeps it in the queue once however often
        // it is refreshed.
        c.world_ = &self;
        if (!c.queued_) {
            c.queued_ = true;
            colliderQueue.push_back(&c);
        }
    }
    void Queue(Rigidbody& rb) {
        rb.world_ = &self;
        if (!rb.queued_) {
            rb.queued_ = true;
            bodyQueue.push_back(&rb);
        }
    }

    Record& Add(std::unique_ptr<Record> r) {
        // Statics and triggers get a watch entry so FollowObjects can notice when their object
        // moves. Bodies do without, as that function looks at each of them anyway.
        if (r->kind != Kind::Body) {
            const GameObject& o = r->colliders[0]->gameObject();
            r->watch = watches.size();
            watches.push_back(
                Watch{&o, o.transformStampSlot(), WorldPose(o), r.get(), o.transformStamp()});
        }
        auto& list = ListOf(r->kind);
        r->slot = list.size();
        list.push_back(std::move(r));
        return *list.back();
    }

    void Enter(Record& r) {
        // A body without colliders gets mask 0: it meets nothing but still moves under gravity and
        // velocity.
        const int mask =
            r.kind == Kind::Body && !r.compound->getNumChildShapes() ? 0 : MaskOf(r.group);
        if (btRigidBody* b = r.body()) {
            world.addRigidBody(b, r.group, mask);
        } else {
            world.addCollisionObject(r.object.get(), r.group, mask);
        }
        r.inWorld = true;
        // The grid entry is made from the broadphase handle, which exists only once the object has
        // been added above. Triggers stay out, so rays that want them use the broadphase.
        if (r.kind != Kind::Trigger && r.object->getBroadphaseHandle()) {
            r.ray = rays.Add(r.object->getBroadphaseHandle());
        }
    }
    void Leave(Record& r) {
        if (!r.inWorld) {
            return;
        }
        // The ray entry refers to the broadphase handle that Bullet frees below, so it goes first.
        // The record also leaves the followed list, because Step would otherwise update an entry
        // that no longer exists.
        if (r.ray != RayGrid::kNone) {
            rays.Remove(r.ray);
            r.ray = RayGrid::kNone;
            std::erase(followed, &r);
        }
        if (btRigidBody* b = r.body()) {
            world.removeRigidBody(b);
        } else {
            world.removeCollisionObject(r.object.get());
        }
        r.inWorld = false;
    }

    void Destroy(Record& r) {
        Leave(r);
        for (Collider* c : r.colliders) {
            // The collider may already belong to another record, and that link must stay.
            if (c && c->record_ == &r) {
                c->record_ = nullptr;
            }
        }
        if (r.watch != SIZE_MAX) {
            const std::size_t w = r.watch;
            // The last entry fills the gap and its record learns the new index, so removal costs
            // the same however long the list is. The record lists below work alike: taking A from
            // A, B, C leaves C, B.
            if (w + 1 != watches.size()) {
                watches[w] = watches.back();
                watches[w].record->watch = w;
            }
            watches.pop_back();
        }
        auto& list = ListOf(r.kind);
        // Read before pop_back frees the record; r must not be touched after that.
        const std::size_t slot = r.slot;
        if (slot + 1 != list.size()) {
            std::swap(list[slot], list.back());
            list[slot]->slot = slot;
        }
        list.pop_back();
    }

    // --- joining and leaving ------------------------------------------------------------------

    void MakeStatic(Collider& c) {
        const Pose pose = ColliderPose(c);
        auto r = std::make_unique<Record>();
        r->kind = Kind::Static;
        r->colliders = {&c};
        r->shapes.push_back(BuildShape(c, pose.scale, false));
        // Mass 0 makes the rigid body static for Bullet.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, r->shapes[0].shape.get());
        info.m_friction = c.material.friction;
        info.m_restitution = c.material.restitution;
        info.m_startWorldTransform = ToBt(pose);
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(r.get());
        r->object = std::move(body);
        r->group = kStaticSolid;
        r->pose = pose;
        c.record_ = r.get();
        c.child_ = 0;
        Enter(Add(std::move(r)));
    }

    void MakeTrigger(Collider& c, Rigidbody* owner) {
        const Pose pose = ColliderPose(c);
        auto r = std::make_unique<Record>();
        r->kind = Kind::Trigger;
        r->owner = owner;
        r->colliders = {&c};
        // Volumes keep their real triangles even on a body, since the solver never has to push
        // them.
        r->shapes.push_back(BuildShape(c, pose.scale, false));
        auto ghost = std::make_unique<btGhostObject>();
        ghost->setCollisionShape(r->shapes[0].shape.get());
        ghost->setWorldTransform(ToBt(pose));
        // Overlaps are still found, but the solver applies no push.
        int flags = ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (!owner) {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
        }
        ghost->setCollisionFlags(flags);
        ghost->setUserPointer(r.get());
        r->object = std::move(ghost);
        r->group = owner ? kBodyTrigger : kStaticTrigger;
        r->pose = pose;
        c.record_ = r.get();
        c.child_ = 0;
        Record& added = Add(std::move(r));
        Enter(added);
        // Static volumes only move when the game moves them (their bounds are updated then);
        // volumes on bodies are refreshed every step.
        added.object->forceActivationState(owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }

    void MakeBody(Rigidbody& rb) {
        // The body starts with the empty shape and outside the Bullet world. Marking it dirty
        // makes Sync build its real shape and enter it, once its colliders have been gathered.
        auto r = std::make_unique<Record>();
        r->kind = Kind::Body;
        r->owner = &rb;
        r->compound = std::make_unique<btCompoundShape>();
        r->empty = std::make_unique<btEmptyShape>();
        r->pose = WorldPose(rb.gameObject());
        // Bullet takes a mass of 0 as static, so a dynamic body is kept just above it.
        btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass, 1e-3f), nullptr,
                                                      r->empty.get());
        // Drag is applied in FollowObjects, so Bullet's own damping stays off.
        info.m_linearDamping = 0;
        info.m_angularDamping = 0;
        info.m_startWorldTransform = CentreOfMass(r->pose, rb.centerOfMass);
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(r.get());
        // Each body's gravity is set here by hand so that useGravity can switch it; without the
        // flag Bullet would put the world's value back.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // RemoveBody saves these, so a body that is disabled and enabled again goes on at the
        // speed it had.
        body->setLinearVelocity(Bt(rb.pendingVelocity_));
        body->setAngularVelocity(Bt(rb.pendingAngularVelocity_));
        r->object = std::move(body);
        r->shapeDirty = true;
        anyShapeDirty = true;
        rb.record_ = r.get();
        rb.native_ = r->object.get();
        ++rb.generation_;
        Add(std::move(r));
    }

    // Rebuilds a body's compound shape and mass from its colliders and its settings.
    void RebuildBody(Record& r) {
        Rigidbody& rb = *r.owner;
        btRigidBody& b = *r.body();
        // Bullet fixes an object's group and mask when it is added, so the body leaves and enters
        // again below with the new ones.
        Leave(r);
        // The gaps left by Detach close here, and the loop below numbers the children afresh to
        // match the new compound.
        std::erase(r.colliders, nullptr);
        r.pose = WorldPose(rb.gameObject());
        const btTransform com = CentreOfMass(r.pose, rb.centerOfMass);
        // A Bullet body's origin is its centre of mass, so children are placed relative to that
        // and not to the object.
        const btTransform toLocal = com.inverse();
        r.compound = std::make_unique<btCompoundShape>(true, int(r.colliders.size()));
        r.shapes.clear();
        r.kinematic = rb.isKinematic;
        for (std::size_t i = 0; i < r.colliders.size(); ++i) {
            Collider& c = *r.colliders[i];
            const Pose cp = ColliderPose(c);
            // Dynamic bodies take meshes as hulls because Bullet's triangle meshes cannot be
            // simulated as moving bodies. Kinematic ones keep the triangles.
            r.shapes.push_back(BuildShape(c, cp.scale, !r.kinematic));
            r.compound->addChildShape(toLocal * ToBt(cp), r.shapes.back().shape.get());
            c.child_ = int(i);
        }
        const bool solid = r.compound->getNumChildShapes() > 0;
        b.setCollisionShape(solid ? static_cast<btCollisionShape*>(r.compound.get())
                                  : r.empty.get());
        if (solid) {
            // A Bullet body has a single friction and bounce, so the first collider's material
            // speaks for all of them.
            b.setFriction(r.colliders[0]->material.friction);
            b.setRestitution(r.colliders[0]->material.restitution);
        }
        b.setWorldTransform(com);
        b.setInterpolationWorldTransform(com);
        // Comes after the compound is filled and r.kinematic is set, because the inertia is worked
        // out from both.
        ApplyMass(r);
        r.gravity = rb.useGravity;
        b.setGravity(r.gravity ? Bt(gravity) : btVector3(0, 0, 0));
        r.canSleep = rb.canSleep;
        r.group = r.kinematic ? kKinematicSolid : kBodySolid;
        // A negative setting means automatic: a quarter of the body's smallest side, so bounds of
        // 2 by 1 by 4 are swept once a step moves them more than 0.25. Zero turns sweeping off.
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
        // Must follow Enter: Bullet puts objects it regards as static to sleep when they are
        // added, and a kinematic body has zero mass.
        ApplyActivation(r);
        r.shapeDirty = false;
        r.before = com;
        rb.ApplyConstraints();
    }

    void ApplyMass(Record& r) {
        Rigidbody& rb = *r.owner;
        btRigidBody& b = *r.body();
        r.mass = rb.mass;
        // The kinematic flag is cleared first so that one routine serves switches in both
        // directions. Zero mass keeps contacts from pushing a kinematic body.
        int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (r.kinematic) {
            b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            b.setMassProps(0, btVector3(0, 0, 0));
        } else {
            b.setCollisionFlags(flags & ~btCollisionObject::CF_STATIC_OBJECT);
            const float mass = std::max(rb.mass, 1e-3f);
            btVector3 inertia(0, 0, 0);
            if (r.compound->getNumChildShapes() > 0) {
                r.compound->calculateLocalInertia(mass, inertia);
            } else {
                // With no shape to work from, a tenth of the mass on each axis keeps the spin
                // finite under a torque.
                inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
            }
            b.setMassProps(mass, inertia);
        }
        b.updateInertiaTensor();
    }

    void ApplyActivation(Record& r) {
        btRigidBody& b = *r.body();
        // The game may move a kinematic body at any step, so it must not fall asleep.
        if (r.kinematic || !r.canSleep) {
            b.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            b.forceActivationState(ACTIVE_TAG);
            b.setDeactivationTime(0);
        }
    }

    // Takes a collider out of its record (its pairs stay tracked).
    void Detach(Collider& c) {
        Record* r = c.record_;
        if (!r) {
            return;
        }
        c.record_ = nullptr;
        if (r->kind == Kind::Body) {
            // The stored child number normally finds the entry at once; the search covers the case
            // where it no longer matches.
            if (std::size_t(c.child_) < r->colliders.size() && r->colliders[c.child_] == &c) {
                r->colliders[c.child_] = nullptr;
            } else {
                std::replace(r->colliders.begin(), r->colliders.end(), &c,
                             static_cast<Collider*>(nullptr));
            }
            r->shapeDirty = true;
            anyShapeDirty = true;
        } else {
            // Statics and triggers have just this collider, so the whole record goes.
            Destroy(*r);
        }
    }

    void Place(Collider& c) {
        // Leaving the old record first lets the same path serve new colliders, refreshed ones and
        // those whose body has changed.
        Detach(c);
        if (!c.live() || c.gameObject().destroyed() || !Usable(c.shape())) {
            return;
        }
        Rigidbody* rb = c.attachedRigidbody();
        // The collider can be reached before its body has a record, so the body is made on demand.
        if (rb && !rb->record_) {
            MakeBody(*rb);
        }
        if (c.isTrigger) {
            // A trigger gets a record of its own even on a body, and only remembers whom it rides
            // on. Solid colliders join the body's record instead and wait for its rebuild.
            MakeTrigger(c, rb);
        } else if (rb) {
            Record& r = *rb->record_;
            r.colliders.push_back(&c);
            c.record_ = &r;
            c.child_ = int(r.colliders.size() - 1);
            r.shapeDirty = true;
            anyShapeDirty = true;
        } else {
            MakeStatic(c);
        }
    }

    void RemoveCollider(Collider& c) {
        if (c.queued_) {
            std::erase(colliderQueue, &c);
            c.queued_ = false;
        }
        // Touches of this collider end without an exit report.
        contacts.Forget(c);
        Detach(c);
        c.world_ = nullptr;
    }

    void RemoveBody(Rigidbody& rb) {
        if (rb.queued_) {
            std::erase(bodyQueue, &rb);
            rb.queued_ = false;
        }
        if (Record* r = rb.record_) {
            if (btRigidBody* b = r->body()) {
                rb.pendingVelocity_ = Glm(b->getLinearVelocity());
                rb.pendingAngularVelocity_ = Glm(b->getAngularVelocity());
            }
            // Its colliders and the triggers riding on it find a new home at the next sync.
            for (Collider* c : r->colliders) {
                if (c) {
                    // The body's record is about to go, so the links are cut here and the
                    // colliders queued. They then attach to a body further up or become static.
                    c->record_ = nullptr;
                    if (c->live()) {
                        Queue(*c);
                    }
                }
            }
            r->colliders.clear();
            for (auto& t : triggers) {
                if (t->owner == &rb) {
                    // The trigger's record lives on for now, but must not keep a pointer to a body
                    // that is leaving.
                    t->owner = nullptr;
                    if (t->colliders[0]->live()) {
                        Queue(*t->colliders[0]);
                    }
                }
            }
            Destroy(*r);
        }
        rb.record_ = nullptr;
        rb.native_ = nullptr;
        rb.world_ = nullptr;
    }

    void Sync() {
        if (!bodyQueue.empty()) {
            // Bodies are handled before colliders because each queued body adds the colliders
            // below it to the other queue. Taking the whole queue out first leaves an empty one
            // for later arrivals.
            auto queued = std::exchange(bodyQueue, {});
            std::vector<Collider*> below;
            for (Rigidbody* rb : queued) {
                rb->queued_ = false;
                if (!rb->live() || rb->gameObject().destroyed()) {
                    continue;
                }
                if (!rb->record_) {
                    MakeBody(*rb);
                }
                below.clear();
                // A newly live body may take over colliders that were static or belonged to a body
                // higher up, so they are all placed again.
                rb->gameObject().GetComponentsInChildren(below);
                for (Collider* c : below) {
                    if (c->live()) {
                        Queue(*c);
                    }
                }
            }
        }
        if (!colliderQueue.empty()) {
            auto queued = std::exchange(colliderQueue, {});
            for (Collider* c : queued) {
                c->queued_ = false;
                Place(*c);
            }
        }
        // Rays ask for this many times a step: look over the bodies only when one changed.
        if (anyShapeDirty) {
            // Done last, so a body that gained or lost several colliders in this sync is rebuilt
            // once.
            anyShapeDirty = false;
            for (auto& r : bodies) {
                if (r->shapeDirty) {
                    RebuildBody(*r);
                }
            }
        }
    }

    // --- stepping -------------------------------------------------------------------------

    // Statics, triggers and kinematic bodies take their objects' placement; dynamic bodies
    // whose object the game moved jump there; settings changes and drag apply.
    void FollowObjects(float dt) {
        // Placing a collider destroys its record and reorders the watch list, so scale changes are
        // collected here and handled after the loop over it.
        std::vector<Collider*> reshape;
        // Colliders of one object's children mostly follow each other in the list.
        transform_stamps::LatestInOrder latest;
        for (Watch& w : watches) {
            const GameObject& o = *w.object;
            // Most followed colliders never move: skip them without working out their pose.
            const std::uint64_t stamp = latest(w.slot);
            if (stamp == w.stamp) {
                continue;
            }
            w.stamp = stamp;
            const Pose p = o.parent() ? WorldPose(o)
                                      : Pose{o.localPosition(), o.localRotation(), o.localScale()};
            // The stamp can change although the object ends up where it was.
            if (p == w.objectPose) {
                continue;
            }
            w.objectPose = p;
            Record& r = *w.record;
            Collider& c = *r.colliders[0];
            const Pose placed{Apply(p, c.center), p.rotation, glm::abs(p.scale)};
            // Moving or turning keeps the shape, but the scale is built into it.
            if (placed.scale != r.pose.scale) {
                reshape.push_back(&c);
                continue;
            }
            r.pose = placed;
            r.object->setWorldTransform(ToBt(placed));
            r.object->setInterpolationWorldTransform(ToBt(placed));
            // Bullet's step passes over the bounds of sleeping objects, so without this the
            // collider would still be found at its old place. Triggers on bodies stay active and
            // are updated by the step.
            if (r.object->getActivationState() == ISLAND_SLEEPING) {
                world.updateSingleAabb(r.object.get());
            }
            if (r.ray != RayGrid::kNone) {
                rays.Update(r.ray);
                followed.push_back(&r);
            }
        }
        for (Collider* c : reshape) {
            Place(*c);
        }

        for (auto& rec : bodies) {
            Record& r = *rec;
            Rigidbody& rb = *r.owner;
            // A full rebuild, because the collision group and the choice between triangles and
            // hull depend on it. A change of mass alone needs less.
            if (rb.isKinematic != r.kinematic) {
                RebuildBody(r);
            } else if (rb.mass != r.mass) {
                ApplyMass(r);
            }
            btRigidBody& b = *r.body();
            if (rb.useGravity != r.gravity) {
                r.gravity = rb.useGravity;
                b.setGravity(r.gravity ? Bt(gravity) : btVector3(0, 0, 0));
                // A sleeping body would otherwise hang where it is when gravity comes on.
                b.activate();
            }
            if (rb.canSleep != r.canSleep) {
                r.canSleep = rb.canSleep;
                ApplyActivation(r);
            }
            // Only an object whose transform changed since the last look can stand elsewhere.
            const std::uint64_t stamp = rb.gameObject().transformStamp();
            const bool moved = stamp != r.stamp;
            r.stamp = stamp;
            const Pose p = moved ? WorldPose(rb.gameObject()) : r.pose;
            if (r.kinematic) {
                if (!(p == r.pose)) {
                    r.pose = p;
                    // The interpolation transform stays at the old place on purpose: Bullet works
                    // out a kinematic body's velocity from the difference between the two.
                    b.setWorldTransform(CentreOfMass(p, rb.centerOfMass));
                }
                continue;
            }
            if (!(p == r.pose)) {
                const btTransform t = CentreOfMass(p, rb.centerOfMass);
                // Here both transforms jump, so the move counts as a teleport and adds no
                // velocity. The body keeps the speed it had and is woken.
                b.setWorldTransform(t);
                b.setInterpolationWorldTransform(t);
                b.activate(true);
                r.pose = p;
                rb.ApplyConstraints(); // re-pin at the new place
            }
            if (b.isActive()) {
                // Dividing by 1 + drag * dt slows the body without ever reversing it, however
                // large the drag. With drag 0.5 and a step of 0.02, a speed of 10 becomes 10 /
                // 1.01, about 9.9.
                b.setLinearVelocity(b.getLinearVelocity() * (1.0f / (1.0f + rb.drag * dt)));
                b.setAngularVelocity(b.getAngularVelocity() *
                                     (1.0f / (1.0f + rb.angularDrag * dt)));
            }
            // Taken after jumps and drag, so a teleport does not count as motion to sweep, and
            // impact speeds are those the step began with.
            r.before = b.getWorldTransform();
            r.linearBefore = b.getLinearVelocity();
            r.angularBefore = b.getAngularVelocity();
        }
    }

    // Moves a fast body back to where its sweep first met a surface head-on (just into it).
    void Sweep(Record& r) {
        btRigidBody& b = *r.body();
        if (r.sweepThreshold <= 0 || !r.compound->getNumChildShapes()) {
            return;
        }
        const btTransform from = r.before;
        const btTransform to = b.getWorldTransform();
        const btVector3 motion = to.getOrigin() - from.getOrigin();
        const float distance = motion.length();
        // Slow bodies skip the sweep and rely on the ordinary contact test.
        if (distance <= r.sweepThreshold) {
            return;
        }
        const btVector3 dir = motion / distance;
        // The earliest hit of any child stops the whole body; 1 means the way was free.
        float best = 1;
        for (int i = 0; i < r.compound->getNumChildShapes(); ++i) {
            const btCollisionShape* shape = r.compound->getChildShape(i);
            if (!shape->isConvex()) {
                // Bullet can sweep only convex shapes.
                continue;
            }
            const btTransform& child = r.compound->getChildTransform(i);
            SweepCallback cb(r, from * child, to * child, dir);
            world.convexSweepTest(static_cast<const btConvexShape*>(shape), from * child,
                                  to * child, cb);
            if (cb.hasHit()) {
                best = std::min(best, float(cb.m_closestHitFraction));
            }
        }
        if (best >= 1) {
            return;
        }
        // With a hit at 0.4 of a 2 m move, f is 0.4 + 0.005 / 2 = 0.4025, so the body ends up
        // 0.805 m along. Its rotation goes back by the same share, and its velocity is left alone.
        const float f = std::min(1.0f, best + kSweepSkin / distance);
        btTransform t(from.getRotation().slerp(to.getRotation(), f),
                      from.getOrigin().lerp(to.getOrigin(), f));
        b.setWorldTransform(t);
        b.setInterpolationWorldTransform(t);
    }

    // Frozen axes keep their pinned values exactly.
    static void Pin(Rigidbody& rb, btRigidBody& b) {
        const RigidbodyConstraints c = rb.constraints_;
        if (c == RigidbodyConstraints::None) {
            return;
        }
        // This is the centre of mass's frame, so the pinned position is one of the centre of mass,
        // not of the object.
        btTransform t = b.getWorldTransform();
        btVector3 origin = t.getOrigin();
        btVector3 v = b.getLinearVelocity();
        btVector3 w = b.getAngularVelocity();
        const RigidbodyConstraints pos[3] = {RigidbodyConstraints::FreezePositionX,
                                             RigidbodyConstraints::FreezePositionY,
                                             RigidbodyConstraints::FreezePositionZ};
        const RigidbodyConstraints rot[3] = {RigidbodyConstraints::FreezeRotationX,
                                             RigidbodyConstraints::FreezeRotationY,
                                             RigidbodyConstraints::FreezeRotationZ};
        for (int i = 0; i < 3; ++i) {
            if (Has(c, pos[i])) {
                origin[i] = rb.pinnedPosition_[i];
                v[i] = 0;
            }
            if (Has(c, rot[i])) {
                w[i] = 0;
            }
        }
        t.setOrigin(origin);
        if (Has(c, RigidbodyConstraints::FreezeRotation)) {
            t.setRotation(Bt(rb.pinnedRotation_));
        }
        b.setWorldTransform(t);
        b.setInterpolationWorldTransform(t);
        b.setLinearVelocity(v);
        b.setAngularVelocity(w);
    }

    void AfterStep() {
        // Sweep comes before Pin so that frozen axes have the last word, and both come before the
        // object is written, so the game sees only the corrected place.
        for (auto& rec : bodies) {
            Record& r = *rec;
            Rigidbody& rb = *r.owner;
            btRigidBody& b = *r.body();
            if (r.kinematic) {
                // Bullet works out a kinematic body's velocity during the step, so it is read now
                // for the impact speeds in CollectTouches.
                r.linearBefore = b.getLinearVelocity();
                r.angularBefore = b.getAngularVelocity();
                r.before = b.getWorldTransform();
                continue;
            }
            Sweep(r);
            Pin(rb, b);
            const btTransform& t = b.getWorldTransform();
            if (t == r.before) {
                continue; // asleep or held: the object already stands there
            }
            const glm::quat rot = Glm(t.getRotation());
            GameObject& o = rb.gameObject();
            // Undoes CentreOfMass: with the centre of mass 0.5 below an unrotated, unscaled
            // object, a body at height 1 puts the object at 1.5.
            o.setPosition(Glm(t.getOrigin()) - rot * (r.pose.scale * rb.centerOfMass));
            o.setRotation(rot);
            // Read back from the object, with its stamp, so that the next FollowObjects does not
            // take this write for a move made by the game.
            r.pose = WorldPose(o);
            r.stamp = o.transformStamp();
        }
    }

    static btVector3 PointVelocity(const Record& r, const btVector3& point) {
        if (r.kind != Kind::Body) {
            return btVector3(0, 0, 0);
        }
        // Linear velocity plus spin times the arm: turning at 2 radians per second, a point 3 m
        // from the centre gains 6 m/s. Statics count as still even in a step in which the game
        // moved them.
        return r.linearBefore + r.angularBefore.cross(point - r.before.getOrigin());
    }

    static GameObject* BodyObject(const Record& r) {
        return r.owner ? &r.owner->gameObject() : nullptr;
    }

    void CollectTouches() {
        touches.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int points = m->getNumContacts();
            // A manifold without points means the bounds are close but the shapes do not touch.
            if (points == 0) {
                continue;
            }
            const Record* r0 = RecordOf(m->getBody0());
            const Record* r1 = RecordOf(m->getBody1());
            if (!r0 || !r1) {
                continue;
            }
            // For a body the index is the child that was touched, so the first point is enough to
            // name the collider.
            const btManifoldPoint& first = m->getContactPoint(0);
            Collider* c0 = ColliderAt(*r0, first.m_index0);
            Collider* c1 = ColliderAt(*r1, first.m_index1);
            if (!c0 || !c1 || c0 == c1) {
                continue;
            }
            float speed = 0;
            btVector3 point(0, 0, 0);
            if (r0->kind != Kind::Trigger && r1->kind != Kind::Trigger) {
                int deepest = 0;
                for (int k = 1; k < points; ++k) {
                    // Distance is negative where shapes overlap, so the smallest value is the
                    // deepest point. Triggers skip this and report no speed.
                    if (m->getContactPoint(k).getDistance() <
                        m->getContactPoint(deepest).getDistance()) {
                        deepest = k;
                    }
                }
                const btManifoldPoint& p = m->getContactPoint(deepest);
                speed = (PointVelocity(*r0, p.getPositionWorldOnA()) -
                         PointVelocity(*r1, p.getPositionWorldOnB()))
                            .length();
                point = 0.5f * (p.getPositionWorldOnA() + p.getPositionWorldOnB());
            }
            touches.push_back(Touch{c0, c1, speed, BodyObject(*r0), BodyObject(*r1), Glm(point)});
        }
        // Game callbacks run inside this call. It comes after the loop over the manifolds, so a
        // callback may remove colliders without disturbing it.
        contacts.Update(touches);
    }

    void Step(float dt) {
        // New components need their records before FollowObjects looks at placements, and touches
        // come last so that callbacks see objects where the step left them.
        Sync();
        FollowObjects(dt);
        // With 0 substeps Bullet makes one step of exactly dt, with no splitting or interpolation
        // of its own.
        world.stepSimulation(dt, 0);
        ++steps;
        // The step moved the bodies' broadphase boxes (and the boxes of statics placed again).
        for (auto& r : bodies) {
            if (r->ray != RayGrid::kNone) {
                rays.Update(r->ray);
            }
        }
        for (Record* r : followed) {
            rays.Update(r->ray);
        }
        followed.clear();
        AfterStep();
        CollectTouches();
    }
};

// --- the facade -----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(*this, runtime)) {
    Worlds().push_back(this);
    // Components of this runtime that were enabled too early move into the queues. Their records
    // are built at the first Sync.
    auto& colliders = WaitingColliders();
    for (auto it = colliders.begin(); it != colliders.end();) {
        if (&(*it)->gameObject().scene().runtime() == &runtime) {
            (*it)->waiting_ = false;
            impl_->Queue(**it);
            it = colliders.erase(it);
        } else {
            ++it;
        }
    }
    auto& bodies = WaitingBodies();
    for (auto it = bodies.begin(); it != bodies.end();) {
        if (&(*it)->gameObject().scene().runtime() == &runtime) {
            (*it)->waiting_ = false;
            impl_->Queue(**it);
            it = bodies.erase(it);
        } else {
            ++it;
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    Impl& m = *impl_;
    // Live components wait for the next world of their runtime.
    auto release = [](Collider& c) {
        c.record_ = nullptr;
        c.world_ = nullptr;
        c.queued_ = false;
        // A component can be released twice here, once through its record and once through a
        // queue; the flag keeps it in the waiting list once.
        if (c.live() && !c.waiting_) {
            c.waiting_ = true;
            WaitingColliders().push_back(&c);
        }
    };
    auto releaseBody = [](Rigidbody& rb) {
        rb.record_ = nullptr;
        rb.native_ = nullptr;
        rb.world_ = nullptr;
        rb.queued_ = false;
        if (rb.live() && !rb.waiting_) {
            rb.waiting_ = true;
            WaitingBodies().push_back(&rb);
        }
    };
    for (auto* list : {&m.statics, &m.bodies, &m.triggers}) {
        for (auto& r : *list) {
            // Objects leave the Bullet world while it still exists, and only then are their
            // records freed.
            m.Leave(*r);
            for (Collider* c : r->colliders) {
                if (c) {
                    release(*c);
                }
            }
            if (r->kind == Kind::Body) {
                releaseBody(*r->owner);
            }
        }
        list->clear();
    }
    m.watches.clear();
    // Queued components may have no record yet, so the loop above did not reach them.
    for (Collider* c : m.colliderQueue) {
        release(*c);
    }
    for (Rigidbody* rb : m.bodyQueue) {
        releaseBody(*rb);
    }
    std::erase(Worlds(), this);
}

PhysicsWorld* PhysicsWorld::For(const Runtime& runtime) {
    // Gives null when the runtime has no world, which is what sends components to the waiting
    // lists.
    for (PhysicsWorld* w : Worlds()) {
        if (&w->impl_->runtime == &runtime) {
            return w;
        }
    }
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return Runtime::HasCurrent() ? For(Runtime::Current()) : nullptr;
}

Runtime& PhysicsWorld::runtime() const {
    return impl_->runtime;
}

glm::vec3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::setGravity(glm::vec3 g) {
    impl_->gravity = g;
    impl_->world.setGravity(Bt(g));
    for (auto& r : impl_->bodies) {
        // Bodies ignore the world's gravity, so each is set by hand. Those with gravity off keep
        // their zero, and the rest are woken to feel the change.
        if (r->gravity) {
            r->body()->setGravity(Bt(g));
            r->body()->activate();
        }
    }
}

void PhysicsWorld::PhysicsStep(float dt) {
    impl_->Step(dt);
}

void PhysicsWorld::Sync() {
    impl_->Sync();
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                           RaycastHit& hit, const RaycastFilter& filter) {
    const float length = glm::length(direction);
    // Written as negated tests so that NaN is turned away too.
    if (!(length > 0) || !(maxDistance > 0)) {
        return false;
    }
    // Colliders enabled since the last step can then be hit. Objects that were merely moved are
    // met at their new place only after the next step has followed them.
    impl_->Sync();
    const btVector3 from = Bt(origin);
    const btVector3 to = Bt(origin + direction / length * maxDistance);
    RayCallback cb(from, to, filter);
    RayWalker walker(from, to, cb);
    // The grid holds the solids only.
    if (filter.hitTriggers ||
        !impl_->rays.Walk(from, to, walker.m_rayDirectionInverse, walker.m_signs,
                          walker.m_lambda_max,
                          [&walker](btBroadphaseProxy* proxy) { walker.process(proxy); })) {
        // The slower path, for rays that want triggers or that the grid could not walk. Hits go to
        // the same callback either way.
        impl_->broadphase.rayTest(from, to, walker);
    }
    if (!cb.hasHit() || !cb.collider) {
        return false;
    }
    hit.collider = cb.collider;
    hit.point = Glm(cb.m_hitPointWorld);
    hit.normal = Glm(cb.m_hitNormalWorld.normalized());
    // The fraction is of the whole ray: 0.25 of a 40 m ray is 10 m. The direction was normalised
    // above, so its length does not matter.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    // Null when the hit is a trigger.
    hit.nativeBody = const_cast<btRigidBody*>(btRigidBody::upcast(cb.m_collisionObject));
    return true;
}

std::int64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}
int PhysicsWorld::staticCount() const {
    return int(impl_->statics.size());
}
int PhysicsWorld::bodyCount() const {
    return int(impl_->bodies.size());
}
int PhysicsWorld::triggerCount() const {
    return int(impl_->triggers.size());
}
int PhysicsWorld::trackedPairCount() const {
    return impl_->contacts.size();
}

// --- joining from the components --------------------------------------------------------------

void PhysicsWorld::Enlist(Collider& c) {
    PhysicsWorld* w = c.world_ ? c.world_ : For(c.gameObject().scene().runtime());
    if (w) {
        w->impl_->Queue(c);
    } else if (!c.waiting_) {
        c.waiting_ = true;
        WaitingColliders().push_back(&c);
    }
}

void PhysicsWorld::Delist(Collider& c) {
    // A component is either waiting or known to a world. After both checks no list here points at
    // it, which the collider's destructor relies on.
    if (c.waiting_) {
        std::erase(WaitingColliders(), &c);
        c.waiting_ = false;
    }
    if (c.world_) {
        c.world_->impl_->RemoveCollider(c);
    }
}

void PhysicsWorld::Enlist(Rigidbody& rb) {
    PhysicsWorld* w = rb.world_ ? rb.world_ : For(rb.gameObject().scene().runtime());
    if (w) {
        w->impl_->Queue(rb);
    } else if (!rb.waiting_) {
        rb.waiting_ = true;
        WaitingBodies().push_back(&rb);
    }
}

void PhysicsWorld::Delist(Rigidbody& rb) {
    if (rb.waiting_) {
        std::erase(WaitingBodies(), &rb);
        rb.waiting_ = false;
    }
    if (rb.world_) {
        // Colliders that rode on this body are queued again there, so they need no separate call.
        rb.world_->impl_->RemoveBody(rb);
    }
}

void PhysicsWorld::IgnoreChanged(Collider& a, Collider& b) {
    // Either side may be outside the world. With both outside there is nothing to do, since the
    // filter reads the ignore lists when they enter.
    PhysicsWorld* w = a.world_ ? a.world_ : b.world_;
    if (!w) {
        return;
    }
    Impl& m = *w->impl_;
    // The pair is dropped without an exit report, and if contacts are allowed again the next touch
    // counts as new.
    m.contacts.ForgetPair(a, b);
    // A fresh broadphase entry has its pairs tested again, through the filter.
    for (Collider* c : {&a, &b}) {
        if (Record* r = c->record_; r && r->inWorld) {
            m.world.refreshBroadphaseProxy(r->object.get());
            if (r->ray != RayGrid::kNone) {
                // Refreshing gives the object a new broadphase handle, so the ray entry made from
                // the old one is replaced.
                m.rays.Remove(r->ray);
                r->ray = m.rays.Add(r->object->getBroadphaseHandle());
            }
        }
    }
}

} // namespace engine
