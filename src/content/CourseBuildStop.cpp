// Builds a "stop" (StopBuilder.h) and the tour places between its pick-up and destination.
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "content/StopBuilder.h"
#include "platform/scene/GameObject.h"

namespace brindor::content {

namespace {
constexpr glm::vec4 kViaColour{0.3f, 0.75f, 1.0f, 1};
constexpr glm::vec2 kViaSize{12, 8};
constexpr float kViaHeight = 6;
} // namespace

CourseKindBuilder StopKindBuilder() {
    return {"stop", [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const StopDesc&>(desc);
                const BuiltStop stop = BuildSingleStop(build.layout, s.at);
                // Guidance: the pick-up, the tour's places, the destination. The stop moves
                // it on from the pick-up when its passengers are aboard.
                build.targets.push_back(stop.pickUpGuide);
                for (const CoursePlace& p : s.via) {
                    engine::GameObject& point = PlaceInLayout(build, "Tour Point", p);
                    AddVolume(point, {kViaSize.x, kViaHeight, kViaSize.y});
                    AddRouteTarget(build, point, RouteTarget::Kind::Waypoint, kViaSize, "target",
                                   kViaColour);
                }
                build.targets.push_back(stop.destinationGuide);
            }};
}

} // namespace brindor::content
