#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace brindor::autopilot {

// A path on the ground plane (x, z) measured by distance along it.
class Polyline {
public:
    Polyline() = default;
    explicit Polyline(std::vector<glm::vec2> points);

    const std::vector<glm::vec2>& points() const { return points_; }
    bool empty() const { return points_.size() < 2; }
    float length() const { return starts_.empty() ? 0 : starts_.back(); }

    glm::vec2 PointAt(float s) const;
    glm::vec2 DirectionAt(float s) const;
    // Turning per metre round `s` (radians per metre over +-`half` metres), unsigned.
    float CurvatureAt(float s, float half = 3) const;

    struct Projection {
        float s = 0;
        float lateral = 0; // metres to the right of the path, looking along it
        float distance = 1e30f;
    };
    // The nearest point of the path to `p` among distances [from, to].
    Projection Project(glm::vec2 p, float from, float to) const;
    Projection Project(glm::vec2 p) const { return Project(p, 0, length()); }

private:
    std::size_t SegmentAt(float s) const;

    std::vector<glm::vec2> points_;
    std::vector<float> starts_;
};

// Right of a direction on the ground plane (objects face -Z, +X is their right).
inline glm::vec2 RightOf(glm::vec2 d) {
    return {-d.y, d.x};
}

} // namespace brindor::autopilot
