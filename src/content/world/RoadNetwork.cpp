/*
 * Builds a graph of roads from node and edge descriptions and answers questions about its
 * geometry. The constructor makes each road's centre line, running distances and widths, then
 * works out how far each end is cut back at its junction; the lane, route and outline queries rely
 * on those cuts. Nodes and edges refer to each other by index, and lookups give -1 when nothing
 * matches. Lanes are not stored: they are sideways offsets from the centre line, positive to the
 * right, and the same offset rule serves both for drawing a lane and for finding which one a point
 * is in.
 */
#include "content/world/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <glm/gtc/constants.hpp>

namespace brindor::world {

namespace {

// The map's y grows southwards, so right of east (1, 0) is south (0, 1). The lane offsets and the
// signs in LaneOn depend on this.
glm::vec2 Right(glm::vec2 d) {
    return {-d.y, d.x};
}

// Positive when b points to the right of a, with y growing southwards; zero when they are
// parallel.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Points of an arc about `centre` from a to b, turning the short way round.
std::vector<glm::vec2> Arc(glm::vec2 a, glm::vec2 b, glm::vec2 centre) {
    // The radius comes from a alone; b gives only the end angle.
    const float r = glm::length(a - centre);
    const float a0 = std::atan2(a.y - centre.y, a.x - centre.x);
    float sweep = std::atan2(b.y - centre.y, b.x - centre.x) - a0;
    // The difference of two atan2 angles can be nearly a full turn. From 170 to -170 degrees it is
    // -340, which becomes the short way, +20.
    while (sweep > glm::pi<float>()) {
        sweep -= glm::two_pi<float>();
    }
    while (sweep < -glm::pi<float>()) {
        sweep += glm::two_pi<float>();
    }
    // About one step per 8 of arc length. A quarter turn of radius 40 is 62.8 long, so it gets 8
    // steps and 9 points.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) * r / 8.0f)));
    std::vector<glm::vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const float t = a0 + sweep * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(centre + r * glm::vec2(std::cos(t), std::sin(t)));
    }
    // Puts back the exact ends, so roads meet at the node without rounding gaps, even if b is not
    // quite at the same radius.
    out.front() = a;
    out.back() = b;
    return out;
}

// A polyline moved sideways (to the right of its direction) by `offset`, mitred at corners.
std::vector<glm::vec2> OffsetLine(const std::vector<glm::vec2>& line, float offset) {
    // Needs at least two points, and neighbours that differ, because each step is normalized.
    std::vector<glm::vec2> out;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 din =
            i > 0 ? glm::normalize(line[i] - line[i - 1]) : glm::normalize(line[1] - line[0]);
        const glm::vec2 dout = i + 1 < n ? glm::normalize(line[i + 1] - line[i]) : din;
        // The sum of both sides' normals halves the corner. When the line doubles back on itself
        // the sum vanishes, and the incoming normal is used instead.
        glm::vec2 nrm = Right(din) + Right(dout);
        const float len = glm::length(nrm);
        nrm = len > 1e-4f ? nrm / len : Right(din);
        // Dividing by this cosine keeps the moved line at the full offset from both segments. At a
        // right angle it is 0.707, so an offset of 2 moves the corner 2.83. The floor of 0.3 stops
        // sharp corners from shooting out more than about 3.3 times the offset.
        const float c = std::max(0.3f, glm::dot(nrm, Right(din)));
        out.push_back(line[i] + nrm * (offset / c));
    }
    return out;
}

// The part of a polyline between distances a and b from its start.
std::vector<glm::vec2> Cut(const std::vector<glm::vec2>& line, float a, float b) {
    std::vector<glm::vec2> out;
    float s = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float len = glm::length(line[i + 1] - line[i]);
        const float s0 = s, s1 = s + len;
        s = s1;
        if (s1 < a || s0 > b || len <= 0) {
            continue;
        }
        const glm::vec2 d = (line[i + 1] - line[i]) / len;
        // The first segment kept gives the start point, and each one kept adds its end. On a line
        // with points at 0, 10 and 20, cutting from 5 to 15 gives 5, 10 and 15. A range that
        // misses the line gives nothing.
        if (out.empty()) {
            out.push_back(line[i] + d * std::max(0.0f, a - s0));
        }
        out.push_back(line[i] + d * std::min(len, b - s0));
    }
    if (out.size() == 1) {
        out.push_back(out.front());
    }
    return out;
}

