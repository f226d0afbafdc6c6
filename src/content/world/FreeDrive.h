#pragma once

// Driving round the world with nothing to do: the world, the depot bus at spawn point 0,
// traffic, the bus's cameras and a minimap. Opened by the app's --scene world.

#include "platform/input/DrivingControls.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class LanePath;
class Scene;
} // namespace engine

namespace brindor::world {

struct FreeDrive {
    engine::GameObject* bus = nullptr;
    engine::GameObject* camera = nullptr; // the chase view ("MainCamera")
};

// Builds the free-drive scene (the runtime needs a PhysicsWorld). `model` picks the bus.
FreeDrive BuildFreeDrive(engine::Scene& scene, int model);
// The scene builder the app registers: the depot bus.
void BuildFreeDrive(engine::Scene& scene);

// A simple driver that steers a bus along a lane at a steady speed, looking a little ahead:
// for demonstrations, screenshots and benchmarks. It writes its own controls, which it hands
// to the bus's vehicle when it starts.
class LaneDriver : public engine::Component {
public:
    engine::LanePath* lane = nullptr;
    float speed = 11;     // m/s
    float lookAhead = 14; // metres
    engine::DrivingControls controls;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    float along_ = 0;
};

} // namespace brindor::world
