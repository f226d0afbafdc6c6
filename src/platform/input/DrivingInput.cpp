/*
 * Merges one frame of device state and on-screen controls into a DrivingControls value. Update
 * flips the remembered gear, advances the steering ramp, picks one steering source and lets Pedal
 * combine the pedal inputs. The gear and the ramp carry over between calls, so Update belongs once
 * in a frame: a second call with the same edges would flip the gear back.
 */
#include "platform/input/DrivingInput.h"

#include "platform/input/DeviceState.h"

#include <algorithm>

namespace engine {

namespace {

float Pedal(bool keyA, bool keyB, float trigger, bool button) {
    const float keys = (keyA || keyB || button) ? 1.0f : 0.0f;
    return std::max(keys, ApplyDeadZone(trigger, kTriggerDeadZone));
}

} // namespace

DrivingControls DrivingInput::Update(const DeviceState& d, const OnScreenDriving& on,
                                     ControlMode mode, float realSeconds) {
    if (d.pressed(Key::R) || d.pressed(GamepadButton::B)) {
        reverse_ = !reverse_;
    }

    const bool buttonsSteer = mode == ControlMode::Buttons || mode == ControlMode::Wheel;
    const bool left = d.held(Key::A) || d.held(Key::Left) || (buttonsSteer && on.steerLeft);
    const bool right = d.held(Key::D) || d.held(Key::Right) || (buttonsSteer && on.steerRight);
    const int direction = (right ? 1 : 0) - (left ? 1 : 0);
    const float ramped = ramp.Advance(direction, realSeconds);
    const float stick = ApplyDeadZone(d.axis(GamepadAxis::LeftX), kStickDeadZone);

    float steer = 0;
    // A non-zero ramp keeps its priority after the keys are let go, so the stick takes over only
    // once it reads exactly 0. Left and right together give direction 0 but still shut out the
    // stick.
    if (left || right || ramped != 0) {
        steer = ramped;
    } else if (stick != 0) {
        steer = stick;
    } else if (mode == ControlMode::Wheel && on.wheel) {
        steer = *on.wheel;
    } else if (mode == ControlMode::Tilt && on.tilt) {
        steer = *on.tilt;
    }

    DrivingControls out;
    out.throttle =
        Pedal(d.held(Key::W), d.held(Key::Up), d.axis(GamepadAxis::RightTrigger), on.throttle);
    out.brake =
        Pedal(d.held(Key::S), d.held(Key::Down), d.axis(GamepadAxis::LeftTrigger), on.brake);
    out.steer = std::clamp(steer, -1.0f, 1.0f);
    out.handbrake = d.held(Key::Space) || d.held(GamepadButton::A) || on.handbrake;
    out.reverseGear = reverse_;
    return out;
}

} // namespace engine
