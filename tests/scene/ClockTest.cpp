// The frame clock: game time, real time and fixed physics steps under time scales.
#include "SceneFixture.h"

#include <gtest/gtest.h>

namespace {
struct StepCounter : engine::Component {
    int steps = 0;
    int frames = 0;
    float stepDelta = 0;
    void OnPhysicsStep() override {
        ++steps;
        stepDelta = engine::Clock().deltaTime();
    }
    void OnFrame() override { ++frames; }
};
} // namespace

TEST(Clock, FixedStepsFollowGameTimeAndStopAtScaleZero) {
    struct Case {
        float scale;
        int expectedSteps; // over 3 s of real time at 30 frames per second
    };
    for (const Case c : {Case{1.0f, 150}, Case{0.5f, 75}, Case{0.0f, 0}, Case{2.0f, 300}}) {
        test::SceneFixture f;
        StepCounter* counter = nullptr;
        f.Add(0, [&](engine::Scene& s) {
            counter = &s.CreateObject("c").AddComponent<StepCounter>();
        });
        f.Open(0);
        f.rt.clock().setTimeScale(c.scale);
        f.Frames(90);
        EXPECT_NEAR(counter->steps, c.expectedSteps, 1) << "scale " << c.scale;
        EXPECT_EQ(counter->frames, 90) << "frames run whatever the scale";
        EXPECT_NEAR(f.rt.clock().time(), 3.0 * c.scale, 1e-4);
        EXPECT_NEAR(f.rt.clock().realTime(), 3.0, 1e-4);
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(counter->stepDelta, engine::FrameClock::kFixedStep);
        }
    }
}

TEST(Clock, DeltaTimesAndLongStalls) {
    engine::FrameClock clock;
    clock.setTimeScale(0.5f);
    clock.BeginFrame(0.1);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.1f);
    // A stall of 5 s is clamped so the game does not jump or replay hundreds of steps.
    clock.setTimeScale(1);
    const int steps = clock.BeginFrame(5.0);
    EXPECT_LE(steps, engine::FrameClock::kMaxStepsPerFrame);
    EXPECT_LE(clock.unscaledDeltaTime(), engine::FrameClock::kMaximumDelta);
    clock.setTimeScale(-1);
    EXPECT_EQ(clock.timeScale(), 0);
}
