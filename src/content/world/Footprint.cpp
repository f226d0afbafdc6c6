/*
 * Turns road segments into rectangles on the ground and tests two rectangles for overlap by
 * looking for a direction that separates them.
 */
#include "content/world/Footprint.h"

#include <cmath>

namespace brindor::world {

namespace {

// The second component is world z, so heading (1, 0) has (0, 1) on its right.
glm::vec2 RightOf(glm::vec2 d) {
    return {-d.y, d.x};
}

// Half the extent of a rectangle seen along a unit direction.
float Reach(const Footprint& f, glm::vec2 dir) {
    const glm::vec2 second{-f.axis.y, f.axis.x};
    return f.half.x * std::abs(glm::dot(f.axis, dir)) + f.half.y * std::abs(glm::dot(second, dir));
}

} // namespace

// From (0, 0) to (10, 0) with offsets 2 to 4, the centre is (5, 3) and the half extents are (5,
// 1). Equal end points give zero length along a default axis instead of a division by zero.
Footprint Footprint::Beside(glm::vec2 a, glm::vec2 b, float lateralMin, float lateralMax) {
    Footprint f;
    const float len = glm::length(b - a);
    const glm::vec2 d = len > 0 ? (b - a) / len : glm::vec2(1, 0);
    const float mid = 0.5f * (lateralMin + lateralMax);
    f.centre = 0.5f * (a + b) + RightOf(d) * mid;
    f.half = {0.5f * len, 0.5f * (lateralMax - lateralMin)};
    f.axis = d;
    return f;
}

bool Overlaps(const Footprint& a, const Footprint& b, float slack) {
    const glm::vec2 axes[4] = {a.axis, {-a.axis.y, a.axis.x}, b.axis, {-b.axis.y, b.axis.x}};
    const glm::vec2 between = b.centre - a.centre;
    for (const glm::vec2& ax : axes) {
        const float gap = std::abs(glm::dot(between, ax)) - Reach(a, ax) - Reach(b, ax);
        // One separating direction is enough. An overlap of 0.03 gives a gap of -0.03, above
        // -0.05, and so counts as apart.
        if (gap > -slack) {
            return false;
        }
    }
    return true;
}

std::vector<Footprint> BandFootprints(const std::vector<glm::vec2>& line, float lateralMin,
                                      float lateralMax) {
    std::vector<Footprint> out;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (glm::length(line[i + 1] - line[i]) > 1e-3f) {
            out.push_back(Footprint::Beside(line[i], line[i + 1], lateralMin, lateralMax));
        }
    }
    return out;
}

} // namespace brindor::world
