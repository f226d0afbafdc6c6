#pragma once

// What each course kind's loader reads from the file and its builder makes: one description
// per kind, plain data, so that reading and checking a course needs nothing of the scene.

#include "content/CargoBuilder.h"
#include "content/CourseData.h"
#include "content/StopBuilder.h"
#include "platform/render/Sky.h"

#include <glm/glm.hpp>
#include <optional>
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

// A bus standing on a lane (ground points, x and z) `along` metres from its start, driving
// off along it at `speed` m/s when let go.
struct OtherBusDesc {
    std::vector<glm::vec2> line;
    float along = 0;
    int model = 3;
    float speed = 7;
};

// "barrier": the timed barrier; the place is where the bus waits, facing the boom.
struct BarrierDesc {
    CoursePlace place;
    float width = 7;
    std::optional<OtherBusDesc> otherBus;
};

// "traffic": extra cars spread along the lane of a drive through the roads.
struct TrafficDesc {
    std::vector<glm::vec2> line;
    bool loop = true;
    int cars = 4;
    float speed = 9;
    float damage = 1;
    float health = 100;
};

// "viewGates": the gate that opens the view and the one that closes it.
struct ViewGatesDesc {
    CoursePlace one, two;
    float width = 16;
};

// "sky": the sky cycle's gates and skies (entry 0 the world's own, then the five in turn).
struct SkyDesc {
    std::vector<CoursePlace> gates;
    std::vector<engine::SkyMaterial> skies;
    float width = 16;
};

} // namespace brindor::content
