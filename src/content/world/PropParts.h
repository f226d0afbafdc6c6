#pragma once

// Builders of the props world.json places. Internal to the world builders.

#include "content/world/WorldParts.h"

namespace brindor::world {

// Where a prop stands and which way it faces (its front looks along -Z turned by `heading`).
struct PropPlace {
    glm::vec2 at{0};
    float heading = 0;
    glm::vec3 size{0};
    glm::vec2 forward() const { return DirectionOf(heading); }
    glm::vec2 right() const { return {-forward().y, forward().x}; }
    // A point in the prop's own frame (x right, z back), on the ground.
    glm::vec2 Local(float x, float z) const { return at + right() * x - forward() * z; }
};

// Each returns false when it does not build that kind.
bool BuildTownProp(WorldBuild& w, const PropDesc& p, const PropPlace& at);
bool BuildAirportProp(WorldBuild& w, const PropDesc& p, const PropPlace& at);
bool BuildPortProp(WorldBuild& w, const PropDesc& p, const PropPlace& at);

// A small parked car as a static mesh (for car parks), in the car's own frame at `place`.
void StaticCarMesh(MeshKit& kit, const glm::mat4& place, glm::vec4 paint);

} // namespace brindor::world