float Length(const std::vector<glm::vec2>& line) {
    float s = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        s += glm::length(line[i + 1] - line[i]);
    }
    return s;
}

} // namespace

// Points away from the node into the road, whichever end the node is. Any node other than `from`
// is taken to be `to`.
glm::vec2 EdgeDirectionFrom(const RoadEdge& e, int node) {
    if (node == e.from) {
        return glm::normalize(e.line[1] - e.line[0]);
    }
    const std::size_t n = e.line.size();
    return glm::normalize(e.line[n - 2] - e.line[n - 1]);
}

// Measured to the right of the travel direction, with lane 0 the rightmost. With two lanes each
// way, width 3.5 and a median of 2, lane 0 is at 6.25 and lane 1 at 2.75. On a one-way road the
// lanes straddle the centre line: 1.75 and -1.75. A shared road has its one lane in the middle.
float RoadEdge::LaneOffset(int lane) const {
    const float w = laneWidth;
    if (desc.shared) {
        return 0;
    }
    if (desc.oneway) {
        return 0.5f * static_cast<float>(desc.lanes) * w - (static_cast<float>(lane) + 0.5f) * w;
    }
    return 0.5f * desc.median + (static_cast<float>(desc.lanes - lane) - 0.5f) * w;
}

glm::vec2 RoadEdge::PointAt(float distance) const {
    distance = std::clamp(distance, 0.0f, length);
    // Finds the first start beyond the distance; the segment wanted is the one before it.
    const auto it = std::upper_bound(starts.begin(), starts.end(), distance);
    std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - starts.begin() - 1));
    // At the very end of the road the search runs past the last start, and the index would be that
    // of the last point. This keeps it on the last segment, with t = 1.
    i = std::min(i, line.size() - 2);
    const float seg = starts[i + 1] - starts[i];
    const float t = seg > 0 ? (distance - starts[i]) / seg : 0;
    return glm::mix(line[i], line[i + 1], t);
}

std::vector<glm::vec2> RoadEdge::Stretch(float a, float b, float shortest) const {
    std::vector<glm::vec2> out;
    if (b - a < shortest) {
        return out;
    }
    out.push_back(PointAt(a));
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        // Strictly between, so a corner lying exactly at a or b is not added twice.
        if (starts[i] > a && starts[i] < b) {
            out.push_back(line[i]);
        }
    }
    out.push_back(PointAt(b));
    return out;
}

// Gives the direction of the segment itself, so it jumps at corners; exactly on a corner it is
// that of the segment ahead.
glm::vec2 RoadEdge::DirectionAt(float distance) const {
    distance = std::clamp(distance, 0.0f, length);
    const auto it = std::upper_bound(starts.begin(), starts.end(), distance);
    std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - starts.begin() - 1));
    i = std::min(i, line.size() - 2);
    return glm::normalize(line[i + 1] - line[i]);
}

// The side is counted from the road's own from-to direction, not from the way a vehicle travels.
glm::vec2 RoadEdge::Offset(float distance, float lateral) const {
    return PointAt(distance) + Right(DirectionAt(distance)) * lateral;
}

