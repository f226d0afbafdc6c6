/*
 * Turns the real time of each frame into clamped real time and scaled game time, and banks game
 * time until it fills whole physics steps.
 */
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
FrameClock* g_current = nullptr;
}

FrameClock& FrameClock::Current() {
    assert(g_current && "no runtime is running");
    return *g_current;
}

void FrameClock::SetCurrent(FrameClock* clock) {
    g_current = clock;
}

int FrameClock::BeginFrame(double realSeconds) {
    realSeconds = std::clamp(realSeconds, 0.0, double(kMaximumDelta));
    ++frameCount_;
    unscaledDeltaTime_ = float(realSeconds);
    deltaTime_ = float(realSeconds * timeScale_);
    realTime_ += realSeconds;
    time_ += deltaTime_;
    if (timeScale_ <= 0) {
        return 0;
    }
    fixedAccumulator_ += deltaTime_;
    // A small tolerance keeps 1/30 s frames from drifting a step late after rounding.
    constexpr double kTolerance = 1e-7;
    int steps = 0;
    // From an empty accumulator, 1/30 s frames give 1, 2 and 2 steps, carrying over about 0.0133,
    // 0.0067 and 0 s.
    while (fixedAccumulator_ + kTolerance >= kFixedStep && steps < kMaxStepsPerFrame) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    // Hitting the cap discards the backlog, so it cannot spill into later frames.
    if (steps == kMaxStepsPerFrame) {
        fixedAccumulator_ = 0;
    }
    return steps;
}

} // namespace engine
