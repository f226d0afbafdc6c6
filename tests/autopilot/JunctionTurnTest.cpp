// Turns at a junction through real physics: an avenue (two lanes each way, pavements) crossed
// by a one-lane street, lamp posts at its corners where the world puts them (just off each
// kerb, a few metres past the junction's paving), and the largest and the least nimble buses.
// The bus's body, all of it, must stay on the paving and clear of every post through each turn.
#include "DriveScene.h"

#include <gtest/gtest.h>

using namespace brindor;
using autopilot::Driver;
using RK = RouteTarget::Kind;

namespace {

// The junction J at the origin; the avenue runs west-east (or, `narrow`, a one-lane service
// road with pavements), the street north-south.
world::WorldData Crossroads(bool narrow) {
    world::WorldData d;
    d.nodes = {{"J", {0, 0}, "crossing", ""},
               {"W", {-220, 0}, "plain", ""},
               {"E", {220, 0}, "plain", ""},
               {"N", {0, -220}, "plain", ""},
               {"S", {0, 220}, "plain", ""}};
    for (const char* far : {"W", "E"}) {
        auto e = test::Edge("J", far);
        e.lanes = narrow ? 1 : 2;
        e.kind = narrow ? "service" : "avenue";
        e.speed = 40;
        e.sidewalk = narrow ? 2 : 4;
        d.edges.push_back(e);
    }
    for (const char* far : {"N", "S"}) {
        auto e = test::Edge("J", far);
        e.speed = 30;
        d.edges.push_back(e);
    }
    return d;
}

// Lamp posts on both kerbs of every road out of J, from just past the junction's paving on.
std::vector<glm::vec2> CornerPosts(const world::RoadNetwork& roads) {
    std::vector<glm::vec2> posts;
    for (const world::RoadEdge& e : roads.edges()) {
        for (float s = e.trimFrom + 6; s < e.trimFrom + 30; s += 12) {
            for (float side : {-1.0f, 1.0f}) {
                posts.push_back(e.Offset(s, side * (e.halfWidth + 0.7f)));
            }
        }
    }
    return posts;
}

// How far a point lies outside the bus's body (negative inside).
float Clearance(const autopilot::BusPose& bus, glm::vec2 half, glm::vec2 p) {
    const glm::vec2 d = p - bus.at;
    const float along = std::abs(glm::dot(d, bus.facing)) - half.y;
    const float across = std::abs(glm::dot(d, autopilot::RightOf(bus.facing))) - half.x;
    if (along <= 0 || across <= 0) {
        return std::max(along, across);
    }
    return std::sqrt(along * along + across * across);
}

// Metres a point lies beyond the paving: the roads and the junction's own paved shape.
float OffPaving(const world::RoadNetwork& roads, int junction, glm::vec2 p) {
    const std::vector<glm::vec2> outline = roads.JunctionOutline(junction);
    bool inside = outline.size() >= 3;
    for (std::size_t i = 0; inside && i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const glm::vec2 ab = b - a, ap = p - a;
        inside = ab.x * ap.y - ab.y * ap.x >= 0;
    }
    return inside ? 0.0f : roads.DistanceToRoad(p);
}

glm::vec2 Dir(const char* node) {
    const std::string n = node;
    return n == "W"   ? glm::vec2(-1, 0)
           : n == "E" ? glm::vec2(1, 0)
           : n == "N" ? glm::vec2(0, -1)
                      : glm::vec2(0, 1);
}

} // namespace

