#include "content/CourseParts.h"

#include "content/world/GarageBuses.h"
#include "content/world/JsonFields.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstdio>

namespace brindor::content {

namespace {
glm::vec2 LargestBus() {
    glm::vec2 most{0};
    for (const engine::BusProfile& p : world::GarageBusProfiles()) {
        most = glm::max(most, glm::vec2(p.width(), p.length()));
    }
    return most;
}
std::string Tenths(float v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.1f", static_cast<double>(v));
    return s;
}
} // namespace

glm::vec2 ReadStandingArea(world::FieldReader& in, glm::vec2 fallback) {
    const glm::vec3 s = in.Size("size", {fallback.x, 0, fallback.y});
    const glm::vec2 size{s.x, s.z};
    const glm::vec2 bus = LargestBus();
    const glm::vec2 need = bus + kBayMargin;
    if (in.ok() && (size.x < need.x || size.y < need.y)) {
        in.Fail("size", Tenths(size.x) + " m by " + Tenths(size.y) +
                            " m is too small for the largest bus (" + Tenths(bus.x) + " m by " +
                            Tenths(bus.y) + " m): it needs at least " + Tenths(need.x) + " m by " +
                            Tenths(need.y) + " m.");
    }
    return size;
}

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
    build.targets.push_back(&object);
    return target;
}

void AddVolume(engine::GameObject& object, glm::vec3 size) {
    auto& volume = object.AddComponent<engine::BoxCollider>();
    volume.size = size;
    volume.center = {0, 0.5f * size.y, 0};
    volume.isTrigger = true;
}

} // namespace brindor::content
