/*
 * Cuts minimap shapes to the square from -1 to 1 on both axes, one edge at a time. Segments are
 * shortened in place; polygons come back as a new list.
 */
#include "platform/minimap/MapClip.h"

namespace engine::minimap_detail {

bool ClipSegment(glm::vec2& a, glm::vec2& b) {
    // Liang–Barsky: the segment's parameter range inside each pair of edges.
    const glm::vec2 d = b - a;
    // From (0, 0) to (2, 0), the right edge gives t = 1 / 2, so t1 drops to 0.5 and b becomes (1,
    // 0).
    float t0 = 0, t1 = 1;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x + 1, 1 - a.x, a.y + 1, 1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false; // parallel to this edge and outside it
            }
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = t > t0 ? t : t0;
        } else {
            t1 = t < t1 ? t : t1;
        }
        if (t0 > t1) {
            return false;
        }
    }
    // Kept because a is overwritten before b is worked out from it.
    const glm::vec2 start = a;
    a = start + d * t0;
    b = start + d * t1;
    return true;
}

std::vector<glm::vec2> ClipPolygon(const std::vector<glm::vec2>& polygon) {
    // Sutherland–Hodgman against the four edges in turn.
    std::vector<glm::vec2> out = polygon;
    for (int edge = 0; edge < 4 && !out.empty(); ++edge) {
        const int axis = edge / 2;
        const float sign = edge % 2 == 0 ? -1.0f : 1.0f; // keep sign * p[axis] <= 1
        auto inside = [&](glm::vec2 p) { return sign * p[axis] <= 1; };
        std::vector<glm::vec2> in;
        in.swap(out);
        for (std::size_t i = 0; i < in.size(); ++i) {
            const glm::vec2 cur = in[i], next = in[(i + 1) % in.size()];
            const bool curIn = inside(cur), nextIn = inside(next);
            if (curIn) {
                out.push_back(cur);
            }
            if (curIn != nextIn) {
                // The two ends lie on different sides of the edge, so the divisor is not zero.
                const float t = (sign - cur[axis]) / (next[axis] - cur[axis]);
                out.push_back(cur + (next - cur) * t);
            }
        }
    }
    // Fewer than three points enclose no area.
    return out.size() >= 3 ? out : std::vector<glm::vec2>{};
}

} // namespace engine::minimap_detail
