#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class LanePath;
class Scene;

// Tags the game's damage rules look for.
namespace TrafficTags {
constexpr const char* kMoving = "TRAFFIC"; // cars that drive the lanes
constexpr const char* kParked = "Car";     // cars standing by the road
} // namespace TrafficTags

// A car's body: 4.4 m long, 1.9 m wide, 1.5 m high, 1.3 t.
constexpr glm::vec3 kCarSize{1.9f, 1.5f, 4.4f};
constexpr float kCarMass = 1300.0f;

// An object holding a lane through the points (world space).
LanePath& BuildLane(Scene& scene, std::string name, std::vector<glm::vec3> points, bool loop);

// A traffic car placed on the lane `startDistance` metres along it, driving at
// `cruiseSpeed`, tagged "TRAFFIC": a box body on frictionless contact, a CarController and a
// TrafficCar, and a ShapeHint in `colour`.
GameObject& BuildTrafficCar(Scene& scene, LanePath& lane, float startDistance, float cruiseSpeed,
                            glm::vec4 colour = {0.2f, 0.4f, 0.8f, 1});

// A car parked (braked: ordinary friction) at `position` heading `headingDegrees`, tagged
// "Car".
GameObject& BuildParkedCar(Scene& scene, glm::vec3 position, float headingDegrees,
                           glm::vec4 colour = {0.6f, 0.6f, 0.6f, 1});

} // namespace engine
