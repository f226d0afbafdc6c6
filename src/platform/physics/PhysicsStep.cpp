/*
 * Runs one fixed step and carries placements both ways between game objects and Bullet.
 * FollowObjects pushes object changes in and records each dynamic body's transform and velocities
 * just before the simulation. AfterStep compares against that record to write back only the bodies
 * that moved, and CollectTouches uses the same velocities for impact speeds. Transform stamps let
 * both directions skip objects that have not changed.
 */
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

// A static collider's or trigger's object whose transform stamp changed: the record takes its
// new placement, or `reshape` the collider when its scale changed.
void PhysicsWorld::Impl::FollowWatched(Watch& w, std::vector<Collider*>& reshape) {
    const GameObject& o = *w.object;
    // Without a parent the local pose is already the world pose, so the walk up the hierarchy is
    // saved.
    const Pose p =
        o.parent() ? WorldPose(o) : Pose{o.localPosition(), o.localRotation(), o.localScale()};
    // A stamp can change while the pose ends up the same; nothing needs moving then.
    if (p == w.objectPose) {
        return;
    }
    w.objectPose = p;
    Record& r = *w.record;
    Collider& c = *r.colliders[0];
    const Pose placed{Apply(p, c.center), p.rotation, glm::abs(p.scale)};
    // Scale is built into the shape, so a new transform is not enough. The collider is only noted
    // here, and Place runs once the walk over `watches` has ended.
    if (placed.scale != r.pose.scale) {
        reshape.push_back(&c);
        return;
    }
    r.pose = placed;
    r.object->setWorldTransform(ToBt(placed));
    r.object->setInterpolationWorldTransform(ToBt(placed));
    // The world does not refresh the boxes of sleeping objects, as setForceUpdateAllAabbs is off,
    // so this one's box is refreshed by hand.
    if (r.object->getActivationState() == ISLAND_SLEEPING) {
        world.updateSingleAabb(r.object.get());
    }
    // The grid is told now and, through `followed`, again after the step, which refreshes the
    // boxes of objects that are awake.
    if (r.ray != RayGrid::kNone) {
        rays.Update(r.ray);
        followed.push_back(&r);
    }
}

// Statics, triggers and kinematic bodies take their objects' placement; dynamic bodies
// whose object the game moved jump there; settings changes and drag apply.
void PhysicsWorld::Impl::FollowObjects(float dt) {
    std::vector<Collider*> reshape;
    // Colliders of one object's children mostly follow each other in the list.
    transform_stamps::LatestInOrder latest;
    for (Watch& w : watches) {
        // Most followed colliders never move: skip them without working out their pose.
        const std::uint64_t stamp = latest(w.slot);
        if (stamp != w.stamp) {
            w.stamp = stamp;
            FollowWatched(w, reshape);
        }
    }
    for (Collider* c : reshape) {
        Place(*c);
    }

    for (auto& rec : bodies) {
        Record& r = *rec;
        Rigidbody& rb = *r.owner;
        // The record keeps the settings last applied, so changes show up by comparison. A
        // kinematic switch needs the full rebuild, because mesh shapes and the collision group
        // depend on it; that also applies the mass.
        if (rb.isKinematic != r.kinematic) {
            RebuildBody(r);
        } else if (rb.mass != r.mass) {
            ApplyMass(r);
        }
        btRigidBody& b = *r.body();
        if (rb.useGravity != r.gravity) {
            r.gravity = rb.useGravity;
            b.setGravity(r.gravity ? Bt(gravity) : btVector3(0, 0, 0));
            // A sleeping body would not respond to the change until something else woke it.
            b.activate();
        }
        if (rb.canSleep != r.canSleep) {
            r.canSleep = rb.canSleep;
            ApplyActivation(r);
        }
        // Only an object whose transform changed since the last look can stand elsewhere.
        const std::uint64_t stamp = rb.gameObject().transformStamp();
        // AfterStep stores the stamp left by its own write, so a body moved by the simulation does
        // not count here as moved by the game.
        const bool moved = stamp != r.stamp;
        r.stamp = stamp;
        const Pose p = moved ? WorldPose(rb.gameObject()) : r.pose;
        if (r.kinematic) {
            if (!(p == r.pose)) {
                r.pose = p;
                // Only the world transform is set. Bullet derives a kinematic body's velocity from
                // its gap to the interpolation transform: 0.1 m in a step of 0.02 s gives 5 m/s.
                // Setting both would make it push things as if it stood still.
                b.setWorldTransform(CentreOfMass(p, rb.centerOfMass));
            }
            continue;
        }
        if (!(p == r.pose)) {
            const btTransform t = CentreOfMass(p, rb.centerOfMass);
            b.setWorldTransform(t);
            // For a dynamic body both transforms are set, so the jump is not taken for motion. Its
            // velocity is kept.
            b.setInterpolationWorldTransform(t);
            b.activate(true);
            r.pose = p;
            rb.ApplyConstraints(); // re-pin at the new place
        }
        if (b.isActive()) {
            // Dividing by 1 + drag * dt slows the body without ever reversing it, however large a
            // positive drag is. Drag 5 over 0.02 s divides by 1.1, so 10 m/s becomes about 9.09.
            b.setLinearVelocity(b.getLinearVelocity() * (1.0f / (1.0f + rb.drag * dt)));
            b.setAngularVelocity(b.getAngularVelocity() * (1.0f / (1.0f + rb.angularDrag * dt)));
        }
        r.before = b.getWorldTransform();
        r.linearBefore = b.getLinearVelocity();
        r.angularBefore = b.getAngularVelocity();
    }
}

