#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class MinimapMarker;

// What the minimap shows this frame, in map space: the target at (0, 0), ±1 at the edges of
// a square `radius` metres from it, +x to the right and +y up on the screen. Up is north
// (the world's -Z), or the target's heading when the map turns with it.
struct MinimapView {
    struct Marker {
        const MinimapMarker* marker = nullptr;
        std::string_view icon;
        glm::vec4 colour{1};
        glm::vec2 position{0};
        bool onEdge = false; // further than the map reaches: held at its edge
    };
    struct Segment {
        glm::vec2 a{0}, b{0};
        float width = 0; // map units
    };

    bool shown = false;
    glm::vec2 targetFacing{0, 1}; // which way the target's arrow points
    std::vector<Segment> roads;
    std::vector<std::vector<glm::vec2>> water; // polygons, clipped to the square
    std::vector<Marker> markers;
};

// The minimap's model: it follows a target (set at run time), holds the world's roads and
// water, and gives what to draw around the target; a renderer draws it in a HUD corner. When
// disabled (the game hides it at stops) or without a target it shows nothing.
class Minimap : public Component {
public:
    float radius = 150.0f; // metres from the target to the edge of the map
    bool rotateWithTarget = true;
    bool holdMarkersAtEdge = true; // false: markers out of reach are left off

    GameObject* target() const { return target_; }
    void setTarget(GameObject* target) { target_ = target; }

    // Roads are polylines and water outlines polygons, in world space (height ignored).
    void AddRoad(std::vector<glm::vec3> points, float width = 8.0f);
    void AddWater(std::vector<glm::vec3> outline);
    void ClearWorld();
    std::size_t roadCount() const { return roads_.size(); }

    // Where a world point falls on the map as it is turned now.
    glm::vec2 ToMap(glm::vec3 world) const;
    MinimapView View() const;

private:
    struct Outline {
        std::vector<glm::vec2> points; // world x, z
        glm::vec2 min{0}, max{0};
        float width = 0;
    };
    static Outline MakeOutline(const std::vector<glm::vec3>& points, float width);
    bool InReach(const Outline& o) const;
    float Turn() const;

    GameObject* target_ = nullptr;
    std::vector<Outline> roads_, water_;
};

} // namespace engine
