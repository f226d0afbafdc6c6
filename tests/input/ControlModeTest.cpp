// The control mode decides which on-screen source steers: the steering buttons, the wheel or
// the tilt (accelerometer, or the mouse and gamepad standing in for it).
#include "InputScene.h"
#include "platform/input/SteeringWheel.h"
#include "platform/input/TiltSteering.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every control of the rig on screen at once, so that only the mode can tell them apart.
struct FullRig {
    HoldButton* right = nullptr;
    SteeringWheel* wheel = nullptr;
    TiltSteering* tilt = nullptr;

    void Build(Scene& s) {
        auto& rig = s.CreateObject("cfCanvas");
        tilt = &rig.AddComponent<TiltSteering>();
        right =
            &test::AddHold(s, "rightButton", DriveRole::SteerRight, {160, 560}, {120, 120}, &rig);
        wheel = &test::Place(s, "steeringControl", {750, 300}, {300, 300}, &rig)
                     .AddComponent<SteeringWheel>();
    }
};

constexpr glm::vec2 kHub{900, 450};

// Turns the wheel a quarter turn clockwise with finger 1 (steer 90/200) and leaves it held.
void TurnWheel(test::InputScene& t) {
    t.Touch(1, PointerPhase::Down, kHub + glm::vec2(120, 0));
    t.Touch(1, PointerPhase::Move, kHub + glm::vec2(85, 85));
    t.Touch(1, PointerPhase::Move, kHub + glm::vec2(0, 120));
}

// The accelerometer of a device held up in landscape (its natural top to the left, so its
// x axis points up the screen and its y axis to the left) turned `degrees` clockwise.
AccelerometerEvent Tilted(float degrees) {
    const float r = glm::radians(degrees);
    return AccelerometerEvent{{9.81f * std::cos(r), 9.81f * std::sin(r), 0}};
}

} // namespace

TEST(ControlMode, EachModeSteersFromItsOwnSource) {
    // Mouse a quarter of the way across the canvas: (320-640)/640 / 0.8 = -0.625 as tilt.
    const float mouseTilt = -0.625f;
    const float wheelSteer = 90.0f / 200.0f;
    const struct {
        ControlMode mode;
        bool holdRight;
        float steer;
    } cases[] = {
        {ControlMode::Buttons, false, 0},        // wheel and mouse do nothing
        {ControlMode::Wheel, false, wheelSteer}, // the wheel
        {ControlMode::Tilt, false, mouseTilt},   // the mouse standing in for tilt
        {ControlMode::Buttons, true, 1},         // the steering button
        {ControlMode::Wheel, true, 1},           // the buttons stay on screen with the wheel
        {ControlMode::Tilt, true, mouseTilt},    // tilt mode has no steering buttons
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << " right " << c.holdRight);
        FullRig rig;
        test::InputScene t([&](Scene& s) { rig.Build(s); });
        t.input.setControlMode(c.mode);
        t.Touch(kMousePointer, PointerPhase::Move, {320, 100});
        TurnWheel(t);
        if (c.holdRight) {
            t.Touch(2, PointerPhase::Down, {220, 620});
        }
        t.Frames(15);
        EXPECT_NEAR(t.controls().steer, c.steer, 1e-4f);
    }
}

TEST(ControlMode, SwitchingModesMidDriveChangesTheSourceAtTheNextFrame) {
    FullRig rig;
    test::InputScene t([&](Scene& s) { rig.Build(s); });
    t.input.setControlMode(ControlMode::Tilt);
    t.Touch(kMousePointer, PointerPhase::Move, {1280, 100});
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.controls().steer, 1.0f);
    t.input.setControlMode(ControlMode::Buttons);
    t.Frames(1);
    EXPECT_EQ(t.controls().steer, 0.0f);
    t.input.setControlMode(ControlMode::Wheel);
    TurnWheel(t);
    t.Frames(1);
    EXPECT_NEAR(t.controls().steer, 0.45f, 1e-4f);
}

