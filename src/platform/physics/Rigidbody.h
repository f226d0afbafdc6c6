#pragma once

#include "platform/physics/RigidbodyConstraints.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class PhysicsWorld;

namespace physics_detail {
struct Record;
}

// A simulated body on its object. The colliders of the object and its children (down to the
// next body) make up its shape. A dynamic body moves under gravity, forces and contacts and
// writes its placement back to the object after every step; a kinematic body follows its
// object and pushes dynamic bodies out of its way. Moving a dynamic body's object from game
// code teleports the body.
//
// mass, drag, angularDrag, useGravity, isKinematic and canSleep may be changed at any time
// and take effect at the next step. Drag follows the engine convention: every step
// velocity *= 1 / (1 + drag * dt) (angular velocity likewise with angularDrag).
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1.0f; // kg
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool canSleep = true;
    // Where the mass is centred, in the object's space (read when the body is built).
    glm::vec3 centerOfMass{0};
    // Motion in one step (metres) above which the body is swept against the world so that it
    // cannot pass through thin colliders; below 0 picks a quarter of its smallest extent.
    float sweepThreshold = -1.0f;

    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const; // radians per second
    void setAngularVelocity(glm::vec3 w);
    float speed() const;

    RigidbodyConstraints constraints() const { return constraints_; }
    // Freezing takes hold at once: the body keeps its current placement on the frozen axes
    // and loses its velocity along them.
    void setConstraints(RigidbodyConstraints c);

    // Forces act over the next step; impulses change the velocity at once.
    void AddForce(glm::vec3 force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint);
    void AddImpulse(glm::vec3 impulse);
    void AddImpulseAtPosition(glm::vec3 impulse, glm::vec3 worldPoint);
    void AddTorque(glm::vec3 torque);

    glm::vec3 GetPointVelocity(glm::vec3 worldPoint) const;
    glm::vec3 worldCenterOfMass() const;
    bool IsSleeping() const;
    void WakeUp();

    bool inWorld() const { return native_ != nullptr; }
    // The physics engine's body while in a world (for the vehicle facility's implementation),
    // and a count that changes whenever it is rebuilt.
    void* nativeBody() const { return native_; }
    std::uint32_t nativeGeneration() const { return generation_; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;

    void ApplyConstraints();

    PhysicsWorld* world_ = nullptr;
    physics_detail::Record* record_ = nullptr;
    void* native_ = nullptr;
    std::uint32_t generation_ = 0;
    bool queued_ = false;
    bool waiting_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    glm::vec3 pinnedPosition_{0}; // centre of mass when position axes were frozen
    glm::quat pinnedRotation_{1, 0, 0, 0};
    glm::vec3 pendingVelocity_{0}; // set before the body entered a world
    glm::vec3 pendingAngularVelocity_{0};
};

} // namespace engine
