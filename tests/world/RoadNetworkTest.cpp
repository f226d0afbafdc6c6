// The road graph's geometry on small graphs built in code: which lane a point is on, what
// can be reached past one-way streets, how traffic routes turn at junctions.
#include "content/world/RoadNetwork.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace brindor::world;

namespace {

// A crossroads at the origin: a two-lane avenue east-west (with parking), a street north-south,
// and a one-way lane from the east end back to the north end.
WorldData Crossroads() {
    WorldData d;
    d.laneWidth = 3.5f;
    d.nodes = {{"M", {0, 0}, "crossing", ""},
               {"W", {-100, 0}, "plain", ""},
               {"E", {100, 0}, "plain", ""},
               {"N", {0, -100}, "plain", ""},
               {"S", {0, 100}, "plain", ""}};
    EdgeDesc avenue;
    avenue.lanes = 2;
    avenue.parking = true;
    avenue.kind = "avenue";
    auto edge = [](EdgeDesc e, const char* a, const char* b) {
        e.from = a;
        e.to = b;
        e.id = std::string(a) + "-" + b;
        return e;
    };
    d.edges = {edge(avenue, "W", "M"), edge(avenue, "M", "E"), edge({}, "N", "M"),
               edge({}, "M", "S")};
    EdgeDesc oneway;
    oneway.oneway = true;
    d.edges.push_back(edge(oneway, "E", "N"));
    return d;
}

} // namespace

TEST(RoadNetwork, APointIsOnTheLaneWhoseStripHoldsItAndFacesItsDirection) {
    const WorldData d = Crossroads();
    const RoadNetwork roads(d);
    const int we = roads.EdgeIndex("W-M");
    struct Case {
        glm::vec2 at;
        bool onLane;
        bool eastbound; // when on a lane
        int lane;
    };
    // Eastbound lanes lie south of the avenue's centreline (to the right of east).
    const Case cases[] = {
        {{-50, 1.75f}, true, true, 1},   // inner eastbound lane
        {{-50, 5.25f}, true, true, 0},   // kerbside eastbound lane
        {{-50, -1.75f}, true, false, 1}, // inner westbound lane
        {{-50, -5.25f}, true, false, 0},
        {{-50, 8.2f}, false, false, 0}, // the parking strip is no lane
        {{-3, 1.75f}, false, false, 0}, // inside the junction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        const auto spot = roads.LaneAt(c.at);
        ASSERT_EQ(spot.has_value(), c.onLane);
        if (!c.onLane) {
            continue;
        }
        EXPECT_EQ(spot->edge, we);
        EXPECT_EQ(spot->forward, c.eastbound);
        EXPECT_EQ(spot->lane, c.lane);
        EXPECT_NEAR(spot->direction.x, c.eastbound ? 1 : -1, 1e-4);
        EXPECT_LT(spot->offLane, 0.01f);
    }
}

TEST(RoadNetwork, OneWayStreetsAreReachedOnlyTheirWay) {
    WorldData d = Crossroads();
    // Cut the street so the north end hangs on the one-way lane alone.
    d.edges.erase(d.edges.begin() + 2);
    const RoadNetwork roads(d);
    const int n = roads.NodeIndex("N"), w = roads.NodeIndex("W");
    // From the west end: along the avenue, then the one-way lane to the north end.
    EXPECT_TRUE(roads.ReachableFrom(w)[static_cast<std::size_t>(n)]);
    // From the north end nothing leads out.
    const auto fromNorth = roads.ReachableFrom(n);
    EXPECT_FALSE(fromNorth[static_cast<std::size_t>(w)]);
    EXPECT_FALSE(fromNorth[static_cast<std::size_t>(roads.NodeIndex("E"))]);
}

TEST(RoadNetwork, JunctionsStopTheRoadsShortAndPaveWhereTheyMeet) {
    const WorldData d = Crossroads();
    const RoadNetwork roads(d);
    const RoadEdge& avenue = roads.edges()[static_cast<std::size_t>(roads.EdgeIndex("W-M"))];
    const RoadEdge& street = roads.edges()[static_cast<std::size_t>(roads.EdgeIndex("N-M"))];
    // The avenue stops short of the crossing by the street's half width and room for the
    // zebra; the street by the avenue's.
    EXPECT_GE(avenue.trimTo, street.halfWidth + 3.9f);
    EXPECT_GE(street.trimTo, avenue.halfWidth + 3.9f);
    EXPECT_EQ(avenue.trimFrom, 0); // a dead end runs to its node
    const auto outline = roads.JunctionOutline(roads.NodeIndex("M"));
    ASSERT_GE(outline.size(), 4u);
    auto inside = [&](glm::vec2 p) {
        int pos = 0, neg = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            const float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            pos += c > 0;
            neg += c < 0;
        }
        return pos == 0 || neg == 0;
    };
    EXPECT_TRUE(inside({0, 0}));
    EXPECT_TRUE(inside({-(avenue.trimTo - 0.5f), avenue.halfWidth - 0.5f}));
    EXPECT_TRUE(inside({street.halfWidth - 0.5f, -(street.trimTo - 0.5f)}));
    EXPECT_FALSE(inside({-(avenue.trimTo + 2), 0}));
}

TEST(RoadNetwork, ARouteRoundABlockKeepsToTheKerbLaneAndTurnsRightOnly) {
    // A 2 x 2 grid of streets: one block.
    WorldData d;
    GridDesc g;
    g.prefix = "G";
    g.columns = g.rows = 2;
    g.spacing = {120, 120};
    d.grids.push_back(g);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            d.nodes.push_back({"G" + std::to_string(c) + "_" + std::to_string(r),
                               glm::vec2(c, r) * 120.0f, "crossing", ""});
        }
    }
    auto street = [](const char* a, const char* b) {
        EdgeDesc e;
        e.from = a;
        e.to = b;
        e.id = std::string(a) + "-" + b;
        e.parking = true;
        return e;
    };
    d.edges = {street("G0_0", "G1_0"), street("G1_0", "G1_1"), street("G0_1", "G1_1"),
               street("G0_0", "G0_1")};
    const RoadNetwork roads(d);
    const auto route = roads.BlockRoute(g, {0, 0});
    const auto line = roads.RouteLine(route, true, 0);
    ASSERT_GT(line.size(), 8u);
    int right = 0, left = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const glm::vec2 a = line[i], b = line[(i + 1) % line.size()],
                        c = line[(i + 2) % line.size()];
        const glm::vec2 d0 = b - a, d1 = c - b;
        const float turn = d0.x * d1.y - d0.y * d1.x; // + is a right turn with z southwards
        right += turn > 1e-3f;
        left += turn < -1e-3f;
        // Every point is on a kerbside lane (or in a corner of the junctions).
        const auto spot = roads.LaneAt(a);
        if (spot) {
            EXPECT_EQ(spot->lane, 0);
            EXPECT_GT(glm::dot(spot->direction, glm::normalize(d0)), 0.9f);
        }
    }
    EXPECT_GT(right, 4);
    EXPECT_EQ(left, 0);
    // The loop stays on the block's side of each street: inside the square of the nodes.
    for (glm::vec2 p : line) {
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 120);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, 120);
    }
}
