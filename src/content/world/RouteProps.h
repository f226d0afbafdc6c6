#pragma once

// The models route objects are made of: the checkpoint ring, parking bay markings and stop
// shelters with their highlight effects, passengers with "Idle" and "Walk", the forklift that
// can be set working, and the two-state barrier. Each is a prefab for Scene::Spawn; the game's
// layouts add their behaviours and trigger volumes to them.

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

#include <glm/glm.hpp>

namespace brindor::world {

class MeshKit;

// Makes its object's drawing breathe: the colour's alpha and the object's scale swing
// between their limits (on game time), the way a highlighted bay or stop glows.
class Pulse : public engine::Component {
public:
    float period = 1.4f; // seconds
    float minAlpha = 0.25f, maxAlpha = 0.6f;
    float scaleSwing = 0.06f; // fraction of the rest scale
    void OnStart() override;
    void OnFrame() override;

private:
    glm::vec3 restScale_{1};
    float t_ = 0;
};

// Turns its object about its up axis.
class Spinner : public engine::Component {
public:
    float degreesPerSecond = 45;
    void OnFrame() override;
};

// Names of the parts the game switches.
namespace PropParts {
constexpr const char* kEffect = "Effect"; // a bay's or stop's highlight
constexpr const char* kClosed = "Closed"; // the barrier's first state (the boom down)
constexpr const char* kOpen = "Open";     // its second state (the boom up)
constexpr const char* kIdle = "Idle";     // passenger states
constexpr const char* kWalk = "Walk";
constexpr const char* kWorking = "Working"; // the forklift's animation
} // namespace PropParts

// A ring standing upright, 9 m across (its opening faces along Z), turning slowly.
engine::Prefab CheckpointRingPrefab();
// Painted bay lines `size` (width, length) on the ground, the bay's mouth at -Z, with a
// glowing "Effect" volume over it.
engine::Prefab ParkingBayPrefab(glm::vec2 size = {4.6f, 14.0f});
// A bus shelter facing -Z (the road) with its stop sign, and an "Effect" glow in front of it.
engine::Prefab StopShelterPrefab();
// A passenger (0..7 picks the clothes) with an Animator playing "Idle"; "Walk" swings the
// arms and legs.
engine::Prefab PassengerPrefab(int look);
// A forklift carrying a pallet; its Animator's "Working" state drives it to and fro and lifts
// the forks. Switch the animation with SetForkliftWorking.
engine::Prefab ForkliftPrefab();
// A boom barrier across a lane `width` wide: children "Closed" (boom down, solid) and "Open"
// (boom up); the closed state is on.
engine::Prefab BarrierPrefab(float width = 7.0f);

// Switches the forklift's animation on or off (it keeps its pose when off).
void SetForkliftWorking(engine::GameObject& forklift, bool working);
bool ForkliftWorking(const engine::GameObject& forklift);

// The shelter's mesh in a frame facing -Z, for shelters built into the world.
void ShelterMesh(MeshKit& kit, const glm::mat4& place);

} // namespace brindor::world
