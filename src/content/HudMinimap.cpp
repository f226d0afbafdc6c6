/*
 * Redraws the minimap each late frame from the Minimap and RectLayout on its own object, using a
 * pool of child sprites. A running index hands out pieces for roads, then markers, then the
 * player; pieces left unclaimed are hidden, which also clears the map when it is disabled or not
 * shown.
 */
#include "content/HudMinimap.h"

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
constexpr float kMarkerPixels = 12;
} // namespace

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
        // In a 180x180 box half is 90, so map point (0.5, 0.5) lands at (45, -45) from the centre.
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
                const glm::vec2 a = toCanvas(road.a), b = toCanvas(road.b);
                const glm::vec2 d = b - a;
                const float length = glm::length(d);
                // Skipped before an index is taken, so a road too short to see uses no piece.
                if (length < 0.5f) {
                    continue;
                }
                const float width = std::max(2.0f, road.width * half);
                // The extra half width carries the bar a quarter width past each end, so joined
                // segments overlap at bends: length 40 and width 8 give 44.
                place(Piece(used++, "solid"), 0.5f * (a + b), {length + width * 0.5f, width},
                      glm::degrees(std::atan2(d.y, d.x)), kRoad);
            }
            for (const auto& m : view.markers) {
                place(Piece(used++, "circle"), toCanvas(m.position), {kMarkerPixels, kMarkerPixels},
                      0, m.colour);
            }
            // The player: a short bar pointing the way the bus faces, and a dot.
            const glm::vec2 facing = toCanvas(view.targetFacing);
            // Centred 6 units out and 14 long, the bar runs from -1 to 13 and sticks out 7 beyond
            // the dot's radius of 6. The facing must not be zero, or it can't be normalized.
            place(Piece(used++, "solid"), glm::normalize(facing) * 6.0f, {14, 5},
                  glm::degrees(std::atan2(facing.y, facing.x)), kPlayer);
            place(Piece(used++, "circle"), {0, 0}, {kMarkerPixels, kMarkerPixels}, 0, kPlayer);
        }
    }
    for (std::size_t i = used; i < pieces_.size(); ++i) {
        pieces_[i]->SetActive(false);
    }
}

} // namespace brindor::content
