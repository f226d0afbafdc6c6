#include "platform/input/SteeringRamp.h"

#include <algorithm>

namespace engine {

float SteeringRamp::Advance(int direction, float realSeconds) {
    const float target = static_cast<float>(std::clamp(direction, -1, 1));
    const float dt = std::max(realSeconds, 0.0f);
    // Coming back towards the centre (let go, or reversing through it) goes at the quicker
    // centring rate and stops at the centre; heading out goes at the turning rate.
    const bool towardsCentre = (value_ > 0 && target < value_) || (value_ < 0 && target > value_);
    if (towardsCentre) {
        const float step = centreSeconds > 0 ? dt / centreSeconds : 1.0f;
        value_ = value_ > 0 ? std::max(value_ - step, std::max(target, 0.0f))
                            : std::min(value_ + step, std::min(target, 0.0f));
        return value_;
    }
    const float step = turnSeconds > 0 ? dt / turnSeconds : 1.0f;
    value_ = target > value_ ? std::min(value_ + step, target) : std::max(value_ - step, target);
    return value_;
}

} // namespace engine
