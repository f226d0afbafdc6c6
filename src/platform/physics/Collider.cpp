/*
 * Ties colliders to the physics world: enabling or refreshing one enlists it, disabling or
 * destroying it delists it. Ignored pairs are stored on both colliders, which lets the destructor
 * find its partners and take itself off their lists, so no dangling pointer stays behind.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Raycast.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
std::uint32_t g_nextSerial = 1;
}

Collider::Collider() : serial_(g_nextSerial++) {}

Collider::~Collider() {
    PhysicsWorld::Delist(*this);
    for (Collider* other : ignored_) {
        std::erase(other->ignored_, this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        // A body that is not live is passed over, so the collider can attach to one further up.
        if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->live()) {
            return rb;
        }
    }
    return nullptr;
}

void Collider::Refresh() {
    if (live()) {
        PhysicsWorld::Enlist(*this);
    }
}

void Collider::OnEnabled() {
    PhysicsWorld::Enlist(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Delist(*this);
}

bool Collider::IsIgnoring(const Collider& other) const {
    return std::find(ignored_.begin(), ignored_.end(), &other) != ignored_.end();
}

void Collider::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Stopping when nothing changes also keeps a partner from being listed twice.
    if (&a == &b || a.IsIgnoring(b) == ignore) {
        return;
    }
    if (ignore) {
        a.ignored_.push_back(&b);
        b.ignored_.push_back(&a);
    } else {
        std::erase(a.ignored_, &b);
        std::erase(b.ignored_, &a);
    }
    PhysicsWorld::IgnoreChanged(a, b);
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

} // namespace engine
