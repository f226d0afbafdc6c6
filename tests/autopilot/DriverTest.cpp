// The driver on fixture roads over a flat plain, with a real bus under it: it keeps to its
// lane round a bend, stops inside a stand from 60 km/h and holds there, waits behind a car
// that stands in its lane, and gives up with a reason when a wall it cannot see blocks it.
#include "DriveScene.h"

#include <gtest/gtest.h>

using namespace brindor;
using autopilot::Driver;
using RK = RouteTarget::Kind;

namespace {

// One long straight road south to north (x = 0, from z = 0 to z = -1200), speed hint 60.
world::WorldData LongRoad() {
    world::WorldData d;
    d.nodes = {{"S", {0, 0}, "plain", ""}, {"N", {0, -1200}, "plain", ""}};
    auto e = test::Edge("S", "N");
    e.speed = 60;
    d.edges = {e};
    return d;
}

// Northbound kerbside lane of LongRoad: 1.75 m east of the centreline.
constexpr float kLaneX = 1.75f;

} // namespace

TEST(Driver, KeepsToItsLaneRoundABendWithinHalfAMetre) {
    // A straight, then a quarter circle of 60 m radius turning east, then a straight.
    world::WorldData d;
    d.nodes = {{"S", {0, 0}, "plain", ""},
               {"B1", {0, -200}, "bend", ""},
               {"B2", {60, -260}, "bend", ""},
               {"E", {400, -260}, "plain", ""}};
    auto bend = test::Edge("B1", "B2");
    bend.centre = glm::vec2(60, -200);
    d.edges = {test::Edge("S", "B1"), bend, test::Edge("B2", "E")};
    test::DriveScene scene(d, {kLaneX, -20}, 0);
    // Eastbound, the kerbside lane lies south of the centreline.
    scene.target = test::Target(RK::Stand, {300, -260 + kLaneX}, {1, 0});
    float worst = 0;
    const world::RoadNetwork& roads = *scene.roads;
    const int arc = roads.EdgeIndex("B1-B2");
    const float arcLength = roads.edges()[std::size_t(arc)].length;
    bool onBend = false;
    scene.Run(
        60,
        [&] {
            const glm::vec2 at = scene.pose().at;
            // On the bend itself (past either end the nearest point of the arc is its end).
            auto spot = roads.LaneOn(arc, at);
            if (spot && spot->along > 0.5f && spot->along < arcLength - 0.5f) {
                EXPECT_TRUE(spot->forward && spot->lane == 0);
                worst = std::max(worst, spot->offLane);
                onBend = true;
            }
        },
        [&] { return scene.driver->phase() == Driver::Phase::Holding; });
    EXPECT_EQ(scene.driver->phase(), Driver::Phase::Holding);
    EXPECT_TRUE(onBend);
    EXPECT_LT(worst, 0.5f);
    EXPECT_GT(scene.pose().at.x, 250) << "it came round the bend";
}

TEST(Driver, StopsInsideAStandFrom60KmhAndHoldsThere) {
    test::DriveScene scene(LongRoad(), {kLaneX, -10}, 0);
    const glm::vec2 stand{kLaneX, -700};
    scene.target = test::Target(RK::Stand, stand, {0, -1}, {4.6f, 14});
    float fastest = 0;
    scene.Run(
        120, [&] { fastest = std::max(fastest, scene.vehicle->speed()); },
        [&] { return scene.driver->phase() == Driver::Phase::Holding; });
    ASSERT_EQ(scene.driver->phase(), Driver::Phase::Holding);
    EXPECT_NEAR(fastest * 3.6f, 60, 4) << "km/h before the stop";
    // The whole bus inside the stand's 14 m, at rest.
    const float half = 0.5f * scene.vehicle->profile.length();
    const float along = -(scene.pose().at.y - stand.y); // metres past the centre
    EXPECT_LT(std::abs(along) + half, 7.0f) << "along " << along;
    EXPECT_NEAR(scene.pose().at.x, kLaneX, 0.5f);
    EXPECT_LE(scene.speedReading(), 0.5f);
    // Held while the target stays: passengers board and alight.
    scene.Run(10);
    EXPECT_EQ(scene.driver->phase(), Driver::Phase::Holding);
    EXPECT_LE(scene.speedReading(), 0.5f);
    EXPECT_TRUE(scene.controls.brake > 0.9f && scene.controls.handbrake);
    // The course moves on: so does the bus.
    scene.target = test::Target(RK::Stand, {kLaneX, -1000}, {0, -1});
    scene.Run(5);
    EXPECT_EQ(scene.driver->phase(), Driver::Phase::Driving);
    EXPECT_LT(scene.pose().at.y, stand.y - 5);
}

