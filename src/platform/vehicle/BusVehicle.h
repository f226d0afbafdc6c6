#pragma once

#include "platform/input/DrivingControls.h"
#include "platform/scene/Component.h"
#include "platform/vehicle/BusProfile.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

class Rigidbody;

// The drivable bus: four ray-cast wheels on sprung suspension under the Rigidbody of its
// object, driven at the rear, braked on all wheels, steered at the front. Every physics step
// it reads the driving controls (the running game's DrivingControls unless `controls` points
// elsewhere) and works the wheels before the world steps.
//
// Steering eases towards the wheel's position at `steerRate` and turns the wheels less the
// faster the bus goes. With the reverse gear in, the throttle drives backwards (and brakes
// while still rolling forwards). With the throttle up and the bus nearly still it holds
// itself in place. Child objects named "Wheel FL", "Wheel FR", "Wheel RL" and "Wheel RR"
// (if any) are placed, steered and spun to show the wheels.
class BusVehicle : public Component {
public:
    BusVehicle();
    ~BusVehicle() override;

    BusProfile profile;
    DrivingControls* controls = nullptr;
    // Off: no drive; the throttle does nothing and the bus rolls to rest (the brakes still
    // work while the bus takes driving input).
    bool engineRunning = true;
    // False while the driver's controls are not in play (a panel over them, the engine off in
    // a mission): the vehicle reads no input at all, whatever the device, and coasts with its
    // wheels straightening.
    bool takesInput = true;

    Rigidbody* body() const;
    glm::vec3 velocity() const;
    float speed() const;         // |velocity|, m/s
    float speedReading() const;  // the game's speed unit: 3 × m/s
    float forwardSpeed() const;  // along the bus's forward, m/s; negative when reversing
    float steeringAngle() const; // degrees the front wheels are turned, + = right
    int wheelsOnGround() const;

    void OnDisabled() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
