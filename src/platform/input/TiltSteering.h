#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class DeviceState;

// Steering by tilting the device like a wheel. Where there is no accelerometer (the desktop)
// a gamepad's left stick stands in when a pad is connected, otherwise the mouse's horizontal
// place on the canvas (the centre is straight ahead, the edges near full lock).
//
// Put it on the driving controls' object: it steers only while it is enabled on an active
// object and the tilt control mode is chosen.
class TiltSteering : public Component {
public:
    enum class Source { None, Accelerometer, Gamepad, Mouse };

    ~TiltSteering() override;

    // The device axis that points to the left edge of the screen as the game is held; the
    // default suits landscape with the device's natural top on the left. Turning the device
    // clockwise (steering right) tips the accelerometer's reading, which points away from
    // the ground, towards that edge.
    glm::vec3 screenLeftAxis{0, 1, 0};
    float maxTiltDegrees = 25;     // tilt for full lock
    float deadZoneDegrees = 2;     // tilt read as straight ahead
    float smoothingSeconds = 0.1f; // accelerometer readings are steadied over about this long
    float mouseFullLock = 0.8f;    // fraction of the half-width from the centre for full lock

    // Works out this frame's steering, -1..1, from what the devices report.
    float Evaluate(const DeviceState& devices, float realSeconds);
    float steer() const { return steer_; }
    Source source() const { return source_; }

    void OnEnabled() override;
    void OnDisabled() override;

    static const std::vector<TiltSteering*>& Live() { return Registry(); }

private:
    static std::vector<TiltSteering*>& Registry();

    float steer_ = 0;
    float smoothedDegrees_ = 0;
    Source source_ = Source::None;
};

} // namespace engine
