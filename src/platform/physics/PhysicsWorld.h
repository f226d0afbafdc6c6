#pragma once

#include "platform/physics/Raycast.h"
#include "platform/scene/Runtime.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

namespace engine {

class Collider;
class Rigidbody;

// The physics facility of one runtime: a rigid-body world stepped once per fixed engine step
// (0.02 s of game time; none while the time scale is 0). Add it with Runtime::AddService,
// before or after the first scene opens; colliders and bodies join it when they become live
// and leave it when they are disabled, deactivated or destroyed.
//
// Each step: bodies and colliders that changed join or leave; static colliders, triggers and
// kinematic bodies take their objects' placement; drag is applied; the world steps; dynamic
// bodies write their placement back; then trigger exits, enters and stays and collision
// enters are reported. Leaving the world (deactivation, destruction) reports no exit.
class PhysicsWorld : public FrameService {
public:
    explicit PhysicsWorld(Runtime& runtime);
    // Destroy the world after taking it out of its runtime (or after the runtime).
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a runtime, or null.
    static PhysicsWorld* For(const Runtime& runtime);
    // The world of the running runtime, or null.
    static PhysicsWorld* Current();

    Runtime& runtime() const;
    glm::vec3 gravity() const;
    void setGravity(glm::vec3 g);

    void PhysicsStep(float dt) override;

    // Brings colliders and bodies that changed into the world now (a step does it too).
    void Sync();

    // The nearest hit along the ray within maxDistance, if any. `direction` need not be unit.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit,
                 const RaycastFilter& filter = {});

    std::int64_t stepCount() const;
    int staticCount() const;  // static solid colliders
    int bodyCount() const;    // dynamic and kinematic bodies
    int triggerCount() const; // trigger volumes
    int trackedPairCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    static void Enlist(Collider& c);
    static void Delist(Collider& c);
    static void Enlist(Rigidbody& rb);
    static void Delist(Rigidbody& rb);
    static void IgnoreChanged(Collider& a, Collider& b);

    std::unique_ptr<Impl> impl_;
};

} // namespace engine
