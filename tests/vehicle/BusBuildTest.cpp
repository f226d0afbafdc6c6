// The built bus: its parts, the six garage profiles, and what route objects see of it.
#include "BusScene.h"
#include "platform/physics/ShapeHint.h"

#include <gtest/gtest.h>

using engine::BoxCollider;
using engine::GameObject;
using test::BusScene;

// Builds buses from the garage profiles and checks the assembled object through its components,
// child names, tags and local positions. The first test opens a bare scene for each profile and
// runs no frames, so it sees the bus exactly as the builder leaves it. The other two use BusScene,
// whose physics world moves the bus, delivers the trigger calls and settles the wheels.
TEST(BusBuild, EveryGarageBusHasItsPartsAndARealisticSize) {
    const auto& profiles = brindor::world::GarageBusProfiles();
    float heaviest = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const engine::BusProfile& p = profiles[i];
        EXPECT_GE(p.mass, 12000);
        EXPECT_LE(p.mass, 18000);
        EXPECT_NEAR(p.length(), 12, 0.6f);
        EXPECT_NEAR(p.width(), 2.5f, 0.1f);
        heaviest = std::max(heaviest, p.mass);
        // Comparing addresses shows that the lookup hands out the table's own entry rather than a
        // copy.
        EXPECT_EQ(&brindor::world::BusProfileFor(i), &p);

        engine::Runtime rt;
        GameObject* bus = nullptr;
        rt.scenes().Register(0, "garage", [&](engine::Scene& s) {
            bus = &engine::BuildBus(s, p, {5, 0, 7}, 90);
        });
        rt.scenes().OpenNow(0);
        EXPECT_EQ(bus->tag(), "Player");
        auto* body = bus->GetComponent<BoxCollider>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isTrigger);
        EXPECT_EQ(bus->GetComponent<engine::Rigidbody>()->mass, p.mass);
        ASSERT_NE(bus->GetComponent<engine::ShapeHint>(), nullptr);
        // The names differ only in case, so the lookup has to be case-sensitive; the tag check
        // below would catch Col1 being returned for COL1.
        for (const char* name : {"Col1", "Col2", "COL1", "COL2"}) {
            GameObject* m = bus->FindChild(name);
            ASSERT_NE(m, nullptr) << name;
            EXPECT_EQ(m->tag(), name);
            ASSERT_NE(m->GetComponent<BoxCollider>(), nullptr);
            EXPECT_TRUE(m->GetComponent<BoxCollider>()->isTrigger);
        }
        // Front markers ahead of the back ones.
        EXPECT_LT(bus->FindChild("Col1")->localPosition().z,
                  bus->FindChild("Col2")->localPosition().z);
        // Only the order within each pair is checked here. How the two pairs interleave shows in
        // the driving test below.
        EXPECT_LT(bus->FindChild("COL1")->localPosition().z,
                  bus->FindChild("COL2")->localPosition().z);
        for (const char* name : {"pickbus", "DropPoint"}) {
            GameObject* point = bus->FindChild(name);
            ASSERT_NE(point, nullptr) << name;
            EXPECT_EQ(point->tag(), name);
            EXPECT_EQ(point->localPosition().y, 0);                // on the ground
            EXPECT_GT(point->localPosition().x, 0.5f * p.width()); // outside, by the doors
        }
        for (const char* name : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}) {
            EXPECT_NE(bus->FindChild(name), nullptr) << name;
        }
        EXPECT_EQ(bus->FindChild("Lid") != nullptr, p.cargoLid);
        EXPECT_NEAR(bus->position().x, 5, 1e-5f);
        EXPECT_NEAR(bus->eulerAngles().y, 90, 1e-3f);
    }
    EXPECT_EQ(profiles[5].mass, heaviest);
    EXPECT_TRUE(profiles[5].cargoLid);
    // An index outside the table falls back to the first profile. It does not wrap round: 17
    // modulo 6 would give profile 5.
    EXPECT_EQ(&brindor::world::BusProfileFor(17), &profiles[0]);
}

// A bay on the road sees the body and then each marker as the bus drives in, and the bus's
// own object hears of the bay from all five.
TEST(BusBuild, ARouteVolumeSeesTheBodyAndEveryMarkerInDrivingOrder) {
    struct Tags : engine::Component {
        std::vector<std::string> seen;
        void OnTriggerEnter(engine::Collider& other) override {
            seen.push_back(other.gameObject().tag());
        }
    };
    Tags* bay = nullptr;
    BusScene f(0, [&bay](engine::Scene& s) {
        auto& volume = s.CreateObject("Bay");
        // With a depth of 20 the bay spans z -50 to -30, so the nose, starting near -6, has about
        // 24 m to drive before the first report.
        volume.setPosition({0, 1.5f, -40});
        volume.setTag("Bay");
        auto& box = volume.AddComponent<BoxCollider>();
        box.size = {6, 3, 20};
        box.isTrigger = true;
        bay = &volume.AddComponent<Tags>();
    });
    // Child markers have no listener of their own here; the root object must receive their reports
    // as well as the body's, which makes five.
    auto& onBus = f.bus->AddComponent<Tags>();
    f.controls.throttle = 0.6f;
    f.Seconds(8);
    EXPECT_EQ(bay->seen, (std::vector<std::string>{"Player", "Col1", "COL1", "COL2", "Col2"}));
    EXPECT_EQ(onBus.seen, (std::vector<std::string>(5, "Bay")));
}

TEST(BusBuild, ASpawnedGarageBusStandsWhereItWasPut) {
    engine::GameObject* bus = nullptr;
    BusScene f(0);
    // This is a second bus beside the one BusScene built, which stays at the origin as f.bus. It
    // is spawned after the scene has opened, so its controls must be connected by hand.
    bus = &f.scene().Spawn(engine::BusPrefab(brindor::world::BusProfileFor(3)), {10, 0, -20},
                           engine::Heading(180));
    bus->GetComponent<engine::BusVehicle>()->controls = &f.controls;
    f.Seconds(2);
    EXPECT_NEAR(bus->position().x, 10, 0.01f);
    EXPECT_NEAR(bus->position().z, -20, 0.01f);
    EXPECT_NEAR(bus->position().y, 0, 0.03f);
    EXPECT_EQ(bus->GetComponent<engine::Rigidbody>()->mass, brindor::world::BusProfileFor(3).mass);
    EXPECT_EQ(bus->GetComponent<engine::BusVehicle>()->wheelsOnGround(), 4);
}
