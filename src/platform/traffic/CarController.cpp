#include "platform/traffic/CarController.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Moves `v` towards zero by at most `amount`, never past it.
float Towards0(float v, float amount) {
    return v > 0 ? std::max(0.0f, v - amount) : std::min(0.0f, v + amount);
}

float Fade(float speed, float top) {
    return std::clamp((top - speed) / (0.1f * top), 0.0f, 1.0f);
}

} // namespace

void CarController::Move(float steering, float accelerator, float footBrake, float handBrake) {
    steering_ = std::clamp(steering, -1.0f, 1.0f);
    accelerator_ = std::clamp(accelerator, 0.0f, 1.0f);
    footBrake_ = std::clamp(footBrake, -1.0f, 0.0f);
    handBrake_ = std::clamp(handBrake, 0.0f, 1.0f);
}

Rigidbody* CarController::body() const {
    if (!body_) {
        body_ = gameObject().GetComponent<Rigidbody>();
    }
    return body_;
}

float CarController::forwardSpeed() const {
    if (kinematic_) {
        return kinematicSpeed_;
    }
    const Rigidbody* rb = body();
    return rb ? glm::dot(rb->velocity(), gameObject().forward()) : 0.0f;
}

float CarController::SpeedAfter(float vf, float dt) const {
    const float pedal = -footBrake_;
    if (accelerator_ > 0 && vf > -0.5f) {
        vf += accelerator_ * maxAcceleration * Fade(vf, topSpeed) * dt;
    }
    float slowing = 0;
    if (pedal > 0) {
        if (vf > 0.5f) {
            slowing += pedal * brakeDeceleration;
        } else {
            vf -= pedal * maxAcceleration * Fade(-vf, reverseTopSpeed) * dt;
        }
    }
    if (accelerator_ > 0 && vf < -0.5f) {
        slowing += accelerator_ * brakeDeceleration; // the accelerator against backing up
    }
    slowing += handBrake_ * handbrakeDeceleration;
    if (accelerator_ == 0 && pedal == 0) {
        slowing += rollingDeceleration;
    }
    vf = Towards0(vf, slowing * gripScale * dt);
    return vf;
}

// The turn rate about up after one step from `wy`: what the steering asks for at speed `vf`,
// as far as the grip allows, reached over a few steps.
float CarController::TurnRate(float vf, float wy) const {
    const float dt = FrameClock::kFixedStep;
    const float wanted = -vf * std::tan(glm::radians(steerAngle_)) / wheelbase;
    const float most = grip * gripScale / std::max(std::abs(vf), 1.0f);
    const float rate = std::clamp(wanted, -most, most);
    return wy + (rate - wy) * std::min(1.0f, 10.0f * gripScale * dt);
}

void CarController::SetKinematic(bool kinematic) {
    wantKinematic_ = kinematic;
}

// At the start of a step, so that the step moves the car once: by the physics or by itself.
void CarController::Switch(bool kinematic) {
    Rigidbody* rb = body();
    if (!rb || kinematic == kinematic_) {
        return;
    }
    GameObject& o = gameObject();
    if (kinematic) {
        RaycastHit hit;
        restHeight_ = Probe(hit) ? o.position().y - hit.point.y : 0.0f;
        kinematicSpeed_ = forwardSpeed();
        kinematicTurnRate_ = glm::dot(rb->angularVelocity(), o.up());
        kinematic_ = true;
        rb->isKinematic = true;
        grounded_ = true;
        return;
    }
    kinematic_ = false;
    rb->isKinematic = false;
    rb->setVelocity(o.forward() * kinematicSpeed_);
    rb->setAngularVelocity(o.up() * kinematicTurnRate_);
}

// The road under the car: a ray down from its ride height.
bool CarController::Probe(RaycastHit& hit) const {
    PhysicsWorld* world = PhysicsWorld::For(gameObject().scene().runtime());
    const GameObject& o = gameObject();
    const glm::vec3 up = o.up();
    return world && up.y > 0.7f &&
           world->Raycast(o.TransformPoint({0, rideHeight, 0}), -up, rideHeight + 0.3f, hit,
                          RaycastFilter{false, body()});
}

// Kinematic: speed and turn rate as on the road, then the object moved along its heading and
// kept at the height it rested at over the road.
void CarController::MoveKinematic(float dt) {
    kinematicSpeed_ = SpeedAfter(kinematicSpeed_, dt);
    kinematicTurnRate_ = TurnRate(kinematicSpeed_, kinematicTurnRate_);
    GameObject& o = gameObject();
    const glm::quat turn = glm::angleAxis(kinematicTurnRate_ * dt, glm::vec3(0, 1, 0));
    o.setRotation(glm::normalize(turn * o.rotation()));
    glm::vec3 p = o.position() + o.forward() * (kinematicSpeed_ * dt);
    o.setPosition(p);
    RaycastHit hit;
    grounded_ = Probe(hit);
    if (grounded_) {
        p.y = hit.point.y + restHeight_;
        o.setPosition(p);
    }
}

void CarController::OnPhysicsStep() {
    Rigidbody* rb = body();
    PhysicsWorld* world = PhysicsWorld::For(gameObject().scene().runtime());
    if (!rb || !world || (rb->isKinematic && !kinematic_)) {
        return;
    }
    Switch(wantKinematic_);
    const float dt = FrameClock::kFixedStep;
    GameObject& o = gameObject();

    const float vf0 = forwardSpeed();
    const float speed = std::abs(vf0);
    const float fade = std::clamp(speed / steerFadeSpeed, 0.0f, 1.0f);
    const float limit = maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * fade;
    steerAngle_ = MoveTowards(steerAngle_, steering_ * limit, steerRate * dt);
    if (kinematic_) {
        MoveKinematic(dt);
        return;
    }

    // The road under the car: without it the car flies (or lies) as it is.
    RaycastHit hit;
    const glm::vec3 up = o.up();
    grounded_ = Probe(hit);
    if (!grounded_) {
        return;
    }

    const glm::vec3 forward = o.forward(), right = o.right();
    const glm::vec3 v = rb->velocity();
    float vf = glm::dot(v, forward);
    float vl = glm::dot(v, right);
    const glm::vec3 rest = v - forward * vf - right * vl; // along the car's up

    // Along the car: drive, then everything that slows it.
    vf = SpeedAfter(vf, dt);

    // Sideways the tyres hold up to their grip.
    vl = Towards0(vl, grip * gripScale * dt);

    // Turning: the rate the steering asks for at this speed, as far as the grip allows.
    glm::vec3 w = rb->angularVelocity();
    const float wy = glm::dot(w, up);
    w += up * (TurnRate(vf, wy) - wy);

    rb->setVelocity(forward * vf + right * vl + rest);
    rb->setAngularVelocity(w);
}

} // namespace engine