RoadNetwork::RoadNetwork(const WorldData& data) : laneWidth_(data.laneWidth) {
    for (const NodeDesc& n : data.nodes) {
        nodes_.push_back(RoadNode{n.id, n.at, n.junction, {}});
    }
    for (const EdgeDesc& d : data.edges) {
        RoadEdge e;
        e.id = d.id;
        e.desc = d;
        e.from = NodeIndex(d.from);
        e.to = NodeIndex(d.to);
        if (e.from < 0 || e.to < 0) {
            continue; // the loader refuses such data; a hand-made description may not
        }
        const glm::vec2 a = nodes_[static_cast<std::size_t>(e.from)].at;
        const glm::vec2 b = nodes_[static_cast<std::size_t>(e.to)].at;
        // A road with a centre is an arc, and its via points are not used.
        if (d.centre) {
            e.line = Arc(a, b, *d.centre);
        } else {
            e.line.push_back(a);
            e.line.insert(e.line.end(), d.via.begin(), d.via.end());
            e.line.push_back(b);
        }
        float s = 0;
        // One entry per point of the line: starts[i] is the distance along the road to line[i].
        // PointAt and DirectionAt search this list, so it must stay in rising order and match the
        // line in size.
        e.starts.push_back(0);
        for (std::size_t i = 0; i + 1 < e.line.size(); ++i) {
            s += glm::length(e.line[i + 1] - e.line[i]);
            e.starts.push_back(s);
        }
        e.length = s;
        e.laneWidth = laneWidth_;
        const float w = laneWidth_;
        if (d.shared) {
            e.drivingHalf = 0.5f * w;
        } else if (d.oneway) {
            e.drivingHalf = 0.5f * static_cast<float>(d.lanes) * w;
        } else {
            e.drivingHalf = 0.5f * d.median + static_cast<float>(d.lanes) * w;
        }
        const float shoulder = d.kind == "highway"                       ? 2.0f
                               : d.kind == "ramp"                        ? 1.0f
                               : d.kind == "yard" || d.kind == "service" ? 0.75f
                                                                         : 0.25f;
        // drivingHalf covers just the lanes and median, and LaneOn tests against it. halfWidth
        // adds parking and shoulder, and is what trims, outlines and road distances use. One lane
        // of 3.5 each way with parking on an ordinary street gives 3.5 + 2.5 + 0.25 = 6.25.
        e.halfWidth = e.drivingHalf + (d.parking ? 2.5f : 0.0f) + shoulder;
        // Taken before the push, so it is this edge's own place. Skipped edges take no number, so
        // indices can differ from those in the data.
        const int index = static_cast<int>(edges_.size());
        nodes_[static_cast<std::size_t>(e.from)].edges.push_back(index);
        nodes_[static_cast<std::size_t>(e.to)].edges.push_back(index);
        edges_.push_back(std::move(e));
    }
    // Must come last: a trim depends on the widths and directions of all the roads at a node.
    ComputeTrims();
}

