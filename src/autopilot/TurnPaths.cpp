#include "autopilot/TurnPaths.h"

#include "content/world/RoadNetwork.h"

#include <algorithm>
#include <cmath>

namespace brindor::autopilot {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Metres kept between the body and the edge of the carriageway.
constexpr float kKerbMargin = 0.4f;
// Metres over which a way out held towards the middle eases back into its lane.
constexpr float kEaseBack = 15;
// Metres a left turn's way out is held at most beyond its own side's lanes towards the
// oncoming ones: no nearer to the cars that wait there at the junction.
constexpr float kMostHeldIn = 1.2f;
// Turns sharper than this (a dead end's U-turn) keep a simple curve.
constexpr float kSharpest = 2.6f; // radians

struct Piece {
    std::vector<glm::vec2> line;
    const world::RoadEdge* edge = nullptr;
};

glm::vec2 EndDirection(const std::vector<glm::vec2>& l) {
    return glm::normalize(l.back() - l[l.size() - 2]);
}
glm::vec2 StartDirection(const std::vector<glm::vec2>& l) {
    return glm::normalize(l[1] - l.front());
}

// The piece moved sideways (metres to its right): `start` at its start, held for `startHold`
// metres, and `end` at its end, held for `endHold`; each eased out over kEaseBack.
std::vector<glm::vec2> Shifted(const std::vector<glm::vec2>& line, float start, float startHold,
                               float end, float endHold) {
    if (std::abs(start) < 0.05f && std::abs(end) < 0.05f) {
        return line;
    }
    const Polyline p(line);
    const float len = p.length();
    auto weight = [](float d, float hold) {
        float w = std::clamp(1 - (d - hold) / kEaseBack, 0.0f, 1.0f);
        return w * w * (3 - 2 * w);
    };
    std::vector<glm::vec2> out;
    for (float s = 0;; s += 1.0f) {
        const float at = std::min(s, len);
        const float side = start * weight(at, startHold) + end * weight(len - at, endHold);
        out.push_back(p.PointAt(at) + RightOf(p.DirectionAt(at)) * side);
        if (at >= len) {
            break;
        }
    }
    return out;
}

// Where two lines cross: `p0 + d0 * t`; t < 0 when they do not meet ahead.
float Meet(glm::vec2 p0, glm::vec2 d0, glm::vec2 p2, glm::vec2 d2) {
    const float denom = Cross(d0, d2);
    return std::abs(denom) > 0.05f ? Cross(p2 - p0, d2) / denom : -1;
}

// How one junction's turn is driven.
struct TurnPlan {
    float radius = 0;     // of the arc, 0: a plain curve
    float outwardIn = 0;  // metres the way in is moved away from the inside of the turn
    float outwardOut = 0; // and the way out, where the way in's alone does not clear it
    float inward = 0;     // metres the way out is held towards the inside (a left turn's swing)
    float holdIn = 0;     // metres before the way in's end the move is held
    float holdOut = 0;    // metres after the way out's start the moves are held
    float side = 1;       // +1 a right turn, -1 a left one
};

TurnPlan PlanTurn(const Piece& in, const Piece& out, const Handling& bus, float tightest) {
    TurnPlan plan;
    const glm::vec2 d0 = EndDirection(in.line), d2 = StartDirection(out.line);
    const glm::vec2 p0 = in.line.back(), p2 = out.line.front();
    const float turn = std::acos(std::clamp(glm::dot(d0, d2), -1.0f, 1.0f));
    const float t = Meet(p0, d0, p2, d2);
    const glm::vec2 corner = p0 + d0 * t;
    const float after = glm::dot(p2 - corner, d2);
    if (turn < 0.3f || turn > kSharpest || t <= 0 || after <= 0) {
        return plan;
    }
    plan.side = glm::dot(d2, RightOf(d0)) > 0 ? 1.0f : -1.0f;
    const float half = std::tan(0.5f * turn);
    const float fit = std::min(t, after) / half; // the widest arc inside the junction
    // The inner edges of the two carriageways, and where they meet: the corner the bus's
    // inner side must stay outside of.
    auto innerEdge = [&](const world::RoadEdge& e) {
        const float lane = std::abs(e.LaneOffset(0)), edge = e.drivingHalf + 0.25f;
        return plan.side > 0 ? edge - lane : (e.twoWay() ? edge + lane : edge - lane);
    };
    auto outerRoom = [&](const world::RoadEdge& e) {
        const float lane = std::abs(e.LaneOffset(0)), edge = e.drivingHalf + 0.25f;
        return plan.side > 0 ? (e.twoWay() ? edge + lane : edge - lane) : edge - lane;
    };
    const glm::vec2 inside0 = RightOf(d0) * plan.side, inside2 = RightOf(d2) * plan.side;
    const glm::vec2 k0 = p0 + inside0 * innerEdge(*in.edge);
    const glm::vec2 k2 = p2 + inside2 * innerEdge(*out.edge);
    // The edge of the paving on the turn's inside: the kerb in, the junction's corner cut
    // straight across from where one road's kerb ends to where the other's begins, the kerb
    // out. The bus's inner side sweeps no nearer the arc's centre than its radius less the
    // body's half width; every point of that edge beside the arc must lie nearer still.
    std::vector<glm::vec2> edge;
    for (float s = 30; s > 0; s -= 0.5f) {
        edge.push_back(k0 - d0 * s);
    }
    for (float u = 0; u <= 1.0f; u += 0.05f) {
        edge.push_back(k0 + (k2 - k0) * u);
    }
    for (float s = 0; s <= 30; s += 0.5f) {
        edge.push_back(k2 + d2 * s);
    }
    // How far the bus's inner side would reach over that edge (metres; none at or below 0).
    auto overreach = [&](glm::vec2 centre, float r, glm::vec2 t0, glm::vec2 t2) {
        const glm::vec2 a = t0 - centre, b = t2 - centre;
        const float reach = r - bus.halfWidth - kKerbMargin;
        float worst = -1e30f;
        for (glm::vec2 q : edge) {
            const glm::vec2 v = q - centre;
            if (plan.side * Cross(a, v) >= 0 && plan.side * Cross(v, b) >= 0) {
                worst = std::max(worst, glm::length(v) - reach);
            }
        }
        return worst;
    };
    // Swinging out uses the road on the turn's outer side: the oncoming lanes on a right
    // turn, the strip up to the kerb on a left one.
    const float most = std::clamp(std::min(outerRoom(*in.edge), outerRoom(*out.edge)) -
                                      bus.halfWidth - kKerbMargin,
                                  0.0f, in.edge->laneWidth);
    const float noseAhead = bus.halfLength + bus.rearAxleBehind; // of the rear axle
    // The front outer corner's reach beyond the line as the bus straightens out of an arc.
    auto swingOf = [&](float r) {
        const float outer = r + bus.halfWidth;
        return std::sqrt(outer * outer + noseAhead * noseAhead) - r;
    };
    // The widest arc first, down to the bus's tightest; for each, the least swing out of the
    // way in. The way out is entered in its own lane, clear of the cars that wait at the
    // junction in the other, unless no swing of the way in alone clears the corner: then it
    // is entered wide too, as far as the nose's swing leaves room. Where nothing clears the
    // corner, the turn that comes nearest.
    float best = 1e30f;
    bool clear = false;
    for (int wide = 0; wide < 2 && !clear; ++wide) {
        for (float r : {std::max(1.15f * tightest, fit), 1.07f * tightest, tightest}) {
            const float outMost =
                wide == 0 || plan.side < 0
                    ? 0.0f
                    : std::clamp(outerRoom(*out.edge) - kKerbMargin - swingOf(r), 0.0f, most);
            for (float step = 0; !clear && step <= 20; ++step) {
                const float w = most * step / 20;
                const float wOut = std::min(w, outMost);
                const glm::vec2 a0 = p0 - inside0 * w, a2 = p2 - inside2 * wOut;
                const glm::vec2 c = a0 + d0 * Meet(a0, d0, a2, d2);
                const glm::vec2 t0 = c - d0 * (r * half), t2 = c + d2 * (r * half);
                const float over = overreach(t0 + inside0 * r, r, t0, t2);
                if (over < best) {
                    best = over;
                    plan.radius = r;
                    plan.outwardIn = w;
                    plan.outwardOut = wOut;
                    clear = over <= 0;
                }
            }
            if (clear || r <= fit) {
                break;
            }
        }
    }
    const float tangent = plan.radius * half;
    if (plan.side < 0) {
        const float room = outerRoom(*out.edge) - kKerbMargin;
        const float own = float(out.edge->lanesEachWay() - 1) * out.edge->laneWidth;
        plan.inward = std::clamp(swingOf(plan.radius) - room, 0.0f, own + kMostHeldIn);
    }
    plan.holdIn = std::max(0.0f, tangent - t) + 2 * bus.halfLength;
    plan.holdOut = std::max(0.0f, tangent - after) + noseAhead;
    return plan;
}

} // namespace

