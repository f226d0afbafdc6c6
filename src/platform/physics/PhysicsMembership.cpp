/*
 * Keeps Bullet's set of objects in step with the game's colliders and rigid bodies. Enlist only
 * queues a collider or body; SyncWaiting later drains the queues, bodies first, then colliders,
 * then the bodies whose shapes changed. Place chooses between a static record, a trigger record
 * and a child of a body's record. A record owns its Bullet object and shapes, while colliders and
 * bodies point back at it, so both ends must be cut together. Delist acts at once instead of
 * queueing, because the queues, records and waiting lists hold raw pointers.
 */
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/Scene.h"

namespace engine {

using namespace physics_detail;

// The list is built on the first call, so it can be used whatever order static objects are
// initialised in.
std::vector<PhysicsWorld*>& physics_detail::Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}
// Holds colliders that Enlist found no world for. A collider's `waiting_` flag says whether it is
// in here, which keeps out duplicates and tells Delist when to erase it.
std::vector<Collider*>& physics_detail::WaitingColliders() {
    static std::vector<Collider*> list;
    return list;
}
std::vector<Rigidbody*>& physics_detail::WaitingBodies() {
    static std::vector<Rigidbody*> list;
    return list;
}

// Asking again is cheap: `queued_` keeps a collider from being listed twice, so several changes
// before a sync end in one Place.
void PhysicsWorld::Impl::Queue(Collider& c) {
    c.world_ = &self;
    if (!c.queued_) {
        c.queued_ = true;
        colliderQueue.push_back(&c);
    }
}

void PhysicsWorld::Impl::Queue(Rigidbody& rb) {
    rb.world_ = &self;
    if (!rb.queued_) {
        rb.queued_ = true;
        bodyQueue.push_back(&rb);
    }
}

