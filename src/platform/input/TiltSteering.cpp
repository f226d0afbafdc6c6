/*
 * Takes each frame's steering from the first source that reports: acceleration, then a connected
 * pad, then the mouse. Only the accelerometer's value is smoothed across frames. Enabling lists
 * the component in a shared registry; disabling or destroying removes it.
 */
#include "platform/input/TiltSteering.h"

#include "platform/input/DeviceState.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<TiltSteering*>& TiltSteering::Registry() {
    static std::vector<TiltSteering*> live;
    return live;
}

TiltSteering::~TiltSteering() {
    std::erase(Registry(), this);
}

float TiltSteering::Evaluate(const DeviceState& devices, float realSeconds) {
    if (auto a = devices.acceleration()) {
        source_ = Source::Accelerometer;
        const float g = glm::length(*a);
        const float len = glm::length(screenLeftAxis);
        float degrees = 0;
        if (g > 0 && len > 0) {
            // Dividing by both lengths leaves the sine of the tilt: 4.9 along the axis out of 9.8
            // is 0.5, so 30 degrees. The clamp keeps rounding from pushing asin out of its range.
            const float along = glm::dot(*a, screenLeftAxis) / (g * len);
            degrees = glm::degrees(std::asin(std::clamp(along, -1.0f, 1.0f)));
        }
        const float dt = std::max(realSeconds, 0.0f);
        // Depends on elapsed time, not frame count: after 0.1 s with smoothing 0.1, about 63% of
        // the gap is closed.
        const float k = smoothingSeconds > 0 ? 1.0f - std::exp(-dt / smoothingSeconds) : 1.0f;
        smoothedDegrees_ += (degrees - smoothedDegrees_) * k;
        steer_ = ApplyDeadZone(smoothedDegrees_, deadZoneDegrees, maxTiltDegrees);
    } else if (devices.gamepadCount() > 0) {
        source_ = Source::Gamepad;
        steer_ = ApplyDeadZone(devices.axis(GamepadAxis::LeftX), kStickDeadZone, 1.0f);
    } else if (auto m = devices.mousePosition()) {
        source_ = Source::Mouse;
        const float half = kCanvasSize.x * 0.5f;
        steer_ = ApplyDeadZone((m->x - half) / half, 0.0f, mouseFullLock);
    } else {
        source_ = Source::None;
        steer_ = 0;
    }
    return steer_;
}

void TiltSteering::OnEnabled() {
    auto& live = Registry();
    if (std::find(live.begin(), live.end(), this) == live.end()) {
        live.push_back(this);
    }
}

void TiltSteering::OnDisabled() {
    std::erase(Registry(), this);
    steer_ = 0;
}

} // namespace engine
