#pragma once

#include "platform/time/Sequence.h"
#include "platform/time/SequenceScheduler.h"

#include <functional>

namespace engine {

class GameObject;
class Collider;

// What a solid contact reports: the other object, its collider and the speed at which the
// two bodies met.
struct Collision {
    GameObject* other = nullptr;
    Collider* collider = nullptr;
    float relativeSpeed = 0;
};

// A component attached to a scene object. Every component is a behaviour: it has an enabled
// flag and receives the callbacks below, in this order of a component's life:
//   OnCreated   once, when its object is first active in the scene (even if disabled)
//   OnEnabled   whenever it becomes enabled on an active object
//   OnStart     once, before its first frame callback
//   OnPhysicsStep / OnFrame / OnLateFrame    every fixed step / frame / late phase
//   OnTrigger{Enter,Stay,Exit}, OnCollisionEnter   from the physics world
//   OnDisabled  whenever it stops being enabled-and-active
//   OnDestroyed once, when it or its object is destroyed (if it was created)
// Frame, step and physics callbacks reach only enabled components on active objects.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnDestroyed() {}

    // Starts a timed sequence owned by this component's object.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    // Calls `fn` after `gameSeconds` of game time, unless the object is destroyed first.
    SequenceId Invoke(std::function<void()> fn, float gameSeconds);

    // Set by the scene; true once OnCreated / OnStart ran and while OnEnabled holds.
    bool created() const { return created_; }
    bool started() const { return started_; }
    bool live() const { return live_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;      // OnEnabled was called and OnDisabled not since
    bool destroyed_ = false; // OnDestroyed was called (or is due)
    bool startQueued_ = false;
    bool wantsPhysicsStep_ = false;
    bool wantsFrame_ = false;
    bool wantsLateFrame_ = false;
};

} // namespace engine