int RoadNetwork::NodeIndex(const std::string& id) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int RoadNetwork::EdgeIndex(const std::string& id) const {
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        const RoadEdge& e = edges_[i];
        // Accepts the edge's own id or its two node ids joined by a dash, in either order. If
        // several edges fit, the first one wins.
        if (e.id == id || e.desc.from + "-" + e.desc.to == id ||
            e.desc.to + "-" + e.desc.from == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Ignores one-way rules, so an edge is found from either end. Of two roads between the same nodes,
// the first added is returned.
int RoadNetwork::EdgeBetween(int a, int b) const {
    if (a < 0 || a >= static_cast<int>(nodes_.size())) {
        return -1;
    }
    for (int e : nodes_[static_cast<std::size_t>(a)].edges) {
        const RoadEdge& edge = edges_[static_cast<std::size_t>(e)];
        if ((edge.from == a && edge.to == b) || (edge.from == b && edge.to == a)) {
            return e;
        }
    }
    return -1;
}

void RoadNetwork::ComputeTrims() {
    for (std::size_t ni = 0; ni < nodes_.size(); ++ni) {
        const RoadNode& node = nodes_[ni];
        for (int ei : node.edges) {
            RoadEdge& e = edges_[static_cast<std::size_t>(ei)];
            const glm::vec2 d = EdgeDirectionFrom(e, static_cast<int>(ni));
            float trim = 0;
            for (int oi : node.edges) {
                if (oi == ei) {
                    continue;
                }
                const RoadEdge& o = edges_[static_cast<std::size_t>(oi)];
                const glm::vec2 od = EdgeDirectionFrom(o, static_cast<int>(ni));
                const float cosA = glm::clamp(glm::dot(d, od), -1.0f, 1.0f);
                const float angle = std::acos(cosA);
                // Near 0 or 180 degrees the sine below nears zero and the trim would grow without
                // limit.
                if (angle < glm::radians(20.0f) || angle > glm::radians(160.0f)) {
                    continue; // the roads run on together or merge
                }
                const float sinA = std::sin(angle);
                // How far along this road its side gets clear of the other road's side. With both
                // half widths 4, a right angle needs 4, while 60 degrees needs 4.62 + 2.31 = 6.93.
                // The largest need among the other roads counts.
                trim = std::max(trim, o.halfWidth / sinA + e.halfWidth * std::abs(cosA) / sinA);
            }
            if (trim > 0) {
                const bool zebra = node.junction == "crossing" || node.junction == "signals";
                trim += zebra ? 4.0f : 1.0f;
            } else if (node.edges.size() == 1) {
                trim = 0; // a dead end: the road runs to the node
            }
            // Each end may take at most 45 percent, so a tenth of even a very short road is left
            // between its trims.
            trim = std::min(trim, 0.45f * e.length);
            if (static_cast<int>(ni) == e.from) {
                e.trimFrom = trim;
            } else {
                e.trimTo = trim;
            }
        }
    }
}

std::vector<glm::vec2> RoadNetwork::LaneLine(int edge, bool forward, int lane, bool trimmed) const {
    if (edge < 0 || edge >= static_cast<int>(edges_.size())) {
        return {};
    }
    const RoadEdge& e = edges_[static_cast<std::size_t>(edge)];
    std::vector<glm::vec2> line = e.line;
    float a = trimmed ? e.trimFrom : 0, b = trimmed ? e.length - e.trimTo : e.length;
    if (!forward) {
        std::reverse(line.begin(), line.end());
        // Turning the line round swaps its ends, so the distances are mirrored too. For length 100
        // with trims 10 and 20, the range 10 to 80 becomes 20 to 90.
        std::swap(a, b);
        a = e.length - a;
        b = e.length - b;
    }
    // The line already runs the way of travel, so one rightward offset suits both directions.
    const std::vector<glm::vec2> offset = OffsetLine(line, e.LaneOffset(lane));
    // Distances along the offset line differ from the centreline's on curves; scale them.
    const float ratio = Length(offset) / std::max(e.length, 1e-3f);
    return Cut(offset, a * ratio, b * ratio);
}

std::optional<LaneSpot> RoadNetwork::LaneOn(int edge, glm::vec2 p) const {
    if (edge < 0 || edge >= static_cast<int>(edges_.size())) {
        return std::nullopt;
    }
    const RoadEdge& e = edges_[static_cast<std::size_t>(edge)];
    // Nearest point of the centreline.
    float bestD = 1e30f, along = 0, lateral = 0;
    for (std::size_t i = 0; i + 1 < e.line.size(); ++i) {
        const glm::vec2 a = e.line[i], b = e.line[i + 1];
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // Clamping keeps the nearest point on the segment; a segment without length counts as its
        // start point.
        const float t = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
        const glm::vec2 q = a + t * ab;
        const float d = glm::length(p - q);
        if (d < bestD) {
            bestD = d;
            along = e.starts[i] + t * std::sqrt(len2);
            lateral = Cross(ab, p - a) >= 0 ? d : -d; // + to the right of from -> to
        }
    }
    // Points inside a junction's trimmed area belong to no lane, nor do those on parking or
    // shoulder. The 0.01 allows for rounding at the outer edge.
    if (along < e.trimFrom || along > e.length - e.trimTo || bestD > e.drivingHalf + 0.01f) {
        return std::nullopt;
    }
    std::optional<LaneSpot> best;
    const glm::vec2 dir = e.DirectionAt(along);
    for (int forward = 1; forward >= 0; --forward) {
        if (!forward && e.desc.oneway) {
            continue;
        }
        for (int lane = 0; lane < e.lanesEachWay(); ++lane) {
            // `lateral` is signed for from-to travel, so lanes going the other way lie at the
            // mirrored offset.
            const float centre = forward ? e.LaneOffset(lane) : -e.LaneOffset(lane);
            const float off = std::abs(lateral - centre);
            // A point on a wide median is in no lane. Forward lanes are tried first and a tie does
            // not replace them, so a shared road reports forward.
            if (off <= 0.5f * laneWidth_ && (!best || off < best->offLane)) {
                // `along` is counted from the `from` end even for a backward lane; only the
                // direction is turned round.
                best = LaneSpot{edge, forward == 1, lane, along, off, forward ? dir : -dir};
            }
        }
    }
    return best;
}

std::optional<LaneSpot> RoadNetwork::LaneAt(glm::vec2 p) const {
    std::optional<LaneSpot> best;
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        auto spot = LaneOn(static_cast<int>(i), p);
        // Where roads overlap, the lane whose middle is nearest wins, and on a tie the earlier
        // edge.
        if (spot && (!best || spot->offLane < best->offLane)) {
            best = spot;
        }
    }
    return best;
}

float RoadNetwork::DistanceToRoad(glm::vec2 p) const {
    float best = 1e30f;
    for (const RoadEdge& e : edges_) {
        for (std::size_t i = 0; i + 1 < e.line.size(); ++i) {
            const glm::vec2 a = e.line[i], ab = e.line[i + 1] - a;
            const float len2 = glm::dot(ab, ab);
            const float t = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
            // Measured to the road's side, so it is negative on the road itself. A road of half
            // width 10 whose centre is 14 away counts as 4, nearer than one of half width 3 at 8.
            // Without roads the result stays 1e30.
            best = std::min(best, glm::length(p - (a + t * ab)) - e.halfWidth);
        }
    }
    return best;
}

// Breadth-first search. The start counts as reachable, and an invalid start gives all false.
std::vector<bool> RoadNetwork::ReachableFrom(int start) const {
    std::vector<bool> seen(nodes_.size(), false);
    if (start < 0 || start >= static_cast<int>(nodes_.size())) {
        return seen;
    }
    std::deque<int> open{start};
    seen[static_cast<std::size_t>(start)] = true;
    while (!open.empty()) {
        const int n = open.front();
        open.pop_front();
        for (int ei : nodes_[static_cast<std::size_t>(n)].edges) {
            const RoadEdge& e = edges_[static_cast<std::size_t>(ei)];
            int next = -1;
            if (e.from == n) {
                // A one-way road is followed only from its `from` end; met at its `to` end, it
                // leaves `next` at -1.
                next = e.to;
            } else if (!e.desc.oneway) {
                next = e.from;
            }
            if (next >= 0 && !seen[static_cast<std::size_t>(next)]) {
                // Marked when queued, not when visited, so a node with several ways in is queued
                // once.
                seen[static_cast<std::size_t>(next)] = true;
                open.push_back(next);
            }
        }
    }
    return seen;
}

std::vector<glm::vec2> RoadNetwork::RouteLine(const std::vector<int>& route, bool loop,
                                              int lane) const {
    struct Piece {
        std::vector<glm::vec2> line;
    };
    std::vector<Piece> pieces;
    const std::size_t n = route.size();
    // A loop of four nodes has four legs, the last leading back to the first; an open route has
    // three.
    const std::size_t legs = loop ? n : n - 1;
    for (std::size_t i = 0; i < legs; ++i) {
        const int a = route[i], b = route[(i + 1) % n];
        const int e = EdgeBetween(a, b);
        // One missing link empties the whole result, so the caller never gets a line with a gap in
        // it.
        if (e < 0) {
            return {};
        }
        const RoadEdge& edge = edges_[static_cast<std::size_t>(e)];
        // A road with fewer lanes uses its highest-numbered one.
        const int l = std::min(lane, edge.lanesEachWay() - 1);
        // The trimmed lines stop short of the node, which leaves room for the curve that joins
        // them.
        pieces.push_back({LaneLine(e, edge.from == a, l, true)});
    }
    std::vector<glm::vec2> out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& line = pieces[i].line;
        out.insert(out.end(), line.begin(), line.end());
        if (!loop && i + 1 == pieces.size()) {
            break;
        }
        // A smooth turn to the next piece: a quadratic curve through where the two lanes'
        // lines cross.
        const auto& next = pieces[(i + 1) % pieces.size()].line;
        const glm::vec2 p0 = line.back(), p2 = next.front();
        const glm::vec2 d0 = glm::normalize(line.back() - line[line.size() - 2]);
        const glm::vec2 d2 = glm::normalize(next[1] - next.front());
        const float denom = Cross(d0, d2);
        // With the midpoint as control point the curve is a straight join. This stays in use when
        // the lanes are nearly parallel or their crossing is unsuitable.
        glm::vec2 c = 0.5f * (p0 + p2);
        if (std::abs(denom) > 0.05f) {
            // Distance from p0 along d0 to the crossing. Leaving (0, 0) eastwards and joining (10,
            // 10) southwards gives t = 10 and the corner (10, 0).
            const float t = Cross(p2 - p0, d2) / denom;
            // A crossing behind the vehicle or very far ahead would make the curve loop back or
            // bulge out.
            if (t > 0 && t < 3 * glm::length(p2 - p0) + 5) {
                c = p0 + d0 * t;
            }
        }
        // Only the five inner points are added, as p0 and p2 are already in the two pieces.
        for (int k = 1; k < 6; ++k) {
            const float t = static_cast<float>(k) / 6.0f;
            out.push_back((1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * c + t * t * p2);
        }
    }
    // Drop points that fall on top of each other.
    std::vector<glm::vec2> clean;
    for (const glm::vec2& p : out) {
        if (clean.empty() || glm::length(p - clean.back()) > 0.3f) {
            clean.push_back(p);
        }
    }
    // A loop closes by itself, so a last point on top of the first would leave a segment with
    // almost no length.
    if (loop && clean.size() > 2 && glm::length(clean.front() - clean.back()) < 0.3f) {
        clean.pop_back();
    }
    return clean;
}

// Grid rows count southwards. With prefix "g", block (2, 3) gives g2_3, g3_3, g3_4 and g2_4, a
// clockwise ring for RouteLine as a loop. A missing node becomes -1, for which RouteLine finds no
// edge and returns nothing.
std::vector<int> RoadNetwork::BlockRoute(const GridDesc& g, glm::ivec2 b) const {
    auto id = [&](int c, int r) { return g.prefix + std::to_string(c) + "_" + std::to_string(r); };
    // North side eastwards, east side southwards, south side westwards, west side northwards.
    return {NodeIndex(id(b.x, b.y)), NodeIndex(id(b.x + 1, b.y)), NodeIndex(id(b.x + 1, b.y + 1)),
            NodeIndex(id(b.x, b.y + 1))};
}

std::vector<glm::vec2> RoadNetwork::JunctionOutline(int node) const {
    const RoadNode& n = nodes_[static_cast<std::size_t>(node)];
    std::vector<glm::vec2> pts;
    bool any = false;
    for (int ei : n.edges) {
        const RoadEdge& e = edges_[static_cast<std::size_t>(ei)];
        const float trim = e.from == node ? e.trimFrom : e.trimTo;
        // If no road is cut back by more than 0.5, there is no junction area to outline and the
        // result is empty.
        any = any || trim > 0.5f;
        const float s = e.from == node ? trim : e.length - trim;
        const glm::vec2 c = e.PointAt(s);
        const glm::vec2 r = Right(e.DirectionAt(s));
        // The two corners of each road's mouth, at the place where its trim ends.
        pts.push_back(c + r * e.halfWidth);
        pts.push_back(c - r * e.halfWidth);
    }
    if (!any) {
        return {};
    }
    // Convex hull (monotone chain).
    std::sort(pts.begin(), pts.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<glm::vec2> hull;
    // The first pass walks the sorted points forwards for one side of the hull, the second
    // backwards for the other. `start` keeps the second pass from removing points of the first.
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (std::size_t k = 0; k < pts.size(); ++k) {
            const glm::vec2 p = pass == 0 ? pts[k] : pts[pts.size() - 1 - k];
            // Drops the middle point unless it makes a proper turn, so points on a straight side
            // go too.
            while (hull.size() >= start + 2 &&
                   Cross(hull.back() - hull[hull.size() - 2], p - hull[hull.size() - 2]) <= 0) {
                hull.pop_back();
            }
            hull.push_back(p);
        }
        // The last point of each pass is the first of the other, so it would appear twice.
        hull.pop_back();
    }
    return hull;
}

} // namespace brindor::world
