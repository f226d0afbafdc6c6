#pragma once

// What each course kind's loader reads from the file and its builder makes: one description
// per kind, plain data, so that reading and checking a course needs nothing of the scene.

#include "content/CargoBuilder.h"
#include "content/CourseData.h"
#include "content/StopBuilder.h"

#include <glm/glm.hpp>
#include <vector>

namespace brindor::content {

// "stand": a bus stand painted on the road.
struct StandDesc {
    CoursePlace place;
    glm::vec2 size{6, 16};
};

// "bay": a marked parking bay; the place's heading is the way the parked bus faces.
struct BayDesc {
    CoursePlace place;
    glm::vec2 size{4.6f, 16};
    bool reverse = false;
    int markers = 2;
};

// "rings": checkpoint rings in driving order.
struct RingsDesc {
    std::vector<CoursePlace> rings;
};

// "waypoint": a volume the guidance leads through.
struct WaypointDesc {
    CoursePlace place;
    glm::vec2 size{10, 8};
    bool shown = false;
};

// "stop": a single passenger stop and the tour places between its two ends.
struct StopDesc {
    StopPlacement at;
    std::vector<CoursePlace> via;
};

// "cargo": the loading and drop-off bays of a cargo run.
using CargoDesc = CargoPlacement;

} // namespace brindor::content
