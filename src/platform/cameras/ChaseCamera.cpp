/*
 * Moves a camera object after its target each late frame in three eased steps: heading, position,
 * rotation. The order matters, because the position is built from the new heading and the rotation
 * looks from the new position. While snap_ is set the easing is skipped; it stays set until a late
 * frame with a live target has used it.
 */
#include "platform/cameras/ChaseCamera.h"

#include "platform/scene/GameObject.h"
#include "platform/time/FrameClock.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// How far to close a gap this frame, independent of the frame rate.
float Ease(float sharpness, float dt) {
    // Exponential decay makes two half steps equal one whole step. Sharpness 12 at 1/60 s closes 1
    // - e^-0.2, about 18% of the gap.
    return sharpness > 0 ? 1.0f - std::exp(-sharpness * dt) : 1.0f;
}

float WrapAngle(float radians) {
    while (radians > kPi) {
        radians -= 2 * kPi;
    }
    while (radians < -kPi) {
        radians += 2 * kPi;
    }
    return radians;
}

// The rotation that points -Z along `direction` with `up` above.
glm::quat Looking(glm::vec3 direction, glm::vec3 up) {
    if (glm::length(direction) < 1e-5f) {
        return glm::quat(1, 0, 0, 0);
    }
    direction = glm::normalize(direction);
    // Looking along up would leave quatLookAt no sideways axis, so another up is used.
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) {
        up = glm::vec3(0, 0, 1);
    }
    return glm::quatLookAt(direction, up);
}

} // namespace

void ChaseCamera::setTarget(GameObject* target) {
    target_ = target;
    snap_ = true;
}

float ChaseCamera::TargetHeading() const {
    // The heading of the target's forward (-Z) seen from above: 0 when it faces -Z,
    // positive turning counter-clockwise.
    const glm::vec3 f = target_->forward();
    // A target pointing straight up or down has no heading, so the last eased one is kept.
    if (f.x * f.x + f.z * f.z < 1e-8f) {
        return heading_;
    }
    // Facing -X, f is (-1, 0, 0) and atan2(1, 0) gives a quarter turn counter-clockwise.
    return std::atan2(-f.x, -f.z);
}

glm::quat ChaseCamera::Frame(float heading) const {
    return followTilt ? target_->rotation() : glm::angleAxis(heading, glm::vec3(0, 1, 0));
}

glm::vec3 ChaseCamera::RestingPosition() const {
    if (!target_) {
        return gameObject().position();
    }
    return target_->position() + Frame(TargetHeading()) * offset;
}

glm::quat ChaseCamera::RestingRotation() const {
    if (!target_) {
        return gameObject().rotation();
    }
    const glm::quat frame = Frame(TargetHeading());
    const glm::vec3 from = target_->position() + frame * offset;
    const glm::vec3 to = target_->position() + frame * lookAt;
    return Looking(to - from, frame * glm::vec3(0, 1, 0));
}

void ChaseCamera::OnLateFrame() {
    if (!target_ || target_->destroyed()) {
        return;
    }
    GameObject& self = gameObject();
    const float dt = FrameClock::Current().deltaTime();
    const float aim = TargetHeading();
    if (snap_) {
        heading_ = aim;
    } else {
        // The inner wrap takes the short way round: from 3.0 to -3.0 the gap of -6.0 becomes about
        // 0.28. The outer one keeps heading_ within -pi..pi.
        heading_ = WrapAngle(heading_ + WrapAngle(aim - heading_) * Ease(headingSharpness, dt));
    }
    const glm::quat frame = Frame(heading_);
    const glm::vec3 place = target_->position() + frame * offset;
    const glm::vec3 point = target_->position() + frame * lookAt;
    if (snap_) {
        self.setPosition(place);
    } else {
        self.setPosition(glm::mix(self.position(), place, Ease(positionSharpness, dt)));
    }
    const glm::quat look = Looking(point - self.position(), frame * glm::vec3(0, 1, 0));
    if (snap_) {
        self.setRotation(look);
    } else {
        self.setRotation(glm::slerp(self.rotation(), look, Ease(rotationSharpness, dt)));
    }
    snap_ = false;
}

} // namespace engine
