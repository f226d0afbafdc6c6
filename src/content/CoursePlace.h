#pragma once

// Reading an object's place and its area from its fields. Every place, distance and size is
// bounded by the loaded map: a course reaches no further than the world it runs in. A place is
// one of:
//   "edge" + "toward" (the node the lane drives to) + "lane" (0 = kerbside) + "along" (metres
//       from the node the lane leaves);
//   "spawn" (a start point's lane) + "along" (metres ahead of the point, negative behind);
//   "node" (a node's middle) + "heading";
//   "at" ([x, z] in metres) + "heading".
// A road place may add "side" (metres right of the lane's middle) and "turn" (degrees added
// to the lane's heading; 90 faces left of the way the lane drives).

#include "content/CourseData.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace brindor::world {
class FieldReader;
}

namespace brindor::content {

// The place the reader's fields give, or nothing (with the problem recorded on the reader).
std::optional<CoursePlace> ReadPlace(world::FieldReader& in, const CourseLoadContext& context);

// A place written as an object of its own: `value` (named `label` in messages, e.g. "via[1]"),
// or the required field `field` of the reader's object. A problem is recorded on `in`.
std::optional<CoursePlace> ReadPlaceObject(world::FieldReader& in, const std::string& label,
                                           const nlohmann::json& value,
                                           const CourseLoadContext& context);
std::optional<CoursePlace> ReadPlaceField(world::FieldReader& in, const char* field,
                                          const CourseLoadContext& context);

// Room a bus needs round it to stand in an area: across and along.
inline constexpr glm::vec2 kBayMargin{0.8f, 1.0f};

// Reads an area's "size" ([width, length] in metres; `fallback` when absent); one wider or
// longer than the map fails the load.
glm::vec2 ReadArea(world::FieldReader& in, glm::vec2 fallback, const CourseLoadContext& context);
// The same, and one that the longest and widest garage bus (with the margin) cannot stand in
// fails the load too.
glm::vec2 ReadStandingArea(world::FieldReader& in, glm::vec2 fallback,
                           const CourseLoadContext& context);

// Reads a drive through the road network: the required list of node ids `field`, each joined
// to the next by a road (and the last to the first when `loop`), as the line of lane `lane`
// (ground points, x and z). An empty line means the reader has recorded the problem.
std::vector<glm::vec2> ReadRouteLine(world::FieldReader& in, const char* field,
                                     const CourseLoadContext& context, bool loop, int lane);

// The way an object of heading h faces on the ground (x east, z south), and back.
glm::vec2 FacingOf(float headingDegrees);
float HeadingOfFacing(glm::vec2 facing);

} // namespace brindor::content
