#pragma once

// Reading an object's place from its fields. One of:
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

// The way an object of heading h faces on the ground (x east, z south), and back.
glm::vec2 FacingOf(float headingDegrees);
float HeadingOfFacing(glm::vec2 facing);

} // namespace brindor::content
