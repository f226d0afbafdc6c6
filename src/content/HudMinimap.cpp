#include "content/HudMinimap.h"

#include "mission/RouteTarget.h"
#include "platform/minimap/Minimap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace brindor::content {

namespace {
constexpr glm::vec4 kRoad{0.78f, 0.8f, 0.86f, 0.9f};
constexpr glm::vec4 kPlayer{1.0f, 0.76f, 0.12f, 1};
constexpr glm::vec4 kTarget{0.2f, 0.95f, 0.45f, 1};
constexpr float kMarkerPixels = 12;
// Map units (1 at the box's edge): what is drawn stays inside the rim's inner edge; markers
// further out are held on a circle a little inside it.
constexpr float kRing = 0.9f;
constexpr float kMarkerEdge = 0.8f;

// The part of the segment a-b inside the circle of radius r round the origin, as parameters
// along it; false when none of it is.
bool ClipToCircle(glm::vec2 a, glm::vec2 b, float r, float& t0, float& t1) {
    const glm::vec2 d = b - a;
    const float A = glm::dot(d, d), B = 2 * glm::dot(a, d), C = glm::dot(a, a) - r * r;
    if (A < 1e-12f) {
        return false;
    }
    const float disc = B * B - 4 * A * C;
    if (disc <= 0) {
        return false;
    }
    const float root = std::sqrt(disc);
    t0 = std::max(0.0f, (-B - root) / (2 * A));
    t1 = std::min(1.0f, (-B + root) / (2 * A));
    return t1 > t0;
}

glm::vec2 HoldInside(glm::vec2 p, float r) {
    const float len = glm::length(p);
    return len > r ? p * (r / len) : p;
}
} // namespace

bool HudMinimap::RoadPieceInside(glm::vec2 a, glm::vec2 b, glm::vec2& clippedA,
                                 glm::vec2& clippedB) {
    float t0 = 0, t1 = 1;
    if (!ClipToCircle(a, b, kRing, t0, t1)) {
        return false;
    }
    clippedA = a + (b - a) * t0;
    clippedB = a + (b - a) * t1;
    return true;
}

// Grows the pool until the index exists. The style is set on every call because the same piece can
// be a road one frame and a marker the next.
engine::GameObject& HudMinimap::Piece(std::size_t index, const char* style) {
    while (pieces_.size() <= index) {
        auto& o = gameObject().scene().CreateObject("MapPiece", &gameObject());
        o.AddComponent<engine::RectLayout>();
        o.AddComponent<engine::Sprite>("solid");
        pieces_.push_back(&o);
    }
    engine::GameObject& o = *pieces_[index];
    o.GetComponent<engine::Sprite>()->spriteName = style;
    o.SetActive(true);
    return o;
}

void HudMinimap::OnLateFrame() {
    const auto* map = gameObject().GetComponent<engine::Minimap>();
    const auto* box = gameObject().GetComponent<engine::RectLayout>();
    std::size_t used = 0;
    if (map && box && map->enabled()) {
        const engine::MinimapView view = map->View();
        // Map space is ±1 at the box's edges with +y up; the canvas has y down.
        const float half = 0.5f * std::min(box->size.x, box->size.y);
        auto toCanvas = [half](glm::vec2 p) { return glm::vec2(p.x, -p.y) * half; };
        auto place = [&](engine::GameObject& o, glm::vec2 centre, glm::vec2 size, float degrees,
                         glm::vec4 colour) {
            auto* layout = o.GetComponent<engine::RectLayout>();
            layout->anchor = {0.5f, 0.5f};
            layout->pivot = {0.5f, 0.5f};
            layout->offset = centre;
            layout->size = size;
            o.setLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
            o.GetComponent<engine::Sprite>()->colour = colour;
        };
        if (view.shown) {
            for (const auto& road : view.roads) {
                // Lengthened by a quarter of its width at both ends so that pieces meet
                // without notches at bends, then cut to the ring.
                const glm::vec2 along = road.b - road.a;
                const float mapLength = glm::length(along);
                if (mapLength < 1e-6f) {
                    continue;
                }
                const glm::vec2 grow = along * (0.25f * road.width / mapLength);
                glm::vec2 ma, mb;
                if (!RoadPieceInside(road.a - grow, road.b + grow, ma, mb)) {
                    continue;
                }
                const glm::vec2 a = toCanvas(ma), b = toCanvas(mb);
                const glm::vec2 d = b - a;
                const float length = glm::length(d);
                if (length < 0.5f) {
                    continue;
                }
                const float width = std::max(2.0f, road.width * half);
                place(Piece(used++, "solid"), 0.5f * (a + b), {length, width},
                      glm::degrees(std::atan2(d.y, d.x)), kRoad);
            }
            for (const auto& m : view.markers) {
                place(Piece(used++, "circle"), toCanvas(HoldInside(m.position, kMarkerEdge)),
                      {kMarkerPixels, kMarkerPixels}, 0, m.colour);
            }
            // Where the course leads: a ringed dot on the map, or, out of its reach, a dot
            // held at the edge with a pointer out towards it.
            if (const RouteTarget* target = RouteTarget::Current(gameObject().scene())) {
                const glm::vec2 p = map->ToMap(target->gameObject().position());
                const bool off = glm::length(p) > kMarkerEdge;
                targetOnEdge_ = off;
                const glm::vec2 at = toCanvas(HoldInside(p, kMarkerEdge));
                if (off) {
                    const glm::vec2 out = glm::normalize(at);
                    place(Piece(used++, "solid"), at + out * 8.0f, {14, 6},
                          glm::degrees(std::atan2(out.y, out.x)), kTarget);
                }
                place(Piece(used++, "ring"), at, {20, 20}, 0, kTarget);
                place(Piece(used++, "circle"), at, {10, 10}, 0, kTarget);
                targetAt_ = at;
                hasTarget_ = true;
            } else {
                hasTarget_ = false;
            }
            // The player: a short bar pointing the way the bus faces, and a dot.
            const glm::vec2 facing = toCanvas(view.targetFacing);
            place(Piece(used++, "solid"), glm::normalize(facing) * 6.0f, {14, 5},
                  glm::degrees(std::atan2(facing.y, facing.x)), kPlayer);
            place(Piece(used++, "circle"), {0, 0}, {kMarkerPixels, kMarkerPixels}, 0, kPlayer);
            // The rim over everything else, its inside edge hiding the ends of the roads.
            place(Piece(used++, "minimap_frame"), {0, 0}, box->size, 0, {1, 1, 1, 1});
        }
    }
    if (used == 0) {
        hasTarget_ = false;
    }
    for (std::size_t i = used; i < pieces_.size(); ++i) {
        pieces_[i]->SetActive(false);
    }
}

} // namespace brindor::content
