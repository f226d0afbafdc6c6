#pragma once

// The road graph of a world description with its geometry: each edge's centreline (arcs
// sampled), its widths, how far it stops short of each junction, its lanes, and the questions
// the builders and tests ask of it: which lane a point lies on, which nodes can be reached,
// the lane line of a route through a list of nodes.

#include "content/world/WorldData.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace brindor::world {

struct RoadNode {
    std::string id;
    glm::vec2 at{0};
    std::string junction;
    std::vector<int> edges; // incident edges
};

struct RoadEdge {
    std::string id;
    int from = -1, to = -1; // node indices
    EdgeDesc desc;
    std::vector<glm::vec2> line; // centreline from `from` to `to`
    std::vector<float> starts;   // distance along the line at each point
    float length = 0;
    float laneWidth = 3.5f;
    float drivingHalf = 0;          // centreline to the outer edge of the outermost lane
    float halfWidth = 0;            // centreline to the kerb (parking strip and shoulder included)
    float trimFrom = 0, trimTo = 0; // how far the road stops short of its junctions

    bool twoWay() const { return !desc.oneway && !desc.shared; }
    int lanesEachWay() const { return desc.shared ? 1 : desc.lanes; }
    // Sideways offset of a lane's centre to the right of its driving direction.
    float LaneOffset(int lane) const;
    glm::vec2 PointAt(float distance) const;
    glm::vec2 DirectionAt(float distance) const; // from -> to
    // A point `lateral` metres to the right of the centreline (looking from -> to).
    glm::vec2 Offset(float distance, float lateral) const;
    // The centreline between two distances along it, its bends included; empty when the
    // stretch is shorter than `shortest` metres.
    std::vector<glm::vec2> Stretch(float a, float b, float shortest) const;
};

// Where a point lies on a lane.
struct LaneSpot {
    int edge = -1;
    bool forward = true; // driving from -> to
    int lane = 0;
    float along = 0;        // along the edge from its first node
    float offLane = 0;      // metres from the lane's centre line
    glm::vec2 direction{0}; // the lane's driving direction
};

class RoadNetwork {
public:
    explicit RoadNetwork(const WorldData& data);

    const std::vector<RoadNode>& nodes() const { return nodes_; }
    const std::vector<RoadEdge>& edges() const { return edges_; }
    int NodeIndex(const std::string& id) const;
    // By id, or by "a-b" / "b-a" of its two nodes; -1 if none.
    int EdgeIndex(const std::string& id) const;
    int EdgeBetween(int a, int b) const;
    float laneWidth() const { return laneWidth_; }

    // The lane line of an edge in one direction: points along the lane's centre, from the
    // edge's start (forward) or end, optionally cut back by the junction trims.
    std::vector<glm::vec2> LaneLine(int edge, bool forward, int lane, bool trimmed) const;

    // The driving lane whose strip holds the point (outside junctions), nearest to its centre.
    std::optional<LaneSpot> LaneAt(glm::vec2 point) const;
    // The same for a chosen edge only.
    std::optional<LaneSpot> LaneOn(int edge, glm::vec2 point) const;

    // How far a point is from the nearest road's kerb (negative on the road itself).
    float DistanceToRoad(glm::vec2 point) const;

    // Nodes reachable by driving from `start` (directed: one-way edges count one way).
    std::vector<bool> ReachableFrom(int start) const;

    // The lane line of a route through nodes (joined with smooth turns at the junctions),
    // closed when `loop`.
    std::vector<glm::vec2> RouteLine(const std::vector<int>& route, bool loop, int lane) const;
    // The nodes round a grid block, clockwise seen from above (right turns only).
    std::vector<int> BlockRoute(const GridDesc& grid, glm::ivec2 block) const;

    // A junction's paved shape (a convex outline on the ground); empty where roads
    // merely continue.
    std::vector<glm::vec2> JunctionOutline(int node) const;

private:
    void ComputeTrims();

    std::vector<RoadNode> nodes_;
    std::vector<RoadEdge> edges_;
    float laneWidth_ = 3.5f;
};

// Outward direction of an edge from one of its nodes.
glm::vec2 EdgeDirectionFrom(const RoadEdge& e, int node);

} // namespace brindor::world
