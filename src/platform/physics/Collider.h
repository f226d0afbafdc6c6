#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct TriangleMesh;

namespace physics_detail {
struct Record;
}

// What a collider's shape is, in its object's space before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f}; // Box
    float radius = 0.5f;         // Sphere, Capsule
    float height = 2.0f;         // Capsule: end to end, caps included
    int axis = 1;                // Capsule: 0 = X, 1 = Y, 2 = Z
    std::shared_ptr<const TriangleMesh> mesh;
};

// Friction and bounce of a surface. A contact uses the product of both sides' values.
struct PhysicsMaterial {
    float friction = 0.6f;
    float restitution = 0.0f;
};

// A solid or trigger volume on its object. A collider moves with the nearest Rigidbody on
// its object or a parent; without one it is static and follows its object when the game
// moves it. A trigger reports OnTriggerEnter/Stay/Exit to the components of its own object
// and of the other collider's object (and of their bodies' objects); solid colliders report
// OnCollisionEnter once per new touch. Static colliders and static triggers do not report
// each other.
//
// The fields are read when the collider enters the physics world: call Refresh() after
// changing them (or the shape's size) on a live collider.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0}; // offset of the shape in the object's space
    PhysicsMaterial material;

    virtual ColliderShape shape() const = 0;

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    bool inWorld() const { return record_ != nullptr; }
    // Rebuilds the collider in the world after a change to its fields.
    void Refresh();

    // Ignores (or stops ignoring) contacts and trigger reports between these two colliders.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnoring(const Collider& other) const;
    const std::vector<Collider*>& ignoredColliders() const { return ignored_; }

    void OnEnabled() override;
    void OnDisabled() override;

    std::uint32_t serial() const { return serial_; }

private:
    friend class PhysicsWorld;

    std::uint32_t serial_;
    PhysicsWorld* world_ = nullptr;            // the world holding it or about to
    physics_detail::Record* record_ = nullptr; // its place in the world
    int child_ = 0;                            // index among its body's solid colliders
    bool queued_ = false;
    bool waiting_ = false; // live, but no world runs for its runtime yet
    std::vector<Collider*> ignored_;
};

} // namespace engine
