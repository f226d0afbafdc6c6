#pragma once

namespace engine {
class Scene;
}

namespace brindor::content {

// The gameplay scene (build index 2): the level set-up first, the mission manager with its
// HUD, the announcement sound manager and the objective voice, the six bus models, the world
// with its 49 start points, the bus's cameras, the repair workshop, and the fifty mission
// layouts L1 ... L50, all inactive until the set-up switches one on. Until the missions' own
// courses are built every layout holds a test course down the road from its mission's start
// (see TestLayout.h).
//
// The runtime that opens it needs a PhysicsWorld among its services.
void BuildGameplayScene(engine::Scene& scene);

} // namespace brindor::content
