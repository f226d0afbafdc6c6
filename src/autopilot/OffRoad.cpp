#include "autopilot/OffRoad.h"

#include "autopilot/TurnPaths.h"
#include "content/world/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brindor::autopilot {

namespace {

std::string Where(glm::vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// Metres of straight run into the goal, and kept on past it.
constexpr float kRunIn = 16;
constexpr float kRunOn = 22;
// Speed off the roads, m/s.
constexpr float kGroundSpeed = 3.5f;

// How far a point is outside an obstacle's footprint (negative inside).
float Outside(const Obstacle& o, glm::vec2 p) {
    const glm::vec2 d = p - o.at;
    const float along = std::abs(glm::dot(d, o.facing)) - o.halfSize.y;
    const float across = std::abs(glm::dot(d, RightOf(o.facing))) - o.halfSize.x;
    if (along <= 0 || across <= 0) {
        return std::max(along, across);
    }
    return std::sqrt(along * along + across * across);
}

// A curve from `a` leaving along `da` to `b` arriving along `db` (cubic Hermite).
std::vector<glm::vec2> Curve(glm::vec2 a, glm::vec2 da, glm::vec2 b, glm::vec2 db, float scale) {
    std::vector<glm::vec2> out;
    const int steps = std::max(8, int(glm::length(b - a)));
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps), t2 = t * t, t3 = t2 * t;
        out.push_back((2 * t3 - 3 * t2 + 1) * a + (t3 - 2 * t2 + t) * scale * da +
                      (-2 * t3 + 3 * t2) * b + (t3 - t2) * scale * db);
    }
    return out;
}

// The tightest radius along a path, metres.
float TightestOf(const std::vector<glm::vec2>& p) {
    float tightest = 1e30f;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const glm::vec2 u = p[i] - p[i - 1], v = p[i + 1] - p[i];
        const float lu = glm::length(u), lv = glm::length(v);
        if (lu < 1e-3f || lv < 1e-3f) {
            continue;
        }
        const float turn = std::acos(std::clamp(glm::dot(u, v) / (lu * lv), -1.0f, 1.0f));
        if (turn > 1e-4f) {
            tightest = std::min(tightest, 0.5f * (lu + lv) / turn);
        }
    }
    return tightest;
}

} // namespace

PlannedRoute PlanOffRoad(const world::RoadNetwork& roads, Pose from, Pose goal,
                         const PlanOptions& options) {
    PlannedRoute out;
    const glm::vec2 facing = glm::normalize(goal.facing);
    const glm::vec2 runIn = goal.at - facing * kRunIn;
    const Handling& bus = options.bus;
    const float clearance = bus.halfWidth + 0.6f;
    // The first point of a path closer to a fixed obstacle than the bus's half width and a
    // margin; none: the path is clear.
    auto blockedAt = [&](const std::vector<glm::vec2>& path) -> const glm::vec2* {
        if (!options.fixed) {
            return nullptr;
        }
        for (const glm::vec2& p : path) {
            for (const Obstacle& o : *options.fixed) {
                if (Outside(o, p) < clearance) {
                    return &p;
                }
            }
        }
        return nullptr;
    };
    // The straight run in and on past the goal comes first: without it there is no way in.
    std::vector<glm::vec2> straight;
    for (float s = -kRunIn; s <= kRunOn; s += 1.0f) {
        straight.push_back(goal.at + facing * s);
    }
    if (const glm::vec2* p = blockedAt(straight)) {
        out.error = "The target at " + Where(goal.at) +
                    " is off the roads, and the ground just before or past it is blocked at " +
                    Where(*p) + ".";
        return out;
    }
    // Lanes the bus can turn off towards the run in: running its way, or across it either way.
    const float tightest = 1.2f * TightestTurn(bus);
    struct Candidate {
        PlannedRoute road;
        std::vector<glm::vec2> ground;
        float cost = 1e30f;
    };
    Candidate best;
    std::string blocked;
    for (glm::vec2 way : {facing, RightOf(facing), -RightOf(facing)}) {
        const LaneChoice lane =
            NearestLane(roads, {runIn, way}, options.offRoadReach, options.closedEdges);
        if (lane.edge < 0) {
            continue;
        }
        const world::RoadEdge& e = roads.edges()[std::size_t(lane.edge)];
        const glm::vec2 dir = lane.forward ? e.DirectionAt(lane.along) : -e.DirectionAt(lane.along);
        const float side = lane.forward ? e.LaneOffset(0) : -e.LaneOffset(0);
        const glm::vec2 onLane = e.Offset(lane.along, side);
        // Turning off a little before the nearest point, so that the curve has room.
        for (float back : {20.0f, 30.0f, 45.0f, 10.0f}) {
            const glm::vec2 leave = onLane - dir * back;
            const float gap = glm::length(runIn - leave);
            std::vector<glm::vec2> ground;
            for (float scale : {0.8f, 1.1f, 1.4f}) {
                auto c = Curve(leave, dir, runIn, facing, scale * gap);
                if (TightestOf(c) >= tightest) {
                    ground = std::move(c);
                    break;
                }
            }
            if (ground.empty()) {
                continue;
            }
            // Off the paving only past the kerb: the first stretch is still on the road.
            std::vector<glm::vec2> offPaving;
            for (const glm::vec2& p : ground) {
                if (roads.DistanceToRoad(p) > 0) {
                    offPaving.push_back(p);
                }
            }
            if (const glm::vec2* p = blockedAt(offPaving)) {
                blocked = Where(*p);
                continue;
            }
            PlannedRoute road = PlanRoute(roads, from, {leave, dir}, options);
            if (!road.ok()) {
                continue;
            }
            const float cost = road.goalAlong - road.startAlong + 2 * gap;
            if (cost < best.cost) {
                best = {std::move(road), std::move(ground), cost};
            }
            break;
        }
    }
    if (best.cost >= 1e29f) {
        out.error = blocked.empty()
                        ? "The target at " + Where(goal.at) +
                              " is on no road the bus can drive to, nor near enough to one to "
                              "drive to over open ground."
                        : "The target at " + Where(goal.at) +
                              " is off the roads, and the ground on every way to it is blocked "
                              "(at " +
                              blocked + ").";
        return out;
    }
    // The road part up to the turn off, then the ground, the run in and on past the goal.
    out = std::move(best.road);
    std::vector<glm::vec2> points;
    for (float s = 0; s < out.goalAlong; s += 1.0f) {
        points.push_back(out.line.PointAt(s));
    }
    points.insert(points.end(), best.ground.begin(), best.ground.end());
    points.insert(points.end(), straight.begin() + 1, straight.end());
    const float leaveAlong = out.goalAlong;
    out.line = Polyline(std::move(points));
    out.goalAlong = out.line.Project(goal.at, leaveAlong, out.line.length()).s;
    while (!out.speeds.empty() && out.speeds.back().x >= leaveAlong) {
        out.speeds.pop_back();
    }
    out.speeds.push_back({leaveAlong, kGroundSpeed});
    return out;
}

} // namespace brindor::autopilot
