#pragma once

namespace engine {

// How the player steers, as the settings choose it: on-screen buttons, tilting the device
// (or the mouse/gamepad stand-in on the desktop), or an on-screen steering wheel.
enum class ControlMode { Buttons = 1, Tilt = 2, Wheel = 3 };

// The driver's controls for this frame, gathered from keyboard, gamepad and the on-screen
// rig by the input facility and read by the vehicle. Pedals 0..1, steering -1 (left) .. 1.
struct DrivingControls {
    float throttle = 0;
    float brake = 0;
    float steer = 0;
    bool handbrake = false;
    bool reverseGear = false; // drive backwards while the throttle is held

    bool operator==(const DrivingControls&) const = default;

    // The one set the running game uses.
    static DrivingControls& Current() {
        static DrivingControls controls;
        return controls;
    }
};

} // namespace engine
