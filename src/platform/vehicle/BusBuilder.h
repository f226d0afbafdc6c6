#pragma once

#include "platform/scene/Prefab.h"
#include "platform/vehicle/BusProfile.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {

class GameObject;
class Scene;

// Names (and tags) of the parts of a built bus that route objects look for.
namespace BusParts {
constexpr const char* kBodyTag = "Player";   // the bus object and its body collider
constexpr const char* kFrontMarker = "Col1"; // trigger boxes at the front and back bumpers
constexpr const char* kBackMarker = "Col2";
constexpr const char* kFrontAxleMarker = "COL1"; // trigger boxes over the front and rear axles
constexpr const char* kRearAxleMarker = "COL2";
constexpr const char* kBoardingPoint = "pickbus"; // by the front door, on the ground
constexpr const char* kExitPoint = "DropPoint";   // by the middle door, on the ground
constexpr const char* kLid = "Lid";               // the cargo bus's roof lid
} // namespace BusParts

// Gives `root` everything a bus is: a Rigidbody of the profile's mass with its centre of mass
// low, the body box collider (the root is tagged "Player"), a BusVehicle driven by the
// running game's controls, the four marker triggers, the boarding and exit points, four
// wheels and the cargo lid when the profile has one, each part with a ShapeHint to be seen.
// The root's origin is on the ground under the middle of the bus; it faces -Z.
void AddBusParts(GameObject& root, const BusProfile& profile);

// A bus standing at `position` (on the ground) heading `headingDegrees`.
GameObject& BuildBus(Scene& scene, const BusProfile& profile, glm::vec3 position,
                     float headingDegrees, std::string name = "Bus");

// A recipe for Scene::Spawn: a bus of this profile (which must outlive the recipe).
Prefab BusPrefab(const BusProfile& profile);

} // namespace engine
