// Driving a bus in the built world with physics: out of the depot without touching anything,
// and off a quay into the water.
#include "WorldScene.h"
#include "content/world/FreeDrive.h"
#include "content/world/GarageBuses.h"
#include "content/world/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"

#include <gtest/gtest.h>

namespace {

// Logs what the bus touches in order of contact, repeats included: solid hits as name and tag,
// triggers by tag alone.
struct Watch : engine::Component {
    std::vector<std::string> hits, entered;
    void OnCollisionEnter(const engine::Collision& c) override {
        hits.push_back(c.other->name() + " (" + c.other->tag() + ")");
    }
    void OnTriggerEnter(engine::Collider& other) override {
        entered.push_back(other.gameObject().tag());
    }
};

// Builds the world with one drivable bus and physics attached. `rt` is declared before `physics`
// because the physics world is constructed from it and must be destroyed first.
struct DriveScene {
    engine::Runtime rt;
    engine::PhysicsWorld physics{rt};
    brindor::world::BuiltWorld world;
    engine::GameObject* bus = nullptr;
    engine::DrivingControls controls;
    Watch* watch = nullptr;

    DriveScene(int spawnPoint, glm::vec3 at = glm::vec3(0), float heading = 0) {
        // The builder captures the constructor's parameters by reference, so the scene may only be
        // opened while the constructor is still running.
        rt.scenes().Register(0, "drive", [&](engine::Scene& s) {
            world = brindor::world::BuildWorld(s, brindor::world::GameWorldData(),
                                               {/*traffic*/ false, /*parkedCars*/ false});
            const engine::GameObject& start =
                *world.spawnMarkers[static_cast<std::size_t>(spawnPoint)];
            // A zero `at` means "use the spawn marker", and `heading` is then ignored. With any
            // other position the marker is not used for placement, but `spawnPoint` must still be
            // a valid index.
            const bool onSpawn = at == glm::vec3(0);
            bus = &engine::BuildBus(s, brindor::world::BusProfileFor(0),
                                    onSpawn ? start.position() : at,
                                    onSpawn ? start.eulerAngles().y : heading);
            // The bus keeps a pointer to this struct's controls, so a test steers it by changing
            // `controls` between runs.
            bus->GetComponent<engine::BusVehicle>()->controls = &controls;
            watch = &bus->AddComponent<Watch>();
        });
        rt.scenes().OpenNow(0);
        rt.AddService(physics);
    }
    // Unregisters physics before the members are destroyed, while both it and the runtime still
    // exist.
    ~DriveScene() { rt.RemoveService(physics); }
    void Seconds(float s) { rt.RunFrames(int(s * 30 + 0.5f)); }
};

} // namespace

TEST(WorldDrive, TheDepotBusDrivesUpItsYardLaneTouchingNothing) {
    DriveScene d(0);
    // Gives the bus a second to settle on its wheels before the start position is taken.
    d.Seconds(1);
    const glm::vec3 start = d.bus->position();
    d.controls.throttle = 0.6f;
    d.Seconds(6);
    d.controls.throttle = 0;
    d.controls.brake = 1;
    d.Seconds(3);
    // The message is evaluated only when the check fails, so `front()` is never called on an empty
    // list.
    EXPECT_TRUE(d.watch->hits.empty()) << d.watch->hits.front();
    EXPECT_LT(d.bus->position().z, start.z - 20) << "it went north along the yard lane";
    EXPECT_NEAR(d.bus->position().x, start.x, 1.0f) << "straight down its lane";
    EXPECT_EQ(d.bus->GetComponent<engine::BusVehicle>()->wheelsOnGround(), 4);
}

TEST(WorldDrive, ABusDrivenOffTheQuayLandsInTheWater) {
    // On the port's apron 25 m from the sea, facing it (west).
    DriveScene d(3, {-1275, 0, -110}, 90);
    d.Seconds(1);
    EXPECT_TRUE(d.watch->entered.empty() || d.watch->entered.front() != "Water");
    d.controls.throttle = 0.6f;
    d.Seconds(8);
    ASSERT_FALSE(d.watch->entered.empty());
    // Searches the whole log because the bus may enter other triggers before the water.
    EXPECT_NE(std::find(d.watch->entered.begin(), d.watch->entered.end(), "Water"),
              d.watch->entered.end());
    EXPECT_LT(d.bus->position().y, -1.0f) << "it went over the edge";
}
