/*
 * Turns a list of waypoints into a path measured in metres, so that a place on it is a single
 * number. SetPoints builds a table of running distances; lookups bring a distance into range with
 * Wrap, find its segment with SegmentAt and work between that segment's two waypoints. Project
 * goes the other way, from a world position to a distance. Fewer than two points leave no
 * segments, which PointAt, DirectionAt and Project check for before they use the table.
 */
#include "platform/traffic/LanePath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}

} // namespace

void LanePath::SetPoints(std::vector<glm::vec3> points, bool loop) {
    points_ = std::move(points);
    loop_ = loop && points_.size() > 2;
    // The table has one entry more than there are segments. A closed square with 10 m sides gives
    // 0, 10, 20, 30, 40, the last entry being the lap length.
    starts_.assign(1, 0.0f);
    total_ = 0;
    const std::size_t n = points_.size();
    const std::size_t segments = n < 2 ? 0 : (loop_ ? n : n - 1);
    for (std::size_t i = 0; i < segments; ++i) {
        total_ += glm::length(points_[(i + 1) % n] - points_[i]);
        starts_.push_back(total_);
    }
}

float LanePath::Wrap(float distance) const {
    if (total_ <= 0) {
        return 0;
    }
    if (loop_) {
        float d = std::fmod(distance, total_);
        // fmod keeps the sign of its input: -5 on a 40 m lap stays -5 here and becomes 35.
        return d < 0 ? d + total_ : d;
    }
    return std::clamp(distance, 0.0f, total_);
}

// Needs a wrapped distance and at least one segment. A waypoint belongs to the segment it starts,
// so 10 in the table 0, 10, 20 gives segment 1; the clamp keeps the very end of the path in the
// last segment.
int LanePath::SegmentAt(float distance) const {
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), distance);
    const int i = int(it - starts_.begin()) - 1;
    return std::clamp(i, 0, int(starts_.size()) - 2);
}

glm::vec3 LanePath::PointAt(float distance) const {
    if (points_.empty()) {
        return glm::vec3(0);
    }
    if (starts_.size() < 2) {
        return points_[0];
    }
    const float d = Wrap(distance);
    const int i = SegmentAt(d);
    const glm::vec3 a = points_[i], b = points_[(i + 1) % points_.size()];
    const float span = starts_[i + 1] - starts_[i];
    return span > 0 ? glm::mix(a, b, (d - starts_[i]) / span) : a;
}

glm::vec3 LanePath::DirectionAt(float distance) const {
    if (starts_.size() < 2) {
        return {0, 0, -1};
    }
    const int i = SegmentAt(Wrap(distance));
    const glm::vec3 d = points_[(i + 1) % points_.size()] - points_[i];
    const float l = glm::length(d);
    return l > 0 ? d / l : glm::vec3(0, 0, -1);
}

float LanePath::Ahead(float from, float to) const {
    const float d = to - from;
    if (!loop_ || total_ <= 0) {
        return d;
    }
    return Wrap(d);
}

float LanePath::Project(glm::vec3 p, float near, float behind, float ahead) const {
    if (starts_.size() < 2) {
        return 0;
    }
    const std::size_t segments = starts_.size() - 1;
    const glm::vec2 q = Flat(p);
    float best = 0, bestDist = 1e30f;
    auto consider = [&](std::size_t i) {
        const float s0 = starts_[i], s1 = starts_[i + 1];
        const glm::vec2 a = Flat(points_[i]), b = Flat(points_[(i + 1) % points_.size()]);
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // The fraction is found as seen from above, then applied to the segment's full 3D length.
        const float t = len2 > 0 ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const float dist = glm::length(q - (a + ab * t));
        if (dist < bestDist) {
            bestDist = dist;
            best = s0 + t * (s1 - s0);
        }
    };
    if (ahead < 0) {
        for (std::size_t i = 0; i < segments; ++i) {
            consider(i);
        }
        return Wrap(best);
    }
    // Only segments that overlap the window [near - behind, near + ahead]; on a loop the window
    // may reach round the start, so a lap either way is tried too. The starts only grow, so the
    // segments overlapping each window follow each other: find their first and last.
    const float lo = near - std::max(behind, 0.0f), hi = near + ahead;
    const float shifts[3] = {0, -total_, total_};
    std::pair<std::size_t, std::size_t> spans[3];
    const int windows = loop_ ? 3 : 1;
    for (int k = 0; k < windows; ++k) {
        const float shift = shifts[k];
        const auto first = std::partition_point(starts_.begin() + 1, starts_.end(),
                                                [&](float s1) { return !(s1 + shift >= lo); });
        const auto end = std::partition_point(starts_.begin(), starts_.end() - 1,
                                              [&](float s0) { return s0 + shift <= hi; });
        spans[k] = {std::size_t(first - (starts_.begin() + 1)), std::size_t(end - starts_.begin())};
    }
    // Sorting and `next` keep a segment from being measured twice where windows overlap. On a 40 m
    // square with near 38, behind 10 and ahead 30, the spans are 2 to 4, 4 to 4 and 0 to 3, ends
    // excluded; in order they visit 0, 1, 2 and then 3.
    std::sort(spans, spans + windows);
    std::size_t next = 0; // segments before this one were looked at
    for (int k = 0; k < windows; ++k) {
        for (std::size_t i = std::max(next, spans[k].first); i < spans[k].second; ++i) {
            consider(i);
        }
        next = std::max(next, spans[k].second);
    }
    return Wrap(best);
}

} // namespace engine
