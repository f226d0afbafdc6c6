#include "content/TestLayout.h"

#include "content/TestStandScript.h"
#include "content/world/RoadNetwork.h"
#include "mission/CourseKind.h"
#include "mission/RouteTarget.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace brindor::content {

namespace {

constexpr glm::vec4 kStandPaint{0.95f, 0.85f, 0.2f, 1};
constexpr glm::vec3 kStandSize{6, 4, 16}; // a lane wide, a bus and a half long
constexpr float kClearOfJunction = 12;    // the stand's middle stays this far from one

glm::vec2 Facing(float headingDegrees) {
    const float a = glm::radians(headingDegrees);
    return {-std::sin(a), -std::cos(a)}; // objects face -Z; the heading turns them about +Y
}

float HeadingOf(glm::vec2 facing) {
    return glm::degrees(std::atan2(-facing.x, -facing.y));
}

} // namespace

TestStandPlace TestStandFor(const world::RoadNetwork& roads, glm::vec3 start,
                            float headingDegrees) {
    const glm::vec2 facing = Facing(headingDegrees);
    const auto spot = roads.LaneAt({start.x, start.z});
    if (!spot) {
        // Off the roads: straight ahead.
        const glm::vec2 p = glm::vec2(start.x, start.z) + facing * kTestStandAhead;
        return {{p.x, start.y, p.y}, headingDegrees};
    }
    const world::RoadEdge& edge = roads.edges()[static_cast<std::size_t>(spot->edge)];
    // The spot's offset from the centreline, looking from the edge's first node to its last.
    const glm::vec2 onLine = edge.PointAt(spot->along);
    const glm::vec2 dir = edge.DirectionAt(spot->along);
    const glm::vec2 right = edge.Offset(spot->along, 1) - onLine; // the edge's own "right"
    const float lateral = glm::dot(glm::vec2(start.x, start.z) - onLine, right);
    // Down the road the way the bus faces, clear of the junction at that end.
    const bool towardsEnd = glm::dot(facing, dir) >= 0;
    const float room =
        towardsEnd ? edge.length - edge.trimTo - spot->along : spot->along - edge.trimFrom;
    const float ahead = std::clamp(room - kClearOfJunction, 0.0f, kTestStandAhead);
    const float along = spot->along + (towardsEnd ? ahead : -ahead);
    const glm::vec2 p = edge.Offset(along, lateral);
    const glm::vec2 way = edge.DirectionAt(along) * (towardsEnd ? 1.0f : -1.0f);
    return {{p.x, start.y, p.y}, HeadingOf(way)};
}

void BuildTestLayout(engine::GameObject& layout, const world::RoadNetwork& roads, glm::vec3 start,
                     float headingDegrees) {
    // Not the mission's own course: runs and reports say so.
    layout.AddComponent<CourseKind>();
    const TestStandPlace place = TestStandFor(roads, start, headingDegrees);
    engine::GameObject& stand = layout.scene().CreateObject("Bus Stand", &layout);
    stand.setPosition(place.centre + glm::vec3(0, 0.5f * kStandSize.y, 0));
    stand.setRotation(engine::Heading(place.headingDegrees));
    // Paint on the road under a volume the bus stands in.
    auto& paint = stand.AddComponent<engine::ShapeHint>();
    paint.halfExtents = {0.5f * kStandSize.x, 0.01f, 0.5f * kStandSize.z};
    paint.center = {0, 0.02f - 0.5f * kStandSize.y, 0};
    paint.colour = kStandPaint;
    auto& volume = stand.AddComponent<engine::BoxCollider>();
    volume.size = kStandSize;
    volume.isTrigger = true;
    stand.AddComponent<TestStandScript>();
    auto& target = stand.AddComponent<RouteTarget>();
    target.kind = RouteTarget::Kind::Stand;
    target.size = {kStandSize.x, kStandSize.z};
    auto& marker = stand.AddComponent<engine::MinimapMarker>();
    marker.icon = "stand";
    marker.colour = kStandPaint;
}

} // namespace brindor::content
