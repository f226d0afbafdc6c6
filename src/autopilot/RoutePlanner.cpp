#include "autopilot/RoutePlanner.h"

#include "autopilot/OffRoad.h"
#include "autopilot/TurnPaths.h"
#include "content/world/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <queue>

namespace brindor::autopilot {

namespace {

bool Closed(const std::vector<int>& closed, int edge) {
    return std::find(closed.begin(), closed.end(), edge) != closed.end();
}

std::string Where(glm::vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// A directed road: an edge driven one way.
struct Directed {
    int edge;
    bool forward;
    bool operator==(const Directed&) const = default;
};

int EndNode(const world::RoadEdge& e, bool forward) {
    return forward ? e.to : e.from;
}
int StartNode(const world::RoadEdge& e, bool forward) {
    return forward ? e.from : e.to;
}

// Metres a turn adds to a drive, so that of two equal ways the straighter one wins.
float TurnCost(glm::vec2 in, glm::vec2 out) {
    return 15.0f * (1.0f - glm::dot(in, out));
}

} // namespace

LaneChoice NearestLane(const world::RoadNetwork& roads, Pose pose, float reach,
                       const std::vector<int>& closedEdges) {
    LaneChoice best;
    float bestScore = 1e30f;
    const glm::vec2 facing = glm::normalize(pose.facing);
    for (std::size_t ei = 0; ei < roads.edges().size(); ++ei) {
        const world::RoadEdge& e = roads.edges()[ei];
        if (Closed(closedEdges, static_cast<int>(ei))) {
            continue;
        }
        // The nearest point of the centreline.
        float bestD = 1e30f, along = 0, lateral = 0;
        for (std::size_t i = 0; i + 1 < e.line.size(); ++i) {
            const glm::vec2 a = e.line[i], ab = e.line[i + 1] - a;
            const float len2 = glm::dot(ab, ab);
            const float t = len2 > 0 ? std::clamp(glm::dot(pose.at - a, ab) / len2, 0.0f, 1.0f) : 0;
            const glm::vec2 q = a + t * ab;
            const float d = glm::length(pose.at - q);
            if (d < bestD) {
                bestD = d;
                along = e.starts[i] + t * std::sqrt(len2);
                lateral = glm::dot(pose.at - q, RightOf(ab / std::sqrt(len2)));
            }
        }
        if (bestD > reach + e.drivingHalf) {
            continue;
        }
        const glm::vec2 dir = e.DirectionAt(along);
        for (int f = 1; f >= 0; --f) {
            if (!f && e.desc.oneway) {
                continue;
            }
            const glm::vec2 way = f ? dir : -dir;
            const float agree = glm::dot(way, facing);
            if (agree < 0.26f) {
                continue;
            }
            const float centre = f ? e.LaneOffset(0) : -e.LaneOffset(0);
            const float off = std::abs(lateral - centre);
            if (off > reach) {
                continue;
            }
            // Nearness counts most; the way it runs settles a close call.
            const float score = off + 4.0f * (1.0f - agree);
            if (score < bestScore) {
                bestScore = score;
                best = LaneChoice{static_cast<int>(ei), f == 1, along, off};
            }
        }
    }
    return best;
}

PlannedRoute PlanRoute(const world::RoadNetwork& roads, Pose from, Pose goal,
                       const PlanOptions& options) {
    PlannedRoute out;
    const auto& edges = roads.edges();
    const LaneChoice start = NearestLane(roads, from, 12, options.closedEdges);
    if (start.edge < 0) {
        out.error = "The bus at " + Where(from.at) + " is on no road it can drive along.";
        return out;
    }
    const LaneChoice end = NearestLane(roads, goal, options.farFromRoad, options.closedEdges);
    if (end.edge < 0) {
        return PlanOffRoad(roads, from, goal, options);
    }
    const world::RoadEdge& se = edges[std::size_t(start.edge)];
    const world::RoadEdge& ge = edges[std::size_t(end.edge)];

    // The chain of directed roads from the start's to the goal's.
    std::vector<Directed> chain;
    const bool aheadOnSameRoad =
        start.edge == end.edge && start.forward == end.forward &&
        (start.forward ? end.along >= start.along - 2 : end.along <= start.along + 2);
    if (aheadOnSameRoad) {
        chain.push_back({start.edge, start.forward});
    } else {
        // Dijkstra over directed roads, so that a U-turn (an edge straight back) can be refused.
        const std::size_t n = edges.size() * 2;
        auto key = [](Directed d) { return std::size_t(d.edge) * 2 + (d.forward ? 1 : 0); };
        std::vector<float> cost(n, 1e30f);
        std::vector<int> previous(n, -1);
        using Item = std::pair<float, std::size_t>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        const Directed first{start.edge, start.forward};
        cost[key(first)] = 0;
        open.push({0, key(first)});
        const std::size_t target = key({end.edge, end.forward});
        while (!open.empty()) {
            const auto [c, k] = open.top();
            open.pop();
            if (c > cost[k]) {
                continue;
            }
            if (k == target && k != key(first)) {
                break;
            }
            const Directed d{int(k / 2), (k % 2) == 1};
            const world::RoadEdge& e = edges[std::size_t(d.edge)];
            const int node = EndNode(e, d.forward);
            const auto& out = roads.nodes()[std::size_t(node)].edges;
            const bool deadEnd = out.size() == 1;
            const glm::vec2 in = -world::EdgeDirectionFrom(e, node);
            for (int oi : out) {
                if ((oi == d.edge && !deadEnd) || Closed(options.closedEdges, oi)) {
                    continue;
                }
                const world::RoadEdge& o = edges[std::size_t(oi)];
                const bool forward = o.from == node;
                if (!forward && o.desc.oneway) {
                    continue;
                }
                if (o.from == o.to) {
                    continue; // a loop on one node: not a road between junctions
                }
                const Directed next{oi, forward};
                const float step =
                    o.length + TurnCost(in, world::EdgeDirectionFrom(o, node)) + (deadEnd ? 60 : 0);
                const std::size_t nk = key(next);
                // The start road itself may come round again only as the goal.
                if (nk == key(first) && nk != target) {
                    continue;
                }
                if (c + step < cost[nk] || (nk == key(first) && previous[nk] < 0)) {
                    cost[nk] = c + step;
                    previous[nk] = int(k);
                    open.push({cost[nk], nk});
                }
            }
        }
        if (previous[target] < 0) {
            out.error = "The target at " + Where(goal.at) +
                        " cannot be reached by road from the bus at " + Where(from.at) + ".";
            return out;
        }
        std::size_t k = target;
        chain.push_back({int(k / 2), (k % 2) == 1});
        for (int guard = 0; guard < int(n) + 1; ++guard) {
            k = std::size_t(previous[k]);
            chain.push_back({int(k / 2), (k % 2) == 1});
            if (k == key(first)) {
                break;
            }
        }
        std::reverse(chain.begin(), chain.end());
    }

    // The lane line through the chain's nodes, trimmed at the ends to the start and the goal.
    out.nodes.push_back(StartNode(se, start.forward));
    for (const Directed& d : chain) {
        out.nodes.push_back(EndNode(edges[std::size_t(d.edge)], d.forward));
    }
    std::vector<glm::vec2> points;
    std::vector<TurnSpot> turns;
    if (chain.size() == 1) {
        points = roads.LaneLine(start.edge, start.forward, 0, false);
    } else {
        points = BusRouteLine(roads, out.nodes, options.bus, &turns);
        // RouteLine trims the roads at their junctions; the first and last roads run on to
        // their far ends here, so that a bus or goal inside a trim still projects onto them.
        const auto head = roads.LaneLine(start.edge, start.forward, 0, false);
        const auto tail = roads.LaneLine(end.edge, end.forward, 0, false);
        if (!head.empty() && !points.empty()) {
            points.insert(points.begin(), head.front());
        }
        if (!tail.empty()) {
            points.push_back(tail.back());
        }
    }
    if (points.size() < 2) {
        out.error = "The road to the target at " + Where(goal.at) + " has no lane to follow.";
        return out;
    }
    // Where each road of the chain begins on the line, with its speed hint.
    std::vector<glm::vec2> speeds;
    {
        const Polyline raw(points);
        float s = 0;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const world::RoadEdge& e = edges[std::size_t(chain[i].edge)];
            if (i > 0) {
                const glm::vec2 node =
                    roads.nodes()[std::size_t(StartNode(e, chain[i].forward))].at;
                s = raw.Project(node, s, s + edges[std::size_t(chain[i - 1].edge)].length + 80).s;
            }
            speeds.push_back({s, e.desc.speed / 3.6f});
        }
    }
    // Past the goal the way runs on straight for a while.
    const glm::vec2 lastDir = glm::normalize(points.back() - points[points.size() - 2]);
    points.push_back(points.back() + lastDir * options.beyondGoal);
    Polyline line(points);
    const float headLength = se.length + 40;
    const auto startOn = line.Project(from.at, 0, headLength);
    const float tailFrom = line.length() - options.beyondGoal - ge.length - 40;
    const auto goalOn = line.Project(goal.at, std::max(startOn.s, tailFrom), line.length());