TEST(ControlMode, KeysAndTheStickOverrideTheOnScreenSource) {
    FullRig rig;
    test::InputScene t([&](Scene& s) { rig.Build(s); });
    t.input.setControlMode(ControlMode::Wheel);
    TurnWheel(t);
    t.Frames(1);
    ASSERT_GT(t.controls().steer, 0.4f);
    t.KeyDown(Key::A);
    t.Frames(12);
    EXPECT_FLOAT_EQ(t.controls().steer, -1.0f) << "keys first";
    t.KeyUp(Key::A);
    t.Axis(GamepadAxis::LeftX, -0.575f);
    t.Frames(8);
    EXPECT_NEAR(t.controls().steer, -0.5f, 1e-4f) << "then the stick";
    t.Axis(GamepadAxis::LeftX, 0.05f);
    t.Frames(1);
    EXPECT_NEAR(t.controls().steer, 0.45f, 1e-4f) << "the wheel once both rest";
}

TEST(TiltSteering, AccelerometerTiltWithinDeadZoneAndLimit) {
    const struct {
        float degrees, steer;
    } cases[] = {
        {0, 0}, {1.5f, 0}, {-1.5f, 0}, {13.5f, 0.5f}, {-13.5f, -0.5f}, {25, 1}, {60, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        FullRig rig;
        test::InputScene t([&](Scene& s) { rig.Build(s); });
        t.input.setControlMode(ControlMode::Tilt);
        // Mouse and pad present too: a real accelerometer wins over both stand-ins.
        t.Touch(kMousePointer, PointerPhase::Move, {0, 100});
        t.Send(GamepadConnectionEvent{3, true});
        t.Send(Tilted(c.degrees));
        t.Frames(30); // a second for the smoothing to settle
        EXPECT_EQ(rig.tilt->source(), TiltSteering::Source::Accelerometer);
        EXPECT_NEAR(t.controls().steer, c.steer, 2e-3f);
    }
}

TEST(TiltSteering, AccelerometerReadingsAreSmoothed) {
    FullRig rig;
    test::InputScene t([&](Scene& s) { rig.Build(s); });
    t.input.setControlMode(ControlMode::Tilt);
    t.Send(Tilted(25));
    t.Frames(1);
    const float first = t.controls().steer;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.5f) << "one jolt does not throw the wheel to full lock";
    t.Frames(1);
    EXPECT_GT(t.controls().steer, first);
}

TEST(TiltSteering, WithoutAnAccelerometerAPadOrTheMouseStandsIn) {
    FullRig rig;
    test::InputScene t([&](Scene& s) { rig.Build(s); });
    t.input.setControlMode(ControlMode::Tilt);
    t.Frames(1);
    EXPECT_EQ(rig.tilt->source(), TiltSteering::Source::None);
    EXPECT_EQ(t.controls().steer, 0.0f) << "nothing seen yet: straight ahead";

    const struct {
        float x, steer;
    } mouse[] = {{640, 0}, {0, -1}, {1280, 1}, {896, 0.5f}, {128, -1}};
    for (const auto& m : mouse) {
        SCOPED_TRACE(m.x);
        t.Touch(kMousePointer, PointerPhase::Move, {m.x, 360});
        t.Frames(1);
        EXPECT_EQ(rig.tilt->source(), TiltSteering::Source::Mouse);
        EXPECT_NEAR(t.controls().steer, m.steer, 1e-4f);
    }

    // A pad plugged in takes over from the mouse, even while its stick rests.
    t.Send(GamepadConnectionEvent{5, true});
    t.Frames(1);
    EXPECT_EQ(rig.tilt->source(), TiltSteering::Source::Gamepad);
    EXPECT_EQ(t.controls().steer, 0.0f);
    t.Send(GamepadConnectionEvent{5, false});
    t.Frames(1);
    EXPECT_EQ(rig.tilt->source(), TiltSteering::Source::Mouse);
}
