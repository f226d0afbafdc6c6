#include "platform/input/SteeringWheel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

std::vector<SteeringWheel*>& SteeringWheel::Registry() {
    static std::vector<SteeringWheel*> live;
    return live;
}

SteeringWheel::~SteeringWheel() {
    std::erase(Registry(), this);
}

glm::vec2 SteeringWheel::hub() const {
    const auto* layout = gameObject().GetComponent<RectLayout>();
    return layout ? layout->screenRect().centre() : glm::vec2(0);
}

float SteeringWheel::hubRadius() const {
    const auto* layout = gameObject().GetComponent<RectLayout>();
    if (!layout) {
        return 0;
    }
    const glm::vec2 size = layout->screenRect().size;
    return hubFraction * std::min(size.x, size.y);
}

void SteeringWheel::Grab(glm::vec2 point) {
    grabbed_ = true;
    haveReference_ = false;
    Drag(point);
}

void SteeringWheel::Drag(glm::vec2 point) {
    if (!grabbed_) {
        return;
    }
    const glm::vec2 d = point - hub();
    // Near the hub the pointer's angle jumps about: the drag picks up again from wherever the
    // pointer leaves that circle.
    if (glm::length(d) <= hubRadius() || (d.x == 0 && d.y == 0)) {
        haveReference_ = false;
        return;
    }
    // The canvas's y points down, so a growing angle is a clockwise turn.
    const float degrees = glm::degrees(std::atan2(d.y, d.x));
    if (haveReference_) {
        float delta = degrees - referenceDegrees_;
        if (delta > 180) {
            delta -= 360;
        } else if (delta < -180) {
            delta += 360;
        }
        SetAngle(angle_ + delta);
    }
    referenceDegrees_ = degrees;
    haveReference_ = true;
}

void SteeringWheel::Tick(float realSeconds) {
    if (grabbed_ || angle_ == 0) {
        return;
    }
    const float step = returnSpeed * std::max(realSeconds, 0.0f);
    SetAngle(angle_ > 0 ? std::max(angle_ - step, 0.0f) : std::min(angle_ + step, 0.0f));
}

void SteeringWheel::Centre() {
    grabbed_ = false;
    haveReference_ = false;
    SetAngle(0);
}

void SteeringWheel::SetAngle(float degrees) {
    angle_ = std::clamp(degrees, -maxAngle, maxAngle);
    gameObject().setLocalRotation(glm::angleAxis(glm::radians(angle_), glm::vec3(0, 0, 1)));
}

void SteeringWheel::OnEnabled() {
    auto& live = Registry();
    if (std::find(live.begin(), live.end(), this) == live.end()) {
        live.push_back(this);
    }
}

void SteeringWheel::OnDisabled() {
    std::erase(Registry(), this);
    // A hidden wheel does not go on steering when it shows again.
    Centre();
}

} // namespace engine