    // Bend the last stretch in so that it runs through the goal itself (a stop at the kerb,
    // a bay beside the road), and cut what lies behind the start and far beyond the goal.
    const glm::vec2 shift = goal.at - line.PointAt(goalOn.s);
    constexpr float kBendIn = 30, kSettle = 6;
    std::vector<glm::vec2> bent;
    const float from0 = std::max(0.0f, startOn.s - 10);
    const float to = std::min(line.length(), goalOn.s + options.beyondGoal);
    for (float s = from0;; s += 1.0f) {
        const float at = std::min(s, to);
        float w = std::clamp((at - (goalOn.s - kBendIn)) / (kBendIn - kSettle), 0.0f, 1.0f);
        w = w * w * (3 - 2 * w);
        bent.push_back(line.PointAt(at) + shift * w);
        if (at >= to) {
            break;
        }
    }
    out.line = Polyline(std::move(bent));
    for (glm::vec2 step : speeds) {
        out.speeds.push_back({std::max(0.0f, step.x - from0), step.y});
    }
    out.startAlong = startOn.s - from0;
    out.goalAlong = goalOn.s - from0;
    float last = 0;
    for (const TurnSpot& t : turns) {
        last = out.line.Project(t.begins, last, last + 2000).s;
        if (last > out.startAlong - 20 && last < out.goalAlong + options.beyondGoal) {
            out.giveWays.push_back({last, t.node, t.zone, t.in, t.left});
        }
    }
    return out;
}

} // namespace brindor::autopilot
