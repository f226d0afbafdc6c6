/*
 * Creates objects under a mission's layout and fits them with the components that course builders
 * combine. Widths and lengths given as a vec2 go to x and z, since y is up. Positions of volumes
 * and paint are relative to the object, so they follow its place and heading.
 */
#include "content/CourseParts.h"

#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"

namespace brindor::content {

engine::GameObject& PlaceInLayout(CourseBuild& build, const char* name, const CoursePlace& place) {
    engine::GameObject& o = build.layout.scene().CreateObject(name, &build.layout);
    o.setPosition(place.at);
    o.setRotation(engine::Heading(place.heading));
    return o;
}

RouteTarget& AddRouteTarget(CourseBuild& build, engine::GameObject& object, RouteTarget::Kind kind,
                            glm::vec2 size, const char* icon, glm::vec4 colour) {
    auto& target = object.AddComponent<RouteTarget>();
    target.kind = kind;
    target.size = size;
    auto& marker = object.AddComponent<engine::MinimapMarker>();
    marker.icon = icon;
    marker.colour = colour;
    // The list keeps the order of these calls and refers to the object itself, so the object must
    // outlive the list's use.
    build.targets.push_back(&object);
    return target;
}

void AddVolume(engine::GameObject& object, glm::vec3 size) {
    auto& volume = object.AddComponent<engine::BoxCollider>();
    volume.size = size;
    // Raised by half the height so that the box's bottom is at the object's origin: a height of 4
    // puts the centre at 2.
    volume.center = {0, 0.5f * size.y, 0};
    volume.isTrigger = true;
}

void AddGroundPaint(engine::GameObject& object, glm::vec2 size, glm::vec4 colour) {
    auto& paint = object.AddComponent<engine::ShapeHint>();
    // A 4 by 12 area gives half extents 2 and 6. Centred at 0.02, the slab spans heights 0.01 to
    // 0.03, just clear of the ground.
    paint.halfExtents = {0.5f * size.x, 0.01f, 0.5f * size.y};
    paint.center = {0, 0.02f, 0};
    paint.colour = colour;
}

engine::LanePath& BuildCourseLane(CourseBuild& build, const char* name,
                                  const std::vector<glm::vec2>& line, bool loop) {
    std::vector<glm::vec3> points;
    points.reserve(line.size());
    for (glm::vec2 p : line) {
        points.emplace_back(p.x, 0, p.y);
    }
    engine::LanePath& lane = engine::BuildLane(build.layout.scene(), name, std::move(points), loop);
    lane.gameObject().SetParent(&build.layout);
    return lane;
}

} // namespace brindor::content
