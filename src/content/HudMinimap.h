#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Minimap;
class RectLayout;
class GameObject;
} // namespace engine

namespace brindor::content {

// Draws the minimap's view into its round HUD box as widgets, over the box's own backing:
// roads as turned bars cut to the ring, markers as dots, the course's current target
// (RouteTarget) as a ringed dot that waits at the edge with a pointer out when it lies beyond
// the map, the player's arrow in the middle, and the rim over it all. The pieces are made once
// and reused frame to frame.
class HudMinimap : public engine::Component {
public:
    void OnLateFrame() override;

    // Where the target was drawn, in canvas pixels from the box's centre, and whether it was
    // held at the edge; hasTarget() is false when none was drawn.
    bool hasTarget() const { return hasTarget_; }
    bool targetOnEdge() const { return targetOnEdge_; }
    glm::vec2 targetAt() const { return targetAt_; }

    // The part of a road segment (map units) that lies inside the ring; false for none.
    static bool RoadPieceInside(glm::vec2 a, glm::vec2 b, glm::vec2& clippedA, glm::vec2& clippedB);

private:
    engine::GameObject& Piece(std::size_t index, const char* style);
    std::vector<engine::GameObject*> pieces_;
    bool hasTarget_ = false, targetOnEdge_ = false;
    glm::vec2 targetAt_{0};
};

} // namespace brindor::content
