// Routes planned on small road graphs built in code: the shortest way round, a closed road
// avoided, a goal no road leads to refused with a reason, and the lane line that runs through
// the goal.
#include "autopilot/RoutePlanner.h"

#include "FixtureRoads.h"

#include <gtest/gtest.h>

using namespace brindor;
using autopilot::PlanRoute;
using autopilot::Pose;

namespace {

std::vector<std::string> NodeIds(const world::RoadNetwork& roads, const std::vector<int>& nodes) {
    std::vector<std::string> ids;
    for (int n : nodes) {
        ids.push_back(roads.nodes()[std::size_t(n)].id);
    }
    return ids;
}

// Eastbound on A-B, in its kerbside lane (south of the centreline, +z).
constexpr Pose kOnAB{{50, 1.75f}, {1, 0}};

} // namespace

TEST(RoutePlanner, TakesTheShortestWayAndGoesRoundAClosedRoad) {
    const world::WorldData data = test::Block();
    const world::RoadNetwork roads(data);
    // To the middle of C-D, westbound (its kerbside lane lies north of it, -z).
    const Pose goal{{100, 198.25f}, {-1, 0}};
    struct Case {
        const char* name;
        std::vector<std::string> closed;
        std::vector<std::string> nodes; // empty: no route
    };
    const Case cases[] = {
        {"open roads", {}, {"A", "B", "C", "D"}},
        {"B-C closed: turn in the dead end, back to A, down the diagonal",
         {"B-C"},
         {"A", "B", "E", "B", "A", "C", "D"}},
        {"B-C and A-C closed: no way into C-D westbound", {"B-C", "A-C"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        autopilot::PlanOptions options;
        for (const std::string& id : c.closed) {
            options.closedEdges.push_back(roads.EdgeIndex(id));
        }
        const auto route = PlanRoute(roads, kOnAB, goal, options);
        if (c.nodes.empty()) {
            EXPECT_FALSE(route.ok());
            EXPECT_NE(route.error.find("cannot be reached by road"), std::string::npos)
                << route.error;
            continue;
        }
        ASSERT_TRUE(route.ok()) << route.error;
        EXPECT_EQ(NodeIds(roads, route.nodes), c.nodes);
    }
}

TEST(RoutePlanner, AGoalBehindOnTheSameRoadIsReachedRoundTheBlockNotByAUTurn) {
    const world::WorldData data = test::Block();
    const world::RoadNetwork roads(data);
    // Eastbound on A-B like the bus, but 30 m behind it.
    const auto route = PlanRoute(roads, kOnAB, {{20, 1.75f}, {1, 0}});
    ASSERT_TRUE(route.ok()) << route.error;
    EXPECT_EQ(NodeIds(roads, route.nodes), (std::vector<std::string>{"A", "B", "C", "A", "B"}));
    EXPECT_GT(route.goalAlong - route.startAlong, 600);
}

TEST(RoutePlanner, TheLineStartsAtTheBusAndRunsThroughTheGoal) {
    const world::WorldData data = test::Block();
    const world::RoadNetwork roads(data);
    // A stop 1.5 m nearer the kerb than the lane's centre, half-way down B-C (southbound lanes
    // lie west of its centreline, -x).
    const Pose goal{{200 - 1.75f - 1.5f, 100}, {0, 1}};
    const auto route = PlanRoute(roads, kOnAB, goal);
    ASSERT_TRUE(route.ok()) << route.error;
    EXPECT_LT(glm::length(route.line.PointAt(route.startAlong) - kOnAB.at), 0.5f);
    EXPECT_LT(glm::length(route.line.PointAt(route.goalAlong) - goal.at), 0.3f);
    EXPECT_GT(glm::dot(route.line.DirectionAt(route.goalAlong), goal.facing), 0.99f);
    // About 150 m along A-B, the turn, 100 m down B-C.
    EXPECT_NEAR(route.goalAlong - route.startAlong, 250, 15);
    EXPECT_GT(route.line.length(), route.goalAlong + 20) << "the line runs on past the goal";
}

TEST(RoutePlanner, AGoalOffTheRoadsOrABusOffTheRoadsIsRefusedWithAReason) {
    const world::WorldData data = test::Block();
    const world::RoadNetwork roads(data);
    // Inside the block, which a building fills; and far out on the plain.
    const std::vector<autopilot::Obstacle> building{{{100, 100}, {0, -1}, {90, 90}}};
    autopilot::PlanOptions built;
    built.fixed = &building;
    const auto inBlock = PlanRoute(roads, kOnAB, {{150, 60}, {1, 0}}, built);
    EXPECT_FALSE(inBlock.ok());
    EXPECT_NE(inBlock.error.find("blocked"), std::string::npos) << inBlock.error;
    EXPECT_NE(inBlock.error.find("(150, 60)"), std::string::npos) << inBlock.error;
    const auto farGoal = PlanRoute(roads, kOnAB, {{900, -900}, {1, 0}});
    EXPECT_FALSE(farGoal.ok());
    EXPECT_NE(farGoal.error.find("on no road"), std::string::npos) << farGoal.error;
    EXPECT_NE(farGoal.error.find("(900, -900)"), std::string::npos) << farGoal.error;
    const auto farBus = PlanRoute(roads, {{150, 60}, {1, 0}}, {{100, 198.25f}, {-1, 0}});
    EXPECT_FALSE(farBus.ok());
    EXPECT_NE(farBus.error.find("The bus"), std::string::npos) << farBus.error;
}
