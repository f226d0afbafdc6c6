#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace engine {

class CarController;
class LanePath;
class Rigidbody;

// The traffic autopilot: drives the CarController of its object along a lane at its own
// cruising speed. It follows a point a little ahead on the lane, keeps its distance to the
// next traffic car ahead in the same lane and to any other body in front of it, slows for
// sharp bends, and on an open lane stops at the end (a loop goes round again).
//
// A hit harder than `knockSpeed` knocks it loose: for `knockedSeconds` it is a free body
// that slides and spins on weak grip; once it has come to rest it stands up again if it
// tipped, finds the nearest point of its lane and drives on.
//
// With a TrafficFocus in the scene, a car beyond the focus's far radius drives on with its
// controller kinematic (no contacts, no road probe) by the same rules, and turns back into a
// physics car within the near radius. A knocked car stays on the physics until it recovers.
class TrafficCar : public Component {
public:
    LanePath* path = nullptr;
    float cruiseSpeed = 12.0f; // m/s
    float startDistance = 0;   // along the lane, where it is placed at start
    bool placeAtStart = true;  // put on the lane at startDistance when it starts
    float length = 4.4f;       // bumper to bumper, for keeping distance
    float minGap = 4.0f;       // metres to the car ahead when standing
    float timeGap = 1.2f;      // seconds of distance to the car ahead at speed
    float comfortDeceleration = 3.0f;
    float bendAcceleration = 3.0f; // m/s² sideways it takes bends at
    float knockSpeed = 2.0f;       // m/s of impact that knocks it loose
    float knockedSeconds = 5.0f;

    float distance() const { return distance_; } // along the lane
    bool knocked() const { return knocked_; }
    bool arrived() const { return arrived_; } // stopped at the end of an open lane
    float gapAhead() const { return gap_; }   // metres to what it keeps distance to, or -1

    // Every live traffic car of the process.
    static const std::vector<TrafficCar*>& All();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    CarController* controller() const;
    Rigidbody* body() const;
    void PlaceOnLane();
    void Recover();
    void UpdateDetail(CarController& car);
    bool IsGroundUnder(const Collision& collision) const;
    float GapAhead(float speed);

    float distance_ = 0;
    float knockedFor_ = 0;
    float gap_ = -1;
    int onRoadSteps_ = 0; // on the physics and grounded, in a row
    int landing_ = 0;     // steps since it came back on the physics, counting down
    bool knocked_ = false;
    bool arrived_ = false;
    mutable CarController* controller_ = nullptr; // found on first use
    mutable Rigidbody* body_ = nullptr;
};

} // namespace engine
