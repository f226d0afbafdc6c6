#pragma once

#include "autopilot/LaneDriving.h"

#include <glm/glm.hpp>
#include <vector>

namespace brindor::world {
class RoadNetwork;
}

namespace brindor::autopilot {

// The kerbside lane line of a route through `nodes`, with each junction's turn shaped for the
// bus that drives it (the line is the path of its rear axle): a circular arc no tighter than
// the bus can steer, begun early on the road in when the junction is too small for it; and
// on a left turn, where the nose swings out towards the far kerb as the bus straightens, the
// way out held that much towards the road's middle for the length of the bus, then eased
// back into the lane. Empty when two nodes in a row share no road.
// Where a route turns at a junction, for giving way there.
struct TurnSpot {
    glm::vec2 node{0};   // the junction's centre
    float zone = 10;     // metres from it that its paving reaches
    glm::vec2 in{0, -1}; // the way the bus drives in
    glm::vec2 begins{0}; // where the turn leaves the lane in
    bool left = false;   // across the oncoming lanes
};

std::vector<glm::vec2> BusRouteLine(const world::RoadNetwork& roads, const std::vector<int>& nodes,
                                    const Handling& bus, std::vector<TurnSpot>* turns = nullptr);

// The tightest radius the bus's rear axle can drive, with some steering kept in hand.
float TightestTurn(const Handling& bus);

} // namespace brindor::autopilot
