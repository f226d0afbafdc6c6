#pragma once

// Builders of the props world.json places. Internal to the world builders.

#include "content/world/WorldParts.h"

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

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

// The prop's frame as a matrix: its place at height `y`, turned by its heading.
inline glm::mat4 Frame(const PropPlace& p, float y = 0) {
    return glm::rotate(glm::translate(glm::mat4(1), {p.at.x, y, p.at.y}), glm::radians(p.heading),
                       {0, 1, 0});
}

// The prop's size where the data gives one, else `fallback` (each axis on its own).
inline glm::vec3 SizeOr(const PropPlace& p, glm::vec3 fallback) {
    return {p.size.x > 0 ? p.size.x : fallback.x, p.size.y > 0 ? p.size.y : fallback.y,
            p.size.z > 0 ? p.size.z : fallback.z};
}

// A rectangle of the prop's frame (x across, z back) as a ground outline.
inline std::vector<glm::vec2> Area(const PropPlace& p, float x0, float z0, float x1, float z1) {
    return {p.Local(x0, z0), p.Local(x1, z0), p.Local(x1, z1), p.Local(x0, z1)};
}

// Each returns false when it does not build that kind.
bool BuildTownProp(WorldBuild& w, const PropDesc& p, const PropPlace& at);
bool BuildAirportProp(WorldBuild& w, const PropDesc& p, const PropPlace& at);
bool BuildPortProp(WorldBuild& w, const PropDesc& p, const PropPlace& at);

// A small parked car as a static mesh (for car parks), in the car's own frame at `place`.
void StaticCarMesh(MeshKit& kit, const glm::mat4& place, glm::vec4 paint);

} // namespace brindor::world