// Frozen axes keep their pinned values exactly.
void PhysicsWorld::Impl::Pin(Rigidbody& rb, btRigidBody& b) {
    const RigidbodyConstraints c = rb.constraints_;
    if (c == RigidbodyConstraints::None) {
        return;
    }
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
            // This is the centre of mass, Bullet's origin for the body, not the object's position.
            // With Y frozen at 2, a step ending at (3, 1.98, 1) is put back to (3, 2, 1). Clearing
            // the velocity keeps the drift from building up.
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

void PhysicsWorld::Impl::AfterStep() {
    for (auto& rec : bodies) {
        Record& r = *rec;
        Rigidbody& rb = *r.owner;
        btRigidBody& b = *r.body();
        // Bullet works out a kinematic body's velocity during the step, so it is read here, in
        // time for CollectTouches.
        if (r.kinematic) {
            r.linearBefore = b.getLinearVelocity();
            r.angularBefore = b.getAngularVelocity();
            r.before = b.getWorldTransform();
            continue;
        }
        // Pin comes after Sweep so that frozen axes have the last word on where the body stands.
        Sweep(r);
        Pin(rb, b);
        const btTransform& t = b.getWorldTransform();
        if (t == r.before) {
            continue; // asleep or held: the object already stands there
        }
        const glm::quat rot = Glm(t.getRotation());
        GameObject& o = rb.gameObject();
        // Undoes CentreOfMass: with no rotation and scale 1, a centre at (0, 6, 0) and an offset
        // of (0, 1, 0) put the object at (0, 5, 0).
        o.setPosition(Glm(t.getOrigin()) - rot * (r.pose.scale * rb.centerOfMass));
        o.setRotation(rot);
        // The pose is read back from the object, not computed, so rounding in the hierarchy cannot
        // look like a move at the next step.
        r.pose = WorldPose(o);
        r.stamp = o.transformStamp();
    }
}

btVector3 PhysicsWorld::Impl::PointVelocity(const Record& r, const btVector3& point) {
    if (r.kind != Kind::Body) {
        return btVector3(0, 0, 0);
    }
    // Linear velocity plus spin times arm: a spin of (0, 0, 2) at (1, 0, 0) from the centre adds
    // (0, 2, 0).
    return r.linearBefore + r.angularBefore.cross(point - r.before.getOrigin());
}

GameObject* PhysicsWorld::Impl::BodyObject(const Record& r) {
    // A trigger that rides on a body reports that body's object; a static collider has no owner
    // and gives null.
    return r.owner ? &r.owner->gameObject() : nullptr;
}

void PhysicsWorld::Impl::CollectTouches() {
    touches.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet can keep a manifold while only the boxes overlap, so one without points is no
        // touch.
        if (points == 0) {
            continue;
        }
        const Record* r0 = RecordOf(m->getBody0());
        const Record* r1 = RecordOf(m->getBody1());
        if (!r0 || !r1) {
            continue;
        }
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
                // Distance is negative when shapes overlap, so the smallest is the deepest: of
                // -0.01, -0.03 and 0.002 the second is chosen.
                if (m->getContactPoint(k).getDistance() <
                    m->getContactPoint(deepest).getDistance()) {
                    deepest = k;
                }
            }
            const btManifoldPoint& p = m->getContactPoint(deepest);
            // Velocities from before the step are used because the solver has already taken out
            // the approach by now. The full relative velocity counts, sliding included.
            speed = (PointVelocity(*r0, p.getPositionWorldOnA()) -
                     PointVelocity(*r1, p.getPositionWorldOnB()))
                        .length();
            point = 0.5f * (p.getPositionWorldOnA() + p.getPositionWorldOnB());
        }
        touches.push_back(Touch{c0, c1, speed, BodyObject(*r0), BodyObject(*r1), Glm(point)});
    }
    contacts.Update(touches);
}

void PhysicsWorld::Impl::Step(float dt) {
    Sync();
    FollowObjects(dt);
    // With 0 substeps Bullet advances by exactly `dt` in a single step instead of dividing the
    // time itself.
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
    // AfterStep must come before CollectTouches, which needs the kinematic velocities it records.
    AfterStep();
    CollectTouches();
}

} // namespace engine
