/*
 * Turns world-space roads, water and markers into a clipped picture around the target. Outlines
 * are flattened to x and z once, when added; View then skips those out of reach, maps the rest
 * through ToMap and clips them. ToMap and Turn read the target's present pose, so each View
 * follows it without stored state.
 */
#include "platform/minimap/Minimap.h"

#include "platform/minimap/MapClip.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

using minimap_detail::ClipPolygon;
using minimap_detail::ClipSegment;

void Minimap::AddRoad(std::vector<glm::vec3> points, float width) {
    roads_.push_back(MakeOutline(points, width));
}

void Minimap::AddWater(std::vector<glm::vec3> outline) {
    water_.push_back(MakeOutline(outline, 0));
}

void Minimap::ClearWorld() {
    roads_.clear();
    water_.clear();
}

Minimap::Outline Minimap::MakeOutline(const std::vector<glm::vec3>& points, float width) {
    Outline o;
    o.width = width;
    // The box starts inside out so the first point sets both corners; an outline without points
    // stays that way and fails InReach.
    o.min = glm::vec2(1e30f);
    o.max = glm::vec2(-1e30f);
    for (glm::vec3 p : points) {
        const glm::vec2 q{p.x, p.z};
        o.points.push_back(q);
        o.min = glm::min(o.min, q);
        o.max = glm::max(o.max, q);
    }
    // Roads are drawn wide: keep their half width in the reach test.
    o.min -= glm::vec2(0.5f * width);
    o.max += glm::vec2(0.5f * width);
    return o;
}

float Minimap::Turn() const {
    if (!rotateWithTarget || !target_) {
        return 0;
    }
    const glm::vec3 f = target_->forward();
    // A target facing almost straight up or down has no usable heading, so the map stays north up.
    // Facing east, (1, 0, 0), gives -90 degrees, and ToMap then puts a point due east straight up.
    return f.x * f.x + f.z * f.z > 1e-8f ? std::atan2(-f.x, -f.z) : 0.0f;
}

glm::vec2 Minimap::ToMap(glm::vec3 world) const {
    const glm::vec3 centre = target_ ? target_->position() : glm::vec3(0);
    // North up: east is +x, north (-Z) is +y; then turned so the heading points up.
    const glm::vec2 north{(world.x - centre.x) / radius, -(world.z - centre.z) / radius};
    const float h = Turn();
    const float c = std::cos(h), s = std::sin(h);
    return {north.x * c + north.y * s, -north.x * s + north.y * c};
}

bool Minimap::InReach(const Outline& o) const {
    // The map square turned any way stays within radius·√2 of the target.
    const glm::vec3 t = target_->position();
    const float reach = radius * 1.4143f;
    return o.max.x >= t.x - reach && o.min.x <= t.x + reach && o.max.y >= t.z - reach &&
           o.min.y <= t.z + reach;
}

MinimapView Minimap::View() const {
    MinimapView view;
    // ToMap divides by the radius, so zero must stop here.
    if (!isActiveAndEnabled() || !target_ || target_->destroyed() || radius <= 0) {
        return view;
    }
    view.shown = true;
    const glm::vec3 ahead = target_->position() + target_->forward() * radius;
    const glm::vec2 facing = ToMap(ahead);
    view.targetFacing = glm::length(facing) > 0 ? glm::normalize(facing) : glm::vec2(0, 1);

    for (const Outline& road : roads_) {
        if (road.points.size() < 2 || !InReach(road)) {
            continue;
        }
        for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
            glm::vec2 a = ToMap({road.points[i].x, 0, road.points[i].y});
            glm::vec2 b = ToMap({road.points[i + 1].x, 0, road.points[i + 1].y});
            if (ClipSegment(a, b)) {
                view.roads.push_back({a, b, road.width / radius});
            }
        }
    }
    for (const Outline& lake : water_) {
        if (lake.points.size() < 3 || !InReach(lake)) {
            continue;
        }
        std::vector<glm::vec2> polygon;
        for (glm::vec2 p : lake.points) {
            polygon.push_back(ToMap({p.x, 0, p.y}));
        }
        auto clipped = ClipPolygon(polygon);
        if (!clipped.empty()) {
            view.water.push_back(std::move(clipped));
        }
    }
    for (const MinimapMarker* m : MinimapMarker::Live()) {
        // The marker list is shared by all scenes, so those of other scenes are passed over.
        if (!m->drawn() || &m->gameObject().scene() != &gameObject().scene()) {
            continue;
        }
        glm::vec2 p = ToMap(m->gameObject().position());
        const float far = std::max(std::abs(p.x), std::abs(p.y));
        bool onEdge = false;
        if (far > 1) {
            if (!holdMarkersAtEdge) {
                continue;
            }
            // Dividing by the larger coordinate keeps the direction: (2, 1) becomes (1, 0.5).
            p /= far;
            onEdge = true;
        }
        // The view's icon is a string_view into the marker's own string, so the view must not
        // outlive the marker or a change of its icon.
        view.markers.push_back({m, m->icon, m->colour, p, onEdge});
    }
    return view;
}

} // namespace engine
