#pragma once

// What the course kinds' loaders and builders share: checking that a bus fits an area,
// placing an object in the layout, and making it a guidance target with its minimap marker.

#include "content/CourseKinds.h"
#include "mission/RouteTarget.h"

#include <glm/glm.hpp>

namespace brindor::world {
class FieldReader;
}

namespace brindor::content {

// Room a bus needs round it to stand in an area: across and along.
inline constexpr glm::vec2 kBayMargin{0.8f, 1.0f};

// Reads an area's "size" ([width, length] in metres); one that the longest and widest garage
// bus (with the margin) cannot stand in fails the load.
glm::vec2 ReadStandingArea(world::FieldReader& in, glm::vec2 fallback);

// An object in the layout at a place.
engine::GameObject& PlaceInLayout(CourseBuild& build, const char* name, const CoursePlace& place);

// Makes the object a target the player must reach: its RouteTarget, its minimap marker (icon
// and colour), and its place in the guidance's list.
RouteTarget& AddRouteTarget(CourseBuild& build, engine::GameObject& object, RouteTarget::Kind kind,
                            glm::vec2 size, const char* icon, glm::vec4 colour);

// A trigger volume on the object: `size` across, high and along, standing on the ground.
void AddVolume(engine::GameObject& object, glm::vec3 size);

} // namespace brindor::content
