#pragma once

#include "platform/scene/SceneManager.h"
#include "platform/time/FrameClock.h"
#include "platform/time/SequenceScheduler.h"

#include <memory>
#include <vector>

namespace engine {

// A facility that takes part in the frame: physics, UI tweens, audio, drawing, the store.
// Each hook runs after the components' callbacks of the same phase.
class FrameService {
public:
    virtual ~FrameService() = default;
    virtual void PhysicsStep(float /*dt*/) {} // after OnPhysicsStep of every component
    virtual void Frame() {}                   // after OnFrame of every component
    virtual void LateFrame() {}               // after OnLateFrame (cameras follow here)
    virtual void Draw() {}
    virtual void EndFrame() {}                 // after destruction and any scene switch
    virtual void SceneClosing(Scene& /*s*/) {} // before the scene's objects are torn down
    virtual void SceneOpened(Scene& /*s*/) {}  // after the new scene is activated
};

// The engine's runtime: clock, sequences, scenes and services, and the frame loop that ties
// them together. One frame runs, in order:
//   1. fixed physics steps for the elapsed game time (none at time scale 0): each step calls
//      OnPhysicsStep of every component, then the services' PhysicsStep (the physics world
//      steps and reports triggers and contacts);
//   2. OnFrame of every component, then services' Frame;
//   3. timed sequences resume;
//   4. OnLateFrame of every component, then services' LateFrame;
//   5. objects destroyed this frame go; services Draw;
//   6. a requested scene switch happens; services' EndFrame (the store commits).
// OnStart runs before a component's first step or frame.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    FrameClock& clock() { return clock_; }
    SequenceScheduler& sequences() { return sequences_; }
    SceneManager& scenes() { return scenes_; }
    Scene& scene() { return scenes_.active(); }

    // Services are called in the order added; the runtime does not own them.
    void AddService(FrameService& service);
    void RemoveService(FrameService& service);
    const std::vector<FrameService*>& services() const { return services_; }

    // Runs one frame that took `realSeconds` of real time.
    void Frame(double realSeconds);
    // Runs `count` frames of the target frame time (the headless loop).
    void RunFrames(int count);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class SceneManager;

    FrameClock clock_;
    SequenceScheduler sequences_;
    SceneManager scenes_;
    std::vector<FrameService*> services_;
    bool quitRequested_ = false;
    Runtime* previous_ = nullptr;
};

// Shortcuts for game code.
inline Runtime& CurrentRuntime() {
    return Runtime::Current();
}
inline Scene& ActiveScene() {
    return Runtime::Current().scene();
}
inline SceneManager& Scenes() {
    return Runtime::Current().scenes();
}
inline FrameClock& Clock() {
    return Runtime::Current().clock();
}

} // namespace engine