TEST(Driver, WaitsBehindACarStandingInItsLaneAndGoesOnWhenItLeaves) {
    test::DriveScene scene(LongRoad(), {kLaneX, -10}, 0);
    scene.target = test::Target(RK::Stand, {kLaneX, -600}, {0, -1});
    const glm::vec2 car{kLaneX, -250};
    scene.obstacles = {{car, {0, -1}, {0.95f, 2.2f}}};
    scene.Run(40);
    const float nose = -scene.pose().at.y + 0.5f * scene.vehicle->profile.length();
    const float gap = -car.y - 2.2f - nose;
    EXPECT_GT(gap, 2.0f) << "it stopped short of the car";
    EXPECT_LT(gap, 10.0f) << "and not far back";
    EXPECT_LE(scene.speedReading(), 0.5f);
    EXPECT_EQ(scene.driver->phase(), Driver::Phase::Driving) << "waiting, not given up";
    // A car in the other lane is no reason to wait.
    scene.obstacles = {{{-kLaneX, -250}, {0, 1}, {0.95f, 2.2f}}};
    scene.Run(60, nullptr, [&] { return scene.driver->phase() == Driver::Phase::Holding; });
    EXPECT_EQ(scene.driver->phase(), Driver::Phase::Holding);
}

TEST(Driver, BacksOffABoundedNumberOfTimesThenGivesUpWithAReason) {
    // A wall across the road that the driver is not told about.
    test::DriveScene scene(LongRoad(), {kLaneX, -10}, 0, [](engine::Scene& s) {
        auto& wall = s.CreateObject("Wall");
        wall.setPosition({0, 1.5f, -80});
        wall.AddComponent<engine::BoxCollider>().size = {20, 3, 1};
    });
    scene.target = test::Target(RK::Stand, {kLaneX, -600}, {0, -1});
    int backing = 0;
    Driver::Phase last = Driver::Phase::Idle;
    scene.Run(
        120,
        [&] {
            const bool backingOff = scene.driver->phase() == Driver::Phase::BackingOff;
            if (backingOff && last != Driver::Phase::BackingOff) {
                ++backing;
            } else if (backingOff) {
                EXPECT_TRUE(scene.controls.reverseGear);
            }
            last = scene.driver->phase();
        },
        [&] { return scene.driver->phase() == Driver::Phase::GaveUp; });
    ASSERT_EQ(scene.driver->phase(), Driver::Phase::GaveUp);
    EXPECT_EQ(backing, Driver::kMaxRetries);
    EXPECT_NE(scene.driver->gaveUpReason().find("stuck"), std::string::npos)
        << scene.driver->gaveUpReason();
    scene.Run(2);
    EXPECT_GT(scene.controls.brake, 0.9f) << "given up, it stands";
}

// Backing off the unseen wall with a car pulled up 3 m behind its tail: the bus stops short
// of the car instead of backing into it.
TEST(Driver, BackingOffStopsShortOfACarStandingBehind) {
    test::DriveScene scene(LongRoad(), {kLaneX, -10}, 0, [](engine::Scene& s) {
        auto& wall = s.CreateObject("Wall");
        wall.setPosition({0, 1.5f, -80});
        wall.AddComponent<engine::BoxCollider>().size = {20, 3, 1};
    });
    scene.target = test::Target(RK::Stand, {kLaneX, -600}, {0, -1});
    const float half = 0.5f * scene.vehicle->profile.length();
    constexpr float kCarHalf = 2.2f;
    float closest = 1e9f;
    bool backedOff = false;
    scene.Run(
        60,
        [&] {
            const float tail = scene.pose().at.y + half;
            if (scene.obstacles.empty() && tail < -60 && std::abs(scene.vehicle->speed()) < 0.2f) {
                scene.obstacles = {{{kLaneX, tail + 3 + kCarHalf}, {0, -1}, {0.95f, kCarHalf}}};
            }
            if (!scene.obstacles.empty()) {
                closest = std::min(closest, scene.obstacles[0].at.y - kCarHalf - tail);
                backedOff |= scene.driver->phase() == Driver::Phase::BackingOff;
            }
        },
        [&] { return scene.driver->phase() == Driver::Phase::GaveUp; });
    ASSERT_FALSE(scene.obstacles.empty()) << "it came to a stand at the wall";
    EXPECT_TRUE(backedOff);
    EXPECT_GT(closest, 1.0f) << "metres kept from the car behind";
}

TEST(Driver, ATargetNoRoadLeadsToEndsTheDriveWithAReason) {
    test::DriveScene scene(LongRoad(), {kLaneX, -10}, 0);
    scene.target = test::Target(RK::Stand, {300, -300}, {0, -1});
    scene.Run(1);
    EXPECT_EQ(scene.driver->phase(), Driver::Phase::GaveUp);
    EXPECT_NE(scene.driver->gaveUpReason().find("(300, -300)"), std::string::npos)
        << scene.driver->gaveUpReason();
    EXPECT_GT(scene.controls.brake, 0.9f);
}

