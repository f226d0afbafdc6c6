#pragma once

// What the course kinds' builders share: placing an object in the layout, making it a
// guidance target with its minimap marker, and giving it a trigger volume and ground paint.

#include "content/CourseBuilders.h"
#include "content/CourseData.h"
#include "mission/RouteTarget.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class LanePath;
}

namespace brindor::content {

// An object in the layout at a place.
engine::GameObject& PlaceInLayout(CourseBuild& build, const char* name, const CoursePlace& place);

// Makes the object a target the player must reach: its RouteTarget, its minimap marker (icon
// and colour), and its place in the guidance's list.
RouteTarget& AddRouteTarget(CourseBuild& build, engine::GameObject& object, RouteTarget::Kind kind,
                            glm::vec2 size, const char* icon, glm::vec4 colour);

// A trigger volume on the object: `size` across, high and along, standing on the ground.
void AddVolume(engine::GameObject& object, glm::vec3 size);

// Paint on the ground under the object: `size` across and along, in `colour`.
void AddGroundPaint(engine::GameObject& object, glm::vec2 size, glm::vec4 colour);

// A lane a course's cars drive (under the layout), along the ground points.
engine::LanePath& BuildCourseLane(CourseBuild& build, const char* name,
                                  const std::vector<glm::vec2>& line, bool loop);

} // namespace brindor::content
