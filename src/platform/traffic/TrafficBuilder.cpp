/*
 * Assembles the objects of a traffic scene: lanes, cars that drive them and cars that stand by the
 * road. Both kinds of car get the same body from CarBody and differ in friction, tag and whether a
 * controller and an autopilot are added. A lane has to be built before its cars, and must outlive
 * them, because each driver keeps a plain pointer to it.
 */
#include "platform/traffic/TrafficBuilder.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/traffic/CarController.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficCar.h"

namespace engine {

namespace {

GameObject& CarBody(Scene& scene, const char* name, glm::vec4 colour, float friction) {
    GameObject& car = scene.CreateObject(name);
    auto& box = car.AddComponent<BoxCollider>();
    box.size = kCarSize;
    // Half the height up, 0.75 m, so the object's origin lies at the underside of the box, at road
    // level.
    box.center = {0, 0.5f * kCarSize.y, 0};
    box.material.friction = friction;
    box.material.restitution = 0.1f;
    auto& rb = car.AddComponent<Rigidbody>();
    rb.mass = kCarMass;
    // Below the middle of the box (0.55 m against 0.75 m), which makes the car harder to tip.
    rb.centerOfMass = {0, 0.55f, 0};
    rb.angularDrag = 0.5f;
    auto& hint = car.AddComponent<ShapeHint>();
    hint.halfExtents = 0.5f * kCarSize;
    hint.center = box.center;
    hint.colour = colour;
    return car;
}

} // namespace

LanePath& BuildLane(Scene& scene, std::string name, std::vector<glm::vec3> points, bool loop) {
    auto& lane = scene.CreateObject(std::move(name)).AddComponent<LanePath>();
    lane.SetPoints(std::move(points), loop);
    return lane;
}

GameObject& BuildTrafficCar(Scene& scene, LanePath& lane, float startDistance, float cruiseSpeed,
                            glm::vec4 colour) {
    // The tyres' grip is the controller's: the box itself slides freely on the road.
    GameObject& car = CarBody(scene, "Traffic Car", colour, 0.0f);
    car.setTag(TrafficTags::kMoving);
    // Only the position is set here; TrafficCar::OnStart places the car again from startDistance
    // and turns it along the lane.
    car.setPosition(lane.PointAt(startDistance));
    car.AddComponent<CarController>();
    auto& driver = car.AddComponent<TrafficCar>();
    driver.path = &lane;
    driver.startDistance = startDistance;
    driver.cruiseSpeed = cruiseSpeed;
    // Following distances are measured between bumpers, so this has to match the box's length.
    driver.length = kCarSize.z;
    return car;
}

GameObject& BuildParkedCar(Scene& scene, glm::vec3 position, float headingDegrees,
                           glm::vec4 colour) {
    GameObject& car = CarBody(scene, "Parked Car", colour, 0.8f);
    car.setTag(TrafficTags::kParked);
    car.setPosition(position);
    car.setRotation(Heading(headingDegrees));
    return car;
}

} // namespace engine
