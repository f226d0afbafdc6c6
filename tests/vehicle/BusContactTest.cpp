// The bus against what it drives into: one collision enter per real touch however long it
// stays pressed there, nodding on its springs; a new one after it backs away and comes again;
// one for every body it meets; and the volumes its markers stand in unaffected.
#include "../support/TestBoxes.h"
#include "BusScene.h"
#include "platform/traffic/TrafficBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

using engine::GameObject;
using test::BusScene;

namespace {

// What the bus hears, by the other object's name.
struct Reports : engine::Component {
    std::map<std::string, int> hits, enters, exits;
    void OnCollisionEnter(const engine::Collision& c) override { ++hits[c.other->name()]; }
    void OnTriggerEnter(engine::Collider& other) override { ++enters[other.gameObject().name()]; }
    void OnTriggerExit(engine::Collider& other) override { ++exits[other.gameObject().name()]; }
};

// The bus starts with its nose at z = -l/2 (about -6) and drives along -Z; walls face it at
// z = -20.
constexpr float kWallFace = -20;

void Wall(engine::Scene& s) {
    test::Box(s, "Wall", "CITY", {0, 3, kWallFace - 0.5f}, {20, 6, 1});
}

// How far the nose of the bus body is short of a face across the road at z = `face`.
float NoseGap(const BusScene& f, float face) {
    const engine::BusProfile& p = f.vehicle->profile;
    const float mid = p.groundClearance + 0.5f * p.size.y;
    return f.bus->TransformPoint({0, mid, -0.5f * p.length()}).z - face;
}

struct Case {
    const char* name;
    bool everyBus; // else the 16 t bus, which nods against a wall the most
    void (*scene)(engine::Scene&);
    void (*drive)(BusScene&);
    float face;                      // what the bus ends up pressed against
    std::map<std::string, int> hits; // collision enters the bus hears
    int volumeEnters = 0;            // trigger enters of the volume "Bay"
};

// Off at a gentle throttle (it meets the wall at about 5 m/s) and held against it.
void PushAndHold(BusScene& f) {
    f.controls.throttle = 0.3f;
    f.Seconds(15);
}

const Case kCases[] = {
    {"held against a wall with the throttle", true, Wall, PushAndHold, kWallFace, {{"Wall", 1}}},
    {"driven into a wall at 16 m/s, recoiling, held against it",
     true,
     Wall,
     [](BusScene& f) {
         f.Seconds(1);
         f.body().setVelocity({0, 0, -16});
         f.controls.throttle = 0.3f;
         f.Seconds(15);
     },
     kWallFace,
     {{"Wall", 1}}},
    {"left resting against a wall",
     false,
     Wall,
     [](BusScene& f) {
         f.controls.throttle = 0.3f;
         f.Seconds(6);
         f.controls.throttle = 0;
         f.Seconds(10);
     },
     kWallFace,
     {{"Wall", 1}}},
    {"backs away clearly and drives in again",
     false,
     Wall,
     [](BusScene& f) {
         f.controls.throttle = 0.3f;
         f.Seconds(6);
         EXPECT_LT(NoseGap(f, kWallFace), 0.05f) << "first touch";
         f.controls.reverseGear = true;
         f.Seconds(3);
         EXPECT_GT(NoseGap(f, kWallFace), 2.0f) << "backed away";
         f.controls.reverseGear = false;
         f.Seconds(10);
     },
     kWallFace,
     {{"Wall", 2}}},
    {"two bodies met at once",
     false,
     [](engine::Scene& s) {
         test::Box(s, "Left", "CITY", {-5, 3, kWallFace - 0.5f}, {10, 6, 1});
         test::Box(s, "Right", "CITY", {5, 3, kWallFace - 0.5f}, {10, 6, 1});
     },
     PushAndHold,
     kWallFace,
     {{"Left", 1}, {"Right", 1}}},
    {"a glancing hit on a crate on the way to the wall",
     false,
     [](engine::Scene& s) {
         Wall(s);
         // Its inner quarter stands in the path of the bus's right side.
         auto& crate = test::Box(s, "Crate", "Car", {1.5f, 0.5f, -12}, {1, 1, 1});
         crate.AddComponent<engine::Rigidbody>().mass = 100;
     },
     PushAndHold,
     kWallFace,
     {{"Crate", 1}, {"Wall", 1}}},
    {"pressing a parked car against a wall",
     false,
     [](engine::Scene& s) {
         Wall(s);
         engine::BuildParkedCar(s, {0, 0, kWallFace + 0.02f + 0.5f * engine::kCarSize.z}, 0);
     },
     PushAndHold,
     kWallFace + 0.02f + engine::kCarSize.z,
     {{"Parked Car", 1}}},
    {"held against a wall with the nose in a volume",
     false,
     [](engine::Scene& s) {
         Wall(s);
         test::Box(s, "Bay", "Bay", {0, 1.5f, kWallFace + 3}, {6, 3, 6}, true);
     },
     PushAndHold,
     kWallFace,
     {{"Wall", 1}},
     3}, // the body, the front bumper marker and the front axle marker
};

} // namespace

TEST(BusContact, OneEnterPerRealTouch) {
    for (const Case& c : kCases) {
        for (int bus = c.everyBus ? 0 : 4; bus < (c.everyBus ? 6 : 5); ++bus) {
            SCOPED_TRACE(testing::Message() << c.name << ", bus " << bus);
            BusScene f(bus, c.scene);
            auto& heard = f.bus->AddComponent<Reports>();
            c.drive(f);
            EXPECT_EQ(heard.hits, c.hits);
            const float gap = NoseGap(f, c.face);
            EXPECT_LT(std::abs(gap), 0.05f) << "pressed against it at the end";
            EXPECT_EQ(heard.enters["Bay"], c.volumeEnters);
            EXPECT_TRUE(heard.exits.empty());
        }
    }
}
