/*
 * Passes a body's motion calls on to its Bullet body, which exists only while `native_` is set.
 * Enabling and disabling go through PhysicsWorld's Enlist and Delist. Without a native body,
 * velocities are kept in the pending fields and constraints in `constraints_`, while forces,
 * impulses and torques are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {

using namespace bullet;

// `native_` is a void pointer so that the header needs no Bullet types; the cast holds only if a
// btRigidBody pointer was stored there.
btRigidBody* Native(void* p) {
    return static_cast<btRigidBody*>(p);
}

} // namespace

Rigidbody::~Rigidbody() {
    // A body disabled earlier is delisted again here, so Delist must accept one that is no longer
    // listed.
    PhysicsWorld::Delist(*this);
}

void Rigidbody::OnEnabled() {
    PhysicsWorld::Enlist(*this);
}

void Rigidbody::OnDisabled() {
    PhysicsWorld::Delist(*this);
}

glm::vec3 Rigidbody::velocity() const {
    return native_ ? Glm(Native(native_)->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::setVelocity(glm::vec3 v) {
    if (!native_) {
        pendingVelocity_ = v;
        return;
    }
    Native(native_)->setLinearVelocity(Bt(v));
    // Bullet does not wake a sleeping body when its velocity is set. A zero velocity leaves it
    // asleep, as there is nothing to move.
    if (v != glm::vec3(0)) {
        Native(native_)->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return native_ ? Glm(Native(native_)->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
    if (!native_) {
        pendingAngularVelocity_ = w;
        return;
    }
    Native(native_)->setAngularVelocity(Bt(w));
    if (w != glm::vec3(0)) {
        Native(native_)->activate(true);
    }
}

float Rigidbody::speed() const {
    return glm::length(velocity());
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    ApplyConstraints();
}

void Rigidbody::ApplyConstraints() {
    if (!native_) {
        return;
    }
    btRigidBody& b = *Native(native_);
    // A frozen axis gets factor 0, a free one 1. With only FreezePositionY, `linear` is (1, 0, 1),
    // and a velocity of (3, -2, 5) becomes (3, 0, 5) below.
    auto free = [this](RigidbodyConstraints axis) { return Has(constraints_, axis) ? 0.0f : 1.0f; };
    const btVector3 linear(free(RigidbodyConstraints::FreezePositionX),
                           free(RigidbodyConstraints::FreezePositionY),
                           free(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(free(RigidbodyConstraints::FreezeRotationX),
                            free(RigidbodyConstraints::FreezeRotationY),
                            free(RigidbodyConstraints::FreezeRotationZ));
    b.setLinearFactor(linear);
    b.setAngularFactor(angular);
    b.setLinearVelocity(b.getLinearVelocity() * linear);
    b.setAngularVelocity(b.getAngularVelocity() * angular);
    // Each change of constraints pins the placement afresh, so axes that were already frozen take
    // the current one too.
    pinnedPosition_ = Glm(b.getCenterOfMassPosition());
    pinnedRotation_ = Glm(b.getOrientation());
    b.activate(true);
}

void Rigidbody::AddForce(glm::vec3 force) {
    if (native_) {
        Native(native_)->applyCentralForce(Bt(force));
        Native(native_)->activate();
    }
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint) {
    if (native_) {
        btRigidBody& b = *Native(native_);
        // Bullet wants the offset from the centre of mass, in world axes. With the centre at (0,
        // 1, 0), the point (0, 1, 2) gives (0, 0, 2), and a force of (0, 10, 0) there adds a
        // torque of (-20, 0, 0).
        b.applyForce(Bt(force), Bt(worldPoint) - b.getCenterOfMassPosition());
        b.activate();
    }
}

void Rigidbody::AddImpulse(glm::vec3 impulse) {
    if (native_) {
        Native(native_)->applyCentralImpulse(Bt(impulse));
        Native(native_)->activate();
    }
}

void Rigidbody::AddImpulseAtPosition(glm::vec3 impulse, glm::vec3 worldPoint) {
    if (native_) {
        btRigidBody& b = *Native(native_);
        b.applyImpulse(Bt(impulse), Bt(worldPoint) - b.getCenterOfMassPosition());
        b.activate();
    }
}

void Rigidbody::AddTorque(glm::vec3 torque) {
    if (native_) {
        Native(native_)->applyTorque(Bt(torque));
        Native(native_)->activate();
    }
}

glm::vec3 Rigidbody::GetPointVelocity(glm::vec3 worldPoint) const {
    if (!native_) {
        return pendingVelocity_;
    }
    const btRigidBody& b = *Native(native_);
    // Linear velocity plus angular velocity crossed with the offset; despite Bullet's name for it,
    // the offset is in world axes.
    return Glm(b.getVelocityInLocalPoint(Bt(worldPoint) - b.getCenterOfMassPosition()));
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (native_) {
        return Glm(Native(native_)->getCenterOfMassPosition());
    }
    return gameObject().TransformPoint(centerOfMass);
}

bool Rigidbody::IsSleeping() const {
    // A body that is only about to fall asleep still counts as awake.
    return native_ && Native(native_)->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (native_) {
        Native(native_)->activate(true);
    }
}

} // namespace engine