float TightestTurn(const Handling& bus) {
    return bus.wheelbase / std::tan(glm::radians(0.85f * bus.maxSteerAngle));
}

std::vector<glm::vec2> BusRouteLine(const world::RoadNetwork& roads, const std::vector<int>& nodes,
                                    const Handling& bus, std::vector<TurnSpot>* spots) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const int e = roads.EdgeBetween(nodes[i], nodes[i + 1]);
        if (e < 0) {
            return {};
        }
        const world::RoadEdge& edge = roads.edges()[std::size_t(e)];
        Piece piece{roads.LaneLine(e, edge.from == nodes[i], 0, true), &edge};
        if (piece.line.size() < 2) {
            return {};
        }
        pieces.push_back(std::move(piece));
    }
    const float tightest = TightestTurn(bus);
    std::vector<TurnPlan> turns(pieces.size()); // turns[i]: from piece i - 1 into piece i
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        turns[i] = PlanTurn(pieces[i - 1], pieces[i], bus, tightest);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Moves to the right of the way of travel.
        const TurnPlan& before = turns[i];
        const TurnPlan none;
        const TurnPlan& next = i + 1 < pieces.size() ? turns[i + 1] : none;
        const float start =
            -before.side * before.outwardOut - (before.side < 0 ? before.inward : 0);
        pieces[i].line = Shifted(pieces[i].line, start, before.holdOut, -next.side * next.outwardIn,
                                 next.holdIn);
    }
    std::vector<glm::vec2> line = pieces.front().line;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        std::vector<glm::vec2> next = pieces[i].line;
        const glm::vec2 d0 = EndDirection(line), d2 = StartDirection(next);
        const glm::vec2 p0 = line.back(), p2 = next.front();
        const float turn = std::acos(std::clamp(glm::dot(d0, d2), -1.0f, 1.0f));
        const float denom = Cross(d0, d2);
        const float t = std::abs(denom) > 0.05f ? Cross(p2 - p0, d2) / denom : -1;
        const glm::vec2 corner = p0 + d0 * t;
        const float after = glm::dot(p2 - corner, d2);
        if (turn < 0.3f || turn > kSharpest || t <= 0 || after <= 0) {
            // Nearly straight on, or a U-turn: a smooth curve through the two ends.
            const glm::vec2 c =
                t > 0 && t < 3 * glm::length(p2 - p0) + 5 ? corner : 0.5f * (p0 + p2);
            for (int k = 1; k < 6; ++k) {
                const float u = float(k) / 6.0f;
                line.push_back((1 - u) * (1 - u) * p0 + 2 * (1 - u) * u * c + u * u * p2);
            }
            line.insert(line.end(), next.begin(), next.end());
            continue;
        }
        // An arc touching both lines: as wide as the junction allows, never tighter than the
        // bus can drive (then it begins further back and ends further on).
        const float half = std::tan(0.5f * turn);
        const float radius = turns[i].radius > 0 ? turns[i].radius : std::min(t, after) / half;
        const float tangent = radius * half;
        const glm::vec2 t0 = corner - d0 * tangent, t2 = corner + d2 * tangent;
        while (line.size() > 1 && glm::dot(line.back() - t0, d0) > -0.3f) {
            line.pop_back();
        }
        std::size_t skip = 0;
        while (skip + 1 < next.size() && glm::dot(next[skip] - t2, d2) < 0.3f) {
            ++skip;
        }
        const float side = glm::dot(d2, RightOf(d0)) > 0 ? 1.0f : -1.0f;
        if (spots) {
            const world::RoadNode& node = roads.nodes()[std::size_t(nodes[i])];
            float zone = 0;
            for (int ei : node.edges) {
                const world::RoadEdge& e = roads.edges()[std::size_t(ei)];
                const float trim = e.from == nodes[i] ? e.trimFrom : e.trimTo;
                zone = std::max(zone, std::hypot(trim, e.halfWidth));
            }
            spots->push_back({node.at, zone, d0, t0, side < 0});
        }
        const glm::vec2 centre = t0 + RightOf(d0) * (side * radius);
        const glm::vec2 from = t0 - centre;
        const int steps = std::max(4, int(radius * turn / 1.0f));
        for (int k = 0; k <= steps; ++k) {
            const float a = side * turn * float(k) / float(steps);
            const float c = std::cos(a), s = std::sin(a);
            line.push_back(centre + glm::vec2(from.x * c - from.y * s, from.x * s + from.y * c));
        }
        line.insert(line.end(), next.begin() + long(skip), next.end());
    }
    // Drop points that fall on top of each other.
    std::vector<glm::vec2> clean;
    for (const glm::vec2& p : line) {
        if (clean.empty() || glm::length(p - clean.back()) > 0.3f) {
            clean.push_back(p);
        }
    }
    return clean;
}

} // namespace brindor::autopilot
