#pragma once

#include "platform/input/DrivingControls.h"
#include "platform/input/SteeringRamp.h"

#include <optional>

namespace engine {

class DeviceState;

// What the on-screen driving controls offer this frame.
struct OnScreenDriving {
    bool steerLeft = false, steerRight = false; // hold buttons
    bool throttle = false, brake = false, handbrake = false;
    std::optional<float> wheel; // a steering wheel on screen, -1..1
    std::optional<float> tilt;  // a tilt control on screen, -1..1
};

// Turns keyboard, gamepad and on-screen controls into the vehicle's DrivingControls.
//
// Pedals take the strongest of the keys (W/Up, S/Down), the triggers (right throttle, left
// brake) and the pedal buttons. Steering takes, in order, the first source in use:
//   1. the keys (A/Left, D/Right) and the on-screen steering buttons, smoothed by the ramp;
//   2. the gamepad's left stick, outside its dead zone;
//   3. the control mode's own on-screen source: the steering wheel in wheel mode, the tilt
//      control in tilt mode.
// The steering buttons count in button and wheel modes (tilt mode has none on screen), the
// wheel only in wheel mode and the tilt only in tilt mode. Space, the pad's A and the hand
// brake button hold the hand brake; R or the pad's B switch between forward and reverse.
class DrivingInput {
public:
    SteeringRamp ramp;

    DrivingControls Update(const DeviceState& devices, const OnScreenDriving& onScreen,
                           ControlMode mode, float realSeconds);

    bool reverseGear() const { return reverse_; }
    void setReverseGear(bool on) { reverse_ = on; }

private:
    bool reverse_ = false;
};

} // namespace engine
