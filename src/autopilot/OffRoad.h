#pragma once

#include "autopilot/RoutePlanner.h"

namespace brindor::autopilot {

// The way to a goal off the roads (a bay across a yard or an apron): by road to the point of
// a lane nearby where the bus turns off, then over the open ground on a smooth curve the bus
// can steer, into a straight run through the goal. Of the lanes within `offRoadReach`, the
// one whose way off is shortest and clear of `options.fixed`; when none is clear, the error
// says where the ground is blocked.
PlannedRoute PlanOffRoad(const world::RoadNetwork& roads, Pose from, Pose goal,
                         const PlanOptions& options);

} // namespace brindor::autopilot
