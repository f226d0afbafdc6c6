/*
 * Answers raycasts and stops fast bodies from passing through surfaces. Raycast sends a RayWalker
 * through the grid of solids, or through the broadphase when triggers are wanted or the grid
 * cannot serve the ray; the walker tests the shapes and hands hits to a RayCallback, which keeps
 * the nearest one and its collider. Sweep is separate: it compares a body's transform before and
 * after a step and pulls the body back to the first surface met head-on.
 */
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {

// Keeps the nearest hit and the collider it belongs to, since a body's record can hold many
// colliders.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const RaycastFilter& f)
        : ClosestRayResultCallback(from, to), filter(f) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = kSolids | (f.hitTriggers ? kTriggers : 0);
    }
    // Looks at the object's group alone, not at its mask as Bullet's own test would. `ignoreBody`
    // also skips the triggers riding on that body, as they have the same owner.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) {
            return false;
        }
        const Record* r = RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return r && !(filter.ignoreBody && r->owner == filter.ignoreBody);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& rr, bool normalInWorld) override {
        const Record* r = RecordOf(rr.m_collisionObject);
        // For a compound, Bullet passes the child's index in `m_triangleIndex`; hits without shape
        // info, such as those from HitBox, give -1.
        const int index = rr.m_localShapeInfo ? rr.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = r ? ColliderAt(*r, index) : nullptr;
        if (!c) {
            // Returning the unchanged fraction drops the hit and lets the search go on as before.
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
        // Needs `from` and `to` to differ; Raycast makes sure of it by refusing a zero direction
        // or distance.
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray with no motion along an axis gets a huge inverse in place of a division by
            // zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at the very start.
        if (result.m_closestHitFraction == 0) {
            return false;
        }
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) {
            return true;
        }
        const btCollisionShape* shape = object->getCollisionShape();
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
        // `d` is the whole ray, not a unit vector, so the times below are fractions of its length,
        // as Bullet expects. For half size 1 and a ray from x = -5 to 5, `a` is -5 and `d` is 10:
        // it enters at 0.4 and leaves at 0.6.
        const btVector3 a = inv * from, d = inv * to - a;
        const btVector3 half = box.getHalfExtentsWithMargin();
        btScalar enter = 0, leave = 1;
        // Stays -1 until a slab is entered beyond the ray's start, which is how a start inside the
        // box is told apart.
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this slab either misses the box altogether or is not limited by
            // this axis.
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
        // The face entered looks against the ray: moving towards +x, it meets the -x face. The
        // normal is turned into world space below, hence the `true` passed with the hit.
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
        m_collisionFilterMask = MaskOf(self.group) & kSolids;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) {
            return false;
        }
        const auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const Record* r = RecordOf(o);
        // The body's own record must be left out, or the sweep would meet the body itself.
        return r && r != &self && r->kind != Kind::Trigger && !Ignoring(self, *r);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& res,
                             bool normalInWorld) override {
        const btVector3 n =
            normalInWorld
                ? res.m_hitNormalLocal
                : res.m_hitCollisionObject->getWorldTransform().getBasis() * res.m_hitNormalLocal;
        // Both are unit vectors, so -1 is dead ahead and 0 is sliding along. Driving along a floor
        // gives 0 and is passed over; so is a surface met at less than about 6 degrees.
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

// Moves a fast body back to where its sweep first met a surface head-on (just into it).
void PhysicsWorld::Impl::Sweep(Record& r) {
    btRigidBody& b = *r.body();
    // A threshold of 0 or less turns the sweep off for this body.
    if (r.sweepThreshold <= 0 || !r.compound->getNumChildShapes()) {
        return;
    }
    const btTransform from = r.before;
    const btTransform to = b.getWorldTransform();
    const btVector3 motion = to.getOrigin() - from.getOrigin();
    const float distance = motion.length();
    // Short moves are left to the normal contact test, which saves the cost of a sweep.
    if (distance <= r.sweepThreshold) {
        return;
    }
    const btVector3 dir = motion / distance;
    float best = 1;
    for (int i = 0; i < r.compound->getNumChildShapes(); ++i) {
        const btCollisionShape* shape = r.compound->getChildShape(i);
        // Bullet can sweep convex shapes only, so other children take no part.
        if (!shape->isConvex()) {
            continue;
        }
        const btTransform& child = r.compound->getChildTransform(i);
        SweepCallback cb(r, from * child, to * child, dir);
        world.convexSweepTest(static_cast<const btConvexShape*>(shape), from * child, to * child,
                              cb);
        if (cb.hasHit()) {
            // Each child is swept over the same step, so the smallest fraction is where the body
            // as a whole must stop.
            best = std::min(best, float(cb.m_closestHitFraction));
        }
    }
    if (best >= 1) {
        return;
    }
    // With a move of 0.8 m and a hit at 0.5, the skin adds 0.00625 and the body stops 0.405 m
    // along. The limit of 1 keeps it from going beyond where the step put it.
    const float f = std::min(1.0f, best + kSweepSkin / distance);
    btTransform t(from.getRotation().slerp(to.getRotation(), f),
                  from.getOrigin().lerp(to.getOrigin(), f));
    // Only the place changes. The velocity is kept, since the solver needs it to work out the
    // impact.
    b.setWorldTransform(t);
    b.setInterpolationWorldTransform(t);
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                           RaycastHit& hit, const RaycastFilter& filter) {
    const float length = glm::length(direction);
    // Written as negations so that NaN is refused as well.
    if (!(length > 0) || !(maxDistance > 0)) {
        return false;
    }
    impl_->Sync();
    const btVector3 from = Bt(origin);
    // The direction need not be unit length: (0, 0, 2) with a distance of 10 ends 10 along z.
    const btVector3 to = Bt(origin + direction / length * maxDistance);
    RayCallback cb(from, to, filter);
    RayWalker walker(from, to, cb);
    // The grid holds the solids only.
    if (filter.hitTriggers ||
        !impl_->rays.Walk(from, to, walker.m_rayDirectionInverse, walker.m_signs,
                          walker.m_lambda_max,
                          [&walker](btBroadphaseProxy* proxy) { walker.process(proxy); })) {
        // The same walker is used, so hits already found still limit the search.
        impl_->broadphase.rayTest(from, to, walker);
    }
    if (!cb.hasHit() || !cb.collider) {
        // `hit` is left untouched when nothing was met.
        return false;
    }
    hit.collider = cb.collider;
    hit.point = Glm(cb.m_hitPointWorld);
    hit.normal = Glm(cb.m_hitNormalWorld.normalized());
    // The ray is exactly `maxDistance` long, so a fraction of 0.4 over 10 gives 4.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    // Null when the object hit is not a rigid body, as with a trigger's ghost.
    hit.nativeBody = const_cast<btRigidBody*>(btRigidBody::upcast(cb.m_collisionObject));
    return true;
}

} // namespace engine
