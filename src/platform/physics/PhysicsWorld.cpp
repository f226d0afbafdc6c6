/*
 * Manages the lifetime of a physics world and passes the public calls on to its Impl. Worlds
 * register in a process-wide list, where For finds them by runtime. The constructor claims the
 * waiting components of its own runtime, and the destructor puts live ones back on the waiting
 * lists, so components can outlast one world and join the next. The `waiting_` flag mirrors
 * membership of those lists and must change together with them.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/Scene.h"

namespace engine {

using namespace physics_detail;

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(*this, runtime)) {
    Worlds().push_back(this);
    auto& colliders = WaitingColliders();
    for (auto it = colliders.begin(); it != colliders.end();) {
        // Components of other runtimes stay listed for their own world.
        if (&(*it)->gameObject().scene().runtime() == &runtime) {
            (*it)->waiting_ = false;
            impl_->Queue(**it);
            // erase returns the following element, so the iterator is advanced only in the other
            // branch.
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
        // The record is about to be destroyed, so the component must not keep pointing to it.
        c.record_ = nullptr;
        c.world_ = nullptr;
        c.queued_ = false;
        // A component can be reached twice, through its record and through a queue. The flag keeps
        // it from being listed twice.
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
            // Each object leaves the Bullet world before clear() frees it; otherwise that world
            // would still hold pointers to freed objects.
            m.Leave(*r);
            for (Collider* c : r->colliders) {
                if (c) {
                    release(*c);
                }
            }
            // The owner of a trigger is just the body it rides on, so owners are released through
            // Body records alone.
            if (r->kind == Kind::Body) {
                releaseBody(*r->owner);
            }
        }
        list->clear();
    }
    // Watches hold plain pointers to the records just freed.
    m.watches.clear();
    for (Collider* c : m.colliderQueue) {
        release(*c);
    }
    for (Rigidbody* rb : m.bodyQueue) {
        releaseBody(*rb);
    }
    std::erase(Worlds(), this);
}

PhysicsWorld* PhysicsWorld::For(const Runtime& runtime) {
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
        // Bullet's world setter passes over sleeping bodies, so every body that uses gravity is
        // given the new value and woken. Otherwise a resting body would stay asleep under the new
        // pull.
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

} // namespace engine
