/*
 * Runs the frame loop and keeps track of which runtime is current. Frame gives each phase first to
 * the components of the active scene, then to the services, on one clock. Destroyed objects leave
 * before drawing, and a scene switch waits until drawing is done, so one scene serves the whole
 * frame.
 */
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

// Remembers the runtime that was current, so runtimes nest like a stack and must be destroyed in
// reverse order of creation.
Runtime::Runtime() : sequences_(clock_), scenes_(*this), previous_(g_current) {
    g_current = this;
    FrameClock::SetCurrent(&clock_);
    SequenceScheduler::SetCurrent(&sequences_);
}

Runtime::~Runtime() {
    // Sequences go first: their frames may refer to objects of the scene.
    sequences_.Clear();
    g_current = previous_;
    FrameClock::SetCurrent(previous_ ? &previous_->clock_ : nullptr);
    SequenceScheduler::SetCurrent(previous_ ? &previous_->sequences_ : nullptr);
}

Runtime& Runtime::Current() {
    assert(g_current && "no runtime is running");
    return *g_current;
}

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

void Runtime::AddService(FrameService& service) {
    if (std::find(services_.begin(), services_.end(), &service) == services_.end()) {
        services_.push_back(&service);
    }
}

void Runtime::RemoveService(FrameService& service) {
    std::erase(services_, &service);
}

void Runtime::Frame(double realSeconds) {
    const int steps = clock_.BeginFrame(realSeconds);
    Scene* scene = scenes_.hasActive() ? &scenes_.active() : nullptr;
    if (scene) {
        scene->RunPendingStarts();
    }
    for (int i = 0; i < steps; ++i) {
        clock_.setInFixedStep(true);
        if (scene) {
            // Repeated in each step, so a component made during one step gets its OnStart before
            // the next.
            scene->RunPendingStarts();
            scene->CallPhysicsStep();
        }
        for (auto* s : services_) {
            s->PhysicsStep(FrameClock::kFixedStep);
        }
        clock_.setInFixedStep(false);
    }
    if (scene) {
        scene->RunPendingStarts();
        scene->CallFrame();
    }
    for (auto* s : services_) {
        s->Frame();
    }
    sequences_.ResumeDue();
    if (scene) {
        scene->RunPendingStarts();
        scene->CallLateFrame();
    }
    for (auto* s : services_) {
        s->LateFrame();
    }
    if (scene) {
        scene->FlushDestroyed();
    }
    for (auto* s : services_) {
        s->Draw();
    }
    scenes_.ApplyPendingSwitch();
    for (auto* s : services_) {
        s->EndFrame();
    }
}

void Runtime::RunFrames(int count) {
    const double dt = clock_.targetFrameSeconds() > 0 ? clock_.targetFrameSeconds() : 1.0 / 30;
    // A quit request in frame 3 of 10 lets that frame finish and skips the other 7.
    for (int i = 0; i < count && !quitRequested_; ++i) {
        Frame(dt);
    }
}

} // namespace engine