TEST(Driver, TurnsAtAJunctionWithItsWholeBodyOnTheRoadAndClearOfThePosts) {
    struct Case {
        const char* name;
        const char* from; // the arm the bus comes in on
        const char* to;   // the arm it leaves by
        int bus;
        bool narrow;    // the avenue is a one-lane road
        float overKerb; // metres the body may reach beyond the kerb
    };
    // Turning left into a one-lane road, a 12 m bus's front overhang swings out over the far
    // kerb as the bus straightens (held in further, it would meet the cars that wait there);
    // it passes over the kerb, short of the posts.
    const Case cases[] = {
        {"street to avenue, left", "N", "E", 0, false, 0.1f},
        {"street to avenue, right", "N", "W", 0, false, 0.1f},
        {"avenue to street, left", "W", "N", 0, false, 1.0f},
        {"avenue to street, right", "W", "S", 0, false, 0.1f},
        {"largest bus, street left", "N", "E", 4, false, 0.1f},
        {"largest bus, street right", "N", "W", 4, false, 0.1f},
        {"largest bus, avenue right", "W", "S", 4, false, 0.1f},
        {"least lock, street right", "N", "W", 5, false, 0.1f},
        {"least lock, avenue left", "W", "N", 5, false, 1.0f},
        {"narrow roads, right", "W", "S", 0, true, 0.1f},
        {"narrow roads, left", "W", "N", 0, true, 1.2f},
        {"narrow roads, largest bus, right", "N", "W", 4, true, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const world::WorldData data = Crossroads(c.narrow);
        const world::RoadNetwork roads(data);
        const std::vector<glm::vec2> posts = CornerPosts(roads);
        const int junction = roads.NodeIndex("J");
        const int in = roads.EdgeIndex(std::string("J-") + c.from);
        const int out = roads.EdgeIndex(std::string("J-") + c.to);
        const world::RoadEdge& ein = roads.edges()[std::size_t(in)];
        const world::RoadEdge& eout = roads.edges()[std::size_t(out)];
        // Driving towards J on the in-arm (edge J->from, driven backwards) in its kerbside
        // lane, and away from J on the out-arm (driven forwards).
        const glm::vec2 startAt = ein.Offset(120, -ein.LaneOffset(0));
        const glm::vec2 towards = -Dir(c.from);
        const float heading = glm::degrees(std::atan2(-towards.x, -towards.y));
        test::DriveScene scene(
            data, startAt, heading,
            [&](engine::Scene& s) {
                for (glm::vec2 p : posts) {
                    auto& post = s.CreateObject("Post");
                    post.setPosition({p.x, 2, p.y});
                    post.AddComponent<engine::BoxCollider>().size = {0.3f, 4, 0.3f};
                }
            },
            c.bus);
        ASSERT_GT(glm::dot(scene.pose().facing, towards), 0.99f);
        auto target = test::Target(RK::Waypoint, eout.Offset(90, eout.LaneOffset(0)), Dir(c.to));
        target.stop = false;
        scene.target = target;
        const glm::vec2 half{0.5f * scene.vehicle->profile.width(),
                             0.5f * scene.vehicle->profile.length()};
        float closest = 1e30f, offRoad = -1e30f;
        scene.Run(
            40,
            [&] {
                const autopilot::BusPose b = scene.pose();
                for (glm::vec2 p : posts) {
                    closest = std::min(closest, Clearance(b, half, p) - 0.15f);
                }
                const glm::vec2 r = autopilot::RightOf(b.facing);
                for (float sx : {-1.0f, 1.0f}) {
                    for (float sy : {-1.0f, 1.0f}) {
                        const glm::vec2 corner =
                            b.at + r * (sx * half.x) + b.facing * (sy * half.y);
                        offRoad = std::max(offRoad, OffPaving(roads, junction, corner));
                    }
                }
            },
            [&] { return glm::dot(scene.pose().at, Dir(c.to)) > 70; });
        EXPECT_GT(glm::dot(scene.pose().at, Dir(c.to)), 70) << "it made the turn";
        EXPECT_GT(closest, 0.2f) << "metres between the body and the nearest post";
        EXPECT_LT(offRoad, c.overKerb) << "metres a corner of the body went beyond the kerb";
        EXPECT_NE(scene.driver->phase(), Driver::Phase::GaveUp) << scene.driver->gaveUpReason();
    }
}

// A left turn off the avenue crosses the oncoming lanes: the bus waits short of the turn for
// an oncoming car that will be there when it would, goes once it has passed, and with no car
// it does not stop at all; nor for the oncoming car when it turns right, across nobody.
TEST(Driver, GivesWayToAnOncomingCarBeforeTurningAcrossItsLane) {
    const world::WorldData data = Crossroads(false);
    const world::RoadNetwork roads(data);
    const world::RoadEdge& west = roads.edges()[std::size_t(roads.EdgeIndex("J-W"))];
    const world::RoadEdge& north = roads.edges()[std::size_t(roads.EdgeIndex("J-N"))];
    const world::RoadEdge& south = roads.edges()[std::size_t(roads.EdgeIndex("J-S"))];
    const float zone = 14; // metres round J the junction's paving and its approaches reach
    struct Drive {
        float reachedZone = -1; // seconds until the bus's centre came within `zone` of J
        float slowest = 1e30f;  // m/s, before it got there
        bool turned = false;
    };
    // The oncoming car (westbound, 10 m/s) is at J `carAtJ` seconds in; none when negative.
    auto drive = [&](float carAtJ, float* carInZone, bool right = false) {
        test::DriveScene scene(data, west.Offset(120, -west.LaneOffset(0)), -90);
        const world::RoadEdge& out = right ? south : north;
        auto target = test::Target(RK::Waypoint, out.Offset(90, out.LaneOffset(0)),
                                   {0, right ? 1.0f : -1.0f});
        target.stop = false;
        scene.target = target;
        Drive d;
        float t = 0;
        scene.Run(
            60,
            [&] {
                t += 1.0f / 30;
                scene.obstacles.clear();
                if (carAtJ >= 0) {
                    const glm::vec2 car{10 * (carAtJ - t), -west.LaneOffset(0)};
                    autopilot::Obstacle o{car, {-1, 0}, {0.95f, 2.2f}};
                    o.velocity = {-10, 0};
                    o.driving = true;
                    scene.obstacles.push_back(o);
                    if (std::abs(car.x) < zone && glm::length(scene.pose().at) < zone) {
                        *carInZone = std::max(*carInZone, t);
                    }
                }
                const float fromJ = glm::length(scene.pose().at);
                if (d.reachedZone < 0 && fromJ < zone) {
                    d.reachedZone = t;
                }
                if (d.reachedZone < 0 && t > 2) {
                    d.slowest = std::min(d.slowest, scene.pose().forwardSpeed);
                }
            },
            [&] { return std::abs(scene.pose().at.y) > 60; });
        d.turned = std::abs(scene.pose().at.y) > 60;
        return d;
    };
    float never = -1;
    const Drive free = drive(-1, &never);
    ASSERT_TRUE(free.turned);
    ASSERT_GT(free.reachedZone, 0);
    EXPECT_GT(free.slowest, 2.0f) << "no car: no stop before the turn";

    float together = -1;
    const Drive waited = drive(free.reachedZone + 2, &together);
    EXPECT_TRUE(waited.turned) << "it went once the car had passed";
    EXPECT_LT(waited.slowest, 0.5f) << "it stood to give way";
    EXPECT_GT(waited.reachedZone, free.reachedZone + 1);
    EXPECT_LT(together, 0) << "the car and the bus were both in the junction at " << together
                           << " s";

    float ignored = -1;
    const Drive right = drive(free.reachedZone + 2, &ignored, true);
    EXPECT_TRUE(right.turned);
    EXPECT_GT(right.slowest, 2.0f) << "turning right, no wait for the oncoming car";
}
