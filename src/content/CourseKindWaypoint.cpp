// "waypoint": a place on the way that the guidance arrow leads through: driving into it moves
// the arrow on to the next target. "shown": true paints it on the road as a destination.
//   {"kind": "waypoint", <place>, "size": [10, 8], "shown": false}
#include "content/CourseParts.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"

namespace brindor::content {

namespace {

constexpr glm::vec4 kWaypointColour{0.3f, 0.75f, 1.0f, 1};
constexpr float kVolumeHeight = 6;

struct WaypointDesc {
    CoursePlace place;
    glm::vec2 size{10, 8};
    bool shown = false;
};

} // namespace

CourseKind WaypointKind() {
    return {"waypoint",
            [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                WaypointDesc s;
                if (auto place = ReadPlace(in, context)) {
                    s.place = *place;
                }
                const glm::vec3 size = in.Size("size", {s.size.x, 0, s.size.y});
                s.size = {size.x, size.z};
                s.shown = in.Flag("shown", false);
                return s;
            },
            [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const WaypointDesc&>(desc);
                engine::GameObject& point = PlaceInLayout(build, "Waypoint", s.place);
                AddVolume(point, {s.size.x, kVolumeHeight, s.size.y});
                if (s.shown) {
                    auto& paint = point.AddComponent<engine::ShapeHint>();
                    paint.halfExtents = {0.5f * s.size.x, 0.01f, 0.5f * s.size.y};
                    paint.center = {0, 0.02f, 0};
                    paint.colour = kWaypointColour;
                }
                AddRouteTarget(build, point, RouteTarget::Kind::Waypoint, s.size, "target",
                               kWaypointColour);
            }};
}

} // namespace brindor::content