// A bay beside the northbound lane of LongRoad (its centre `lateral` m east of the lane's),
// 4.6 m by 16 m, the parked bus facing north; entered forwards or backwards.
TEST(Driver, ParksForwardsAndInReverseIntoABayWithinItsMarkers) {
    struct Case {
        const char* name;
        bool reverse;
        float lateral;
    };
    const Case cases[] = {
        {"forwards, in the lane", false, 0},
        {"forwards, beside the lane", false, 2.5f},
        {"in reverse, in the lane", true, 0},
        {"in reverse, beside the lane", true, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::DriveScene scene(LongRoad(), {kLaneX, -10}, 0);
        const glm::vec2 size{4.6f, 16};
        const glm::vec2 bay{kLaneX + c.lateral, -300};
        auto target = test::Target(RK::Bay, bay, {0, -1}, size);
        target.reverse = c.reverse;
        scene.target = target;
        bool reversed = false;
        scene.Run(
            90, [&] { reversed = reversed || scene.controls.reverseGear; },
            [&] { return scene.driver->phase() == Driver::Phase::Holding; });
        ASSERT_EQ(scene.driver->phase(), Driver::Phase::Holding);
        EXPECT_EQ(reversed, c.reverse);
        // Both bumpers and both sides inside the markings, facing the bay's way, at rest.
        const auto& p = scene.vehicle->profile;
        const glm::vec2 at = scene.pose().at;
        EXPECT_LT(std::abs(at.y - bay.y) + 0.5f * p.length(), 0.5f * size.y) << at.y;
        EXPECT_LT(std::abs(at.x - bay.x) + 0.5f * p.width(), 0.5f * size.x) << at.x;
        EXPECT_GT(glm::dot(scene.pose().facing, glm::vec2(0, -1)), std::cos(glm::radians(5.0f)));
        EXPECT_LE(scene.speedReading(), 0.5f);
    }
}

// A bay across a yard beside LongRoad, 40 m east of its lane and facing east, at right angles
// to the road: the bus turns off the road and drives over the open ground into it, forwards
// or in reverse, round a shed that stands beside the way; with the ground before the bay
// blocked there is no way in, and the reason says where.
TEST(Driver, ParksInABayAcrossAYardOffTheRoadsOrSaysWhyNot) {
    struct Case {
        const char* name;
        bool reverse;
        bool blocked;
    };
    const Case cases[] = {
        {"forwards", false, false},
        {"in reverse", true, false},
        {"the ground before the bay blocked", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 bay{kLaneX + 40, -300};
        const glm::vec2 shed{kLaneX + 25, -285}; // south of the way in, 10 x 10 m
        const glm::vec2 wall{bay.x - 14, bay.y};
        test::DriveScene scene(LongRoad(), {kLaneX, -10}, 0, [&](engine::Scene& s) {
            auto& box = s.CreateObject("Shed");
            box.setPosition({shed.x, 2, shed.y});
            box.AddComponent<engine::BoxCollider>().size = {10, 4, 10};
            if (c.blocked) {
                auto& w = s.CreateObject("Wall");
                w.setPosition({wall.x, 1, wall.y});
                w.AddComponent<engine::BoxCollider>().size = {1, 2, 12};
            }
        });
        scene.fixed = {{shed, {0, -1}, {5, 5}}};
        if (c.blocked) {
            scene.fixed.push_back({wall, {0, -1}, {6, 0.5f}});
        }
        const glm::vec2 size{4.6f, 16};
        auto target = test::Target(RK::Bay, bay, {1, 0}, size);
        target.reverse = c.reverse;
        scene.target = target;
        bool reversed = false;
        scene.Run(
            120, [&] { reversed = reversed || scene.controls.reverseGear; },
            [&] {
                return scene.driver->phase() == Driver::Phase::Holding ||
                       scene.driver->phase() == Driver::Phase::GaveUp;
            });
        if (c.blocked) {
            ASSERT_EQ(scene.driver->phase(), Driver::Phase::GaveUp);
            EXPECT_NE(scene.driver->gaveUpReason().find("blocked"), std::string::npos)
                << scene.driver->gaveUpReason();
            continue;
        }
        ASSERT_EQ(scene.driver->phase(), Driver::Phase::Holding) << scene.driver->gaveUpReason();
        EXPECT_EQ(reversed, c.reverse);
        const auto& p = scene.vehicle->profile;
        const glm::vec2 at = scene.pose().at;
        EXPECT_LT(std::abs(at.x - bay.x) + 0.5f * p.length(), 0.5f * size.y) << at.x;
        EXPECT_LT(std::abs(at.y - bay.y) + 0.5f * p.width(), 0.5f * size.x) << at.y;
        EXPECT_GT(glm::dot(scene.pose().facing, glm::vec2(1, 0)), std::cos(glm::radians(5.0f)));
        EXPECT_LE(scene.speedReading(), 0.5f);
        EXPECT_EQ(scene.driver->retries(), 0) << "it met nothing on the way";
    }
}
