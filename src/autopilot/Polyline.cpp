/*
 * Turns a list of points into a path addressed by distance. The constructor stores each kept point
 * with its running distance, and SegmentAt searches those distances for the point, direction and
 * projection queries.
 */
#include "autopilot/Polyline.h"

#include <algorithm>
#include <cmath>

namespace brindor::autopilot {

Polyline::Polyline(std::vector<glm::vec2> points) {
    for (glm::vec2 p : points) {
        // Dropping points within a millimetre of the last kept one leaves no zero-length segment
        // for DirectionAt to normalise.
        if (points_.empty() || glm::length(p - points_.back()) > 1e-3f) {
            points_.push_back(p);
        }
    }
    float s = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) {
            s += glm::length(points_[i] - points_[i - 1]);
        }
        starts_.push_back(s);
    }
}

std::size_t Polyline::SegmentAt(float s) const {
    // Needs two points or more, or size() - 2 wraps round. With starts 0, 10, 25, s = 10 gives
    // segment 1, s = 30 is held to 1 and s = -1 to 0.
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), s);
    const std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, it - starts_.begin() - 1);
    return std::min(static_cast<std::size_t>(i), points_.size() - 2);
}

glm::vec2 Polyline::PointAt(float s) const {
    if (points_.empty()) {
        return glm::vec2(0);
    }
    if (points_.size() == 1) {
        return points_.front();
    }
    const std::size_t i = SegmentAt(s);
    const float seg = starts_[i + 1] - starts_[i];
    // Beyond either end the path runs on straight.
    const float t = seg > 0 ? (s - starts_[i]) / seg : 0;
    return points_[i] + (points_[i + 1] - points_[i]) * t;
}

glm::vec2 Polyline::DirectionAt(float s) const {
    if (points_.size() < 2) {
        return {0, -1};
    }
    const std::size_t i = SegmentAt(std::clamp(s, 0.0f, length()));
    return glm::normalize(points_[i + 1] - points_[i]);
}

float Polyline::CurvatureAt(float s, float half) const {
    // DirectionAt clamps to the path, so near an end the samples lie closer together and the bend
    // reads gentler. A right-angle corner with half = 3 gives 1.57 / 6, about 0.26.
    const glm::vec2 a = DirectionAt(s - half), b = DirectionAt(s + half);
    const float turn = std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
    return std::abs(turn) / (2 * half);
}

Polyline::Projection Polyline::Project(glm::vec2 p, float from, float to) const {
    Projection best;
    if (points_.size() < 2) {
        return best;
    }
    const std::size_t first = SegmentAt(std::max(0.0f, from));
    for (std::size_t i = first; i + 1 < points_.size() && starts_[i] <= to; ++i) {
        const glm::vec2 a = points_[i], ab = points_[i + 1] - a;
        const float len = starts_[i + 1] - starts_[i];
        if (len <= 0) {
            continue;
        }
        const float lo = std::max(0.0f, from - starts_[i]), hi = std::min(len, to - starts_[i]);
        // t is in metres along the segment; max(lo, hi) keeps the clamp's bounds in order.
        const float t = std::clamp(glm::dot(p - a, ab) / len, lo, std::max(lo, hi));
        const glm::vec2 q = a + ab * (t / len);
        const float d = glm::length(p - q);
        // Strictly less, so of equally near points the earliest wins.
        if (d < best.distance) {
            best.distance = d;
            best.s = starts_[i] + t;
            best.lateral = glm::dot(p - q, RightOf(ab / len));
        }
    }
    return best;
}

} // namespace brindor::autopilot
