#pragma once

#include "autopilot/LaneDriving.h"
#include "autopilot/Polyline.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace brindor::world {
class RoadNetwork;
}

namespace brindor::autopilot {

// A place and the way a bus faces there, on the ground plane.
struct Pose {
    glm::vec2 at{0};
    glm::vec2 facing{0, -1};
};

// Where a driving direction of a road lies near a point: which edge, which way, how far along.
struct LaneChoice {
    int edge = -1;
    bool forward = true;
    float along = 0;
    float offLane = 0; // metres from the kerbside lane's centre
};

// The way to a goal on the road network: kerbside lane lines through the junctions, from the
// start to the goal and on past it, bent in over the last stretch to run through the goal.
struct PlannedRoute {
    Polyline line;
    float startAlong = 0; // where the start projects onto the line
    float goalAlong = 0;  // where the goal lies on it
    std::vector<int> nodes;
    // The roads' speed hints along the line: from distance x on, y m/s (first from 0).
    std::vector<glm::vec2> speeds;
    // Junctions where the route turns: the bus gives way there before it turns.
    struct GiveWay {
        float at = 0; // where along the line the turn begins
        glm::vec2 node{0};
        float zone = 10; // metres from the node its paving reaches
        glm::vec2 in{0, -1};
        bool left = false; // across the oncoming lanes
    };
    std::vector<GiveWay> giveWays;
    std::string error; // why there is no route; empty when there is one
    bool ok() const { return error.empty(); }
};

struct PlanOptions {
    std::vector<int> closedEdges; // roads not to be driven (blocked, or given up on)
    float beyondGoal = 40;        // metres of lane kept past the goal
    float farFromRoad = 25;       // a goal further than this from a lane is off the roads
    Handling bus;                 // the bus the turns are shaped for
    // Off the roads, what the way to a goal there must keep clear of.
    const std::vector<Obstacle>* fixed = nullptr;
    float offRoadReach = 150; // metres from a lane a goal off the roads may lie
};

// The driving direction of a road nearest to a pose that runs roughly the way it faces
// (within 75 degrees), or none within `reach` metres.
LaneChoice NearestLane(const world::RoadNetwork& roads, Pose pose, float reach,
                       const std::vector<int>& closedEdges = {});

// Plans the shortest drive from `from` to `goal` (arriving facing the goal's way), with no
// U-turns except at dead ends; one-way roads only their way, closed edges not at all. A goal
// far from every lane that runs its way (a bay across a yard) is reached by road to a lane
// nearby, then over the open ground between, clear of `options.fixed`.
PlannedRoute PlanRoute(const world::RoadNetwork& roads, Pose from, Pose goal,
                       const PlanOptions& options = {});

} // namespace brindor::autopilot
