#pragma once

// Rectangles on the ground plane, turned about the vertical: what a collider or a stretch of
// road covers seen from above, and whether two of them overlap.

#include <glm/glm.hpp>
#include <vector>

namespace brindor::world {

struct Footprint {
    glm::vec2 centre{0};
    glm::vec2 half{0};    // half extents along its own axes
    glm::vec2 axis{1, 0}; // its first axis (unit); the second is its left turn

    // The footprint of a strip `left`..`right` metres beside the segment a-b.
    static Footprint Beside(glm::vec2 a, glm::vec2 b, float lateralMin, float lateralMax);
};

// True when the two rectangles share some area (touching edges do not count, nor overlaps
// thinner than `slack`).
bool Overlaps(const Footprint& a, const Footprint& b, float slack = 0.05f);

// The rectangles covering a band beside a polyline, one per segment.
std::vector<Footprint> BandFootprints(const std::vector<glm::vec2>& line, float lateralMin,
                                      float lateralMax);

} // namespace brindor::world
