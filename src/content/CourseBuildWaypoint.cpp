// Builds a "waypoint": its volume, its paint when shown, and its guidance target.
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "platform/scene/GameObject.h"

namespace brindor::content {

namespace {
constexpr glm::vec4 kWaypointColour{0.3f, 0.75f, 1.0f, 1};
constexpr float kVolumeHeight = 6;
} // namespace

CourseKindBuilder WaypointKindBuilder() {
    return {"waypoint", [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const WaypointDesc&>(desc);
                engine::GameObject& point = PlaceInLayout(build, "Waypoint", s.place);
                // Size is across and along: {12, 8} gives a volume 12 wide, 6 high and 8 deep.
                AddVolume(point, {s.size.x, kVolumeHeight, s.size.y});
                // A waypoint that is not shown lacks just the paint; its volume and target are
                // still made.
                if (s.shown)
                    AddGroundPaint(point, s.size, kWaypointColour);
                // Targets are followed in build order, so the waypoint's place in the course
                // decides its turn.
                AddRouteTarget(build, point, RouteTarget::Kind::Waypoint, s.size, "target",
                               kWaypointColour);
            }};
}

} // namespace brindor::content
