#pragma once

#include <cstdint>

namespace engine {

// The frame clock: game time (scaled), real time (unscaled), fixed physics steps and the
// frame-rate target. The game loop advances it once per frame with the real time that passed.
class FrameClock {
public:
    static constexpr float kFixedStep = 0.02f;       // physics step, seconds of game time
    static constexpr float kMaximumDelta = 1.0f / 3; // a long stall is not replayed in full
    static constexpr int kMaxStepsPerFrame = 17;     // about kMaximumDelta / kFixedStep

    // Game time advances by real time × scale. 0 halts game time and physics; 1 is normal.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Seconds of game time in the current frame; inside a physics step, the fixed step.
    float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }         // game seconds since start
    double realTime() const { return realTime_; } // real seconds since start
    std::int64_t frameCount() const { return frameCount_; }

    // 30 is the game's target; 0 or less means "as fast as possible".
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Real seconds a frame should take for the target, or 0 when uncapped.
    double targetFrameSeconds() const { return targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0; }

    // Starts a new frame that took `realSeconds`. Returns the number of fixed steps due.
    int BeginFrame(double realSeconds);

    // Marks the loop as inside or outside a physics step (deltaTime() follows it).
    void setInFixedStep(bool inside) { inFixedStep_ = inside; }
    bool inFixedStep() const { return inFixedStep_; }

    // The clock the running game uses; set by the runtime.
    static FrameClock& Current();
    static void SetCurrent(FrameClock* clock);

private:
    float timeScale_ = 1.0f;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    double fixedAccumulator_ = 0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 30;
    bool inFixedStep_ = false;
};

} // namespace engine
