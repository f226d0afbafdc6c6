#pragma once

#include <glm/glm.hpp>

namespace engine {

// How one bus model is built and handles. Lengths in metres, masses in kilograms, forces in
// newtons, speeds in metres per second, angles in degrees.
struct BusProfile {
    const char* name = "Bus";

    // Body.
    float mass = 14000;
    glm::vec3 size{2.55f, 3.3f, 12.0f}; // width, height, length
    float groundClearance = 0.35f;      // under the body at rest
    float centreOfMassHeight = 1.1f;    // above the ground
    bool cargoLid = false;              // a hinged roof lid tagged "Lid"
    glm::vec4 colour{0.95f, 0.75f, 0.1f, 1.0f};

    // Wheels and suspension. Stiffness and damping are per unit of mass (the bus's weight is
    // shared by the four wheels): the body sinks g / (4 × stiffness) under its weight.
    float wheelRadius = 0.5f;
    float wheelbase = 6.0f;
    float frontOverhang = 2.7f; // front of the body to the front axle
    float track = 2.1f;         // between the left and right wheels
    float suspensionRestLength = 0.4f;
    float suspensionStiffness = 20.0f;
    float dampingCompression = 2.2f;
    float dampingRelaxation = 3.0f;
    float suspensionTravel = 0.3f;
    float tyreGrip = 1.2f;      // friction coefficient of the tyres on the road
    float rollInfluence = 0.1f; // 0: side forces act at the centre of mass (never tips)

    // Drive and brakes.
    float maxDriveForce = 42000; // at the rear wheels, from standing
    float enginePower = 480000;  // watts: above walking pace the drive is power / speed
    float topSpeed = 38.0f;      // the drive fades out over the last 5 % below this
    float reverseTopSpeed = 7.0f;
    float brakeForce = 110000;        // all wheels, pedal fully down
    float handbrakeForce = 60000;     // rear wheels
    float rollingResistance = 0.008f; // fraction of the weight
    float airDrag = 3.6f;             // newtons per (m/s)²
    float engineBraking = 4000;       // when coasting with the throttle up

    // Steering: the wheels turn at most maxSteerAngle at walking pace, easing to
    // highSpeedSteerAngle at steerFadeSpeed and above.
    float maxSteerAngle = 38.0f;
    float highSpeedSteerAngle = 6.0f;
    float steerFadeSpeed = 28.0f;
    float steerRate = 90.0f; // degrees per second the wheels turn towards the wheel's position

    float length() const { return size.z; }
    float width() const { return size.x; }
};

} // namespace engine
