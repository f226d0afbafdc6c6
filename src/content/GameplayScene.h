#pragma once

namespace engine {
class Scene;
}

namespace brindor::content {

// The gameplay scene (build index 2): the level set-up first, the mission manager with its
// HUD, the announcement sound manager and the objective voice, the six bus models, 49 start
// points on a flat test ground, the bus's cameras, the repair workshop, and the fifty mission
// layouts L1 ... L50, all inactive until the set-up switches one on. Until the world is built
// every layout holds the same test course laid out in front of its mission's start (see
// TestLayout.h).
//
// The runtime that opens it needs a PhysicsWorld among its services.
void BuildGameplayScene(engine::Scene& scene);

// The test ground's start points: a row along +X, this far apart.
inline constexpr float kSpawnPointSpacing = 150;
inline constexpr int kSpawnPointCount = 49;

} // namespace brindor::content
