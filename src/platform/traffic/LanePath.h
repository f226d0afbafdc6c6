#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A lane for traffic: a polyline of waypoints in world space, open or closed into a loop.
// Positions along it are distances from the first waypoint, in metres.
class LanePath : public Component {
public:
    void SetPoints(std::vector<glm::vec3> points, bool loop);
    const std::vector<glm::vec3>& points() const { return points_; }
    bool loop() const { return loop_; }
    float length() const { return total_; }

    // A distance brought into the path: wrapped on a loop, clamped on an open path.
    float Wrap(float distance) const;
    glm::vec3 PointAt(float distance) const;
    glm::vec3 DirectionAt(float distance) const; // unit, along the driving direction
    // The distance of the point of the path nearest to `p` (ignoring height), looking only
    // within `behind` metres before and `ahead` metres after `near` (the whole path if
    // `ahead` is negative).
    float Project(glm::vec3 p, float near = 0, float behind = -1, float ahead = -1) const;
    // How far `to` lies ahead of `from` along the driving direction: on a loop always
    // 0..length, on an open path negative when it lies behind.
    float Ahead(float from, float to) const;

private:
    int SegmentAt(float distance) const;

    std::vector<glm::vec3> points_;
    std::vector<float> starts_; // distance at each waypoint
    float total_ = 0;
    bool loop_ = false;
};

} // namespace engine
