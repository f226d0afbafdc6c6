#pragma once

#include "platform/scene/Component.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

// Drives a car body (a Rigidbody with a box collider whose contact with the road is
// frictionless) with four inputs in -1..1, as a keyboard, a joystick or the traffic
// autopilot gives them: steering (+ right), accelerator (0..1 counts), foot brake (-1..0
// counts: brakes while rolling forwards, backs up once stopped) and hand brake (0..1).
//
// Every physics step, while its wheels are on the ground, it turns the inputs into changes
// of the body's velocity: drive and braking along the car, tyre grip against sliding
// sideways, and a turn rate from the steering angle and speed (limited by the grip).
//
// SetKinematic(true) takes the car out of the physics solve at its next step: its body turns
// kinematic and the controller moves it itself by the same inputs, speed and turn rate, on flat
// ground with no sliding and no contacts. SetKinematic(false) hands the body back to the physics
// with the speed and turn rate it has, so the motion goes on without a jolt.
class CarController : public Component {
public:
    float maxAcceleration = 3.5f;   // m/s², from standing
    float topSpeed = 30.0f;         // m/s
    float reverseTopSpeed = 6.0f;   // m/s
    float brakeDeceleration = 8.0f; // m/s² at the full foot brake
    float handbrakeDeceleration = 6.0f;
    float rollingDeceleration = 0.3f; // with no pedal
    float grip = 8.0f;                // m/s²: the most sideways the tyres hold
    float wheelbase = 2.7f;
    float maxSteerAngle = 35.0f;      // degrees at walking pace
    float highSpeedSteerAngle = 8.0f; // at steerFadeSpeed and above
    float steerFadeSpeed = 25.0f;
    float steerRate = 150.0f; // degrees a second the wheels turn
    float gripScale = 1.0f;   // below 1 the car slides (after a knock)
    float rideHeight = 0.5f;  // above the object's origin, where the road probe starts

    // Sets the inputs for the coming physics steps (each clamped to its range).
    void Move(float steering, float accelerator, float footBrake, float handBrake);

    float steering() const { return steering_; }
    float accelerator() const { return accelerator_; }
    float footBrake() const { return footBrake_; }
    float handBrake() const { return handBrake_; }
    float steerAngle() const { return steerAngle_; } // degrees, + = right
    float forwardSpeed() const;                      // m/s, negative backing up
    bool grounded() const { return grounded_; }
    bool kinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic); // from the start of the next step

    // The speed along the car (m/s) after `dt` seconds of the current pedals on the ground:
    // drive, brakes, hand brake and rolling, as a step applies them.
    float SpeedAfter(float forwardSpeed, float dt) const;

    void OnPhysicsStep() override;

private:
    Rigidbody* body() const;
    float TurnRate(float vf, float wy) const;
    void MoveKinematic(float dt);
    void Switch(bool kinematic);
    bool Probe(RaycastHit& hit) const;

    float steering_ = 0, accelerator_ = 0, footBrake_ = 0, handBrake_ = 0;
    float steerAngle_ = 0;
    bool grounded_ = false;
    bool kinematic_ = false;
    bool wantKinematic_ = false;
    float kinematicSpeed_ = 0;          // m/s along the car while kinematic
    float kinematicTurnRate_ = 0;       // radians a second about up while kinematic
    float restHeight_ = 0;              // of the object over the road, kept while kinematic
    mutable Rigidbody* body_ = nullptr; // found on first use
};

} // namespace engine