// Takes ownership and files the record by kind. Statics and triggers also get a watch holding
// their object's pose and transform stamp, so `colliders[0]` must be set before the call; bodies
// have none. The record stays at the same address on the heap, so pointers taken before the move
// remain good.
Record& PhysicsWorld::Impl::Add(std::unique_ptr<Record> r) {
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

void PhysicsWorld::Impl::Enter(Record& r) {
    // A body with no child shapes gets mask 0 and so collides with nothing while it is still
    // simulated.
    const int mask = r.kind == Kind::Body && !r.compound->getNumChildShapes() ? 0 : MaskOf(r.group);
    if (btRigidBody* b = r.body()) {
        world.addRigidBody(b, r.group, mask);
    } else {
        world.addCollisionObject(r.object.get(), r.group, mask);
    }
    r.inWorld = true;
    // Triggers stay out of the ray grid, which is why Raycast goes to the broadphase when they are
    // wanted. The handle exists only once the object has been added to the world, so this comes
    // last.
    if (r.kind != Kind::Trigger && r.object->getBroadphaseHandle()) {
        r.ray = rays.Add(r.object->getBroadphaseHandle());
    }
}

void PhysicsWorld::Impl::Leave(Record& r) {
    if (!r.inWorld) {
        return;
    }
    // The grid entry was made from the broadphase handle, which Bullet destroys when the object is
    // removed, so the entry has to go first.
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

// Frees the record, so `r` must not be used after the call. It leaves the world first, since
// Bullet holds a plain pointer to the object the record owns.
void PhysicsWorld::Impl::Destroy(Record& r) {
    Leave(r);
    for (Collider* c : r.colliders) {
        // A collider may have moved on to another record by now; only a link that still leads here
        // is cut.
        if (c && c->record_ == &r) {
            c->record_ = nullptr;
        }
    }
    if (r.watch != SIZE_MAX) {
        const std::size_t w = r.watch;
        // The last watch fills the gap and its record learns the new index. With 5 watches and `w`
        // = 1, watch 4 moves to 1 and its record's `watch` becomes 1.
        if (w + 1 != watches.size()) {
            watches[w] = watches.back();
            watches[w].record->watch = w;
        }
        watches.pop_back();
    }
    auto& list = ListOf(r.kind);
    const std::size_t slot = r.slot;
    // The same trick keeps `slot` right in the list of records; popping the last entry is what
    // deletes `r`.
    if (slot + 1 != list.size()) {
        std::swap(list[slot], list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

void PhysicsWorld::Impl::MakeStatic(Collider& c) {
    const Pose pose = ColliderPose(c);
    auto r = std::make_unique<Record>();
    r->kind = Kind::Static;
    r->colliders = {&c};
    r->shapes.push_back(BuildShape(c, pose.scale, false));
    // Mass 0 is how Bullet knows a body that never moves.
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

void PhysicsWorld::Impl::MakeTrigger(Collider& c, Rigidbody* owner) {
    const Pose pose = ColliderPose(c);
    auto r = std::make_unique<Record>();
    r->kind = Kind::Trigger;
    r->owner = owner;
    r->colliders = {&c};
    r->shapes.push_back(BuildShape(c, pose.scale, false));
    auto ghost = std::make_unique<btGhostObject>();
    ghost->setCollisionShape(r->shapes[0].shape.get());
    ghost->setWorldTransform(ToBt(pose));
    // The ghost reports overlaps but pushes nothing.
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

// The record is filed but not entered into the world here: its compound is still empty, and the
// dirty flags leave the rest to RebuildBody at the end of SyncWaiting.
void PhysicsWorld::Impl::MakeBody(Rigidbody& rb) {
    auto r = std::make_unique<Record>();
    r->kind = Kind::Body;
    r->owner = &rb;
    r->compound = std::make_unique<btCompoundShape>();
    r->empty = std::make_unique<btEmptyShape>();
    r->pose = WorldPose(rb.gameObject());
    // Bullet would treat mass 0 as static, so the mass is held at 0.001 or more.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass, 1e-3f), nullptr,
                                                  r->empty.get());
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    // Bullet puts a body's origin at its centre of mass, so the object's pose is shifted by
    // `centerOfMass`.
    info.m_startWorldTransform = CentreOfMass(r->pose, rb.centerOfMass);
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(r.get());
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // RemoveBody saves the velocities in these fields, so a body that is taken out and made again
    // keeps its motion.
    body->setLinearVelocity(Bt(rb.pendingVelocity_));
    body->setAngularVelocity(Bt(rb.pendingAngularVelocity_));
    r->object = std::move(body);
    r->shapeDirty = true;
    anyShapeDirty = true;
    rb.record_ = r.get();
    rb.native_ = r->object.get();
    // Goes up with each native body made, so a replaced one can be told from its successor.
    ++rb.generation_;
    Add(std::move(r));
}

// Takes a collider out of its record (its pairs stay tracked).
void PhysicsWorld::Impl::Detach(Collider& c) {
    Record* r = c.record_;
    if (!r) {
        return;
    }
    c.record_ = nullptr;
    if (r->kind == Kind::Body) {
        // The slot is set to null rather than erased, so the other colliders' `child_` indices
        // still fit. When `child_` no longer leads to this collider, the whole list is searched.
        if (std::size_t(c.child_) < r->colliders.size() && r->colliders[c.child_] == &c) {
            r->colliders[c.child_] = nullptr;
        } else {
            std::replace(r->colliders.begin(), r->colliders.end(), &c,
                         static_cast<Collider*>(nullptr));
        }
        r->shapeDirty = true;
        anyShapeDirty = true;
    } else {
        Destroy(*r);
    }
}

// Starts from nothing each time, so it serves new, changed and moved colliders alike. One that is
// not live, is on a destroyed object or has an unusable shape just ends up without a record.
void PhysicsWorld::Impl::Place(Collider& c) {
    Detach(c);
    if (!c.live() || c.gameObject().destroyed() || !Usable(c.shape())) {
        return;
    }
    Rigidbody* rb = c.attachedRigidbody();
    // A collider can come up before its body has been synced; the body's record is then made here,
    // and SyncWaiting will not make a second one.
    if (rb && !rb->record_) {
        MakeBody(*rb);
    }
    if (c.isTrigger) {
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

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    // The queue must not keep a pointer to a collider that is going away.
    if (c.queued_) {
        std::erase(colliderQueue, &c);
        c.queued_ = false;
    }
    contacts.Forget(c);
    Detach(c);
    c.world_ = nullptr;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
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
                c->record_ = nullptr;
                if (c->live()) {
                    Queue(*c);
                }
            }
        }
        r->colliders.clear();
        for (auto& t : triggers) {
            if (t->owner == &rb) {
                // A trigger's record outlives the body until the next sync replaces it, so its
                // owner is cleared now. Destroying it here instead would change `triggers` during
                // the loop.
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

void PhysicsWorld::Impl::SyncWaiting() {
    if (!bodyQueue.empty()) {
        // The queue is swapped for an empty one, so anything queued during the loop goes into the
        // new list and does not disturb this one.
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
            rb->gameObject().GetComponentsInChildren(below);
            // Colliders below a new body may have been static or part of another body. Queueing
            // them here, before the collider queue is drained, gives them their new place in the
            // same sync.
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
    // Look over the bodies only when one changed.
    if (anyShapeDirty) {
        anyShapeDirty = false;
        for (auto& r : bodies) {
            if (r->shapeDirty) {
                RebuildBody(*r);
            }
        }
    }
}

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
        rb.world_->impl_->RemoveBody(rb);
    }
}

// Applies a change in which pairs ignore each other. The tracked touch is dropped without an exit,
// and a pair of which neither side has a world needs nothing.
void PhysicsWorld::IgnoreChanged(Collider& a, Collider& b) {
    PhysicsWorld* w = a.world_ ? a.world_ : b.world_;
    if (!w) {
        return;
    }
    Impl& m = *w->impl_;
    m.contacts.ForgetPair(a, b);
    // A fresh broadphase entry has its pairs tested again, through the filter.
    for (Collider* c : {&a, &b}) {
        if (Record* r = c->record_; r && r->inWorld) {
            m.world.refreshBroadphaseProxy(r->object.get());
            // Refreshing replaces the broadphase handle, so the grid entry made from the old one
            // is replaced too.
            if (r->ray != RayGrid::kNone) {
                m.rays.Remove(r->ray);
                r->ray = m.rays.Add(r->object->getBroadphaseHandle());
            }
        }
    }
}

} // namespace engine
