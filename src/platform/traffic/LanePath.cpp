#include "platform/traffic/LanePath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}

} // namespace

void LanePath::SetPoints(std::vector<glm::vec3> points, bool loop) {
    points_ = std::move(points);
    loop_ = loop && points_.size() > 2;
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
        return d < 0 ? d + total_ : d;
    }
    return std::clamp(distance, 0.0f, total_);
}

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
    const bool whole = ahead < 0;
    const glm::vec2 q = Flat(p);
    float best = 0, bestDist = 1e30f;
    for (std::size_t i = 0; i + 1 < starts_.size(); ++i) {
        const float s0 = starts_[i], s1 = starts_[i + 1];
        if (!whole) {
            // Keep segments that overlap the window [near - behind, near + ahead].
            const float lo = near - std::max(behind, 0.0f), hi = near + ahead;
            // On a loop the window may reach round the start: try it a lap either way too.
            const float shifts[3] = {0, -total_, total_};
            bool overlaps = false;
            for (int k = 0; k < (loop_ ? 3 : 1); ++k) {
                overlaps |= s1 + shifts[k] >= lo && s0 + shifts[k] <= hi;
            }
            if (!overlaps) {
                continue;
            }
        }
        const glm::vec2 a = Flat(points_[i]), b = Flat(points_[(i + 1) % points_.size()]);
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0 ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const float dist = glm::length(q - (a + ab * t));
        if (dist < bestDist) {
            bestDist = dist;
            best = s0 + t * (s1 - s0);
        }
    }
    return Wrap(best);
}

} // namespace engine
