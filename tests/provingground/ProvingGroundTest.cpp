// The proving ground as a person would use it: the bus drives up the straight with the
// camera and minimap following, traffic goes round its loop, and the pool fails the drive.
#include "content/provingground/ProvingGround.h"

#include "platform/cameras/ChaseCamera.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeHint.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/BusVehicle.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

// Runs the whole built scene with physics but no renderer. The order of members matters: `world`
// is built from `rt`, so it must come after it, and it is destroyed first.
struct Site {
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::DrivingControls controls;
    GameObject* bus = nullptr;
    engine::BusVehicle* vehicle = nullptr;

    Site() {
        rt.scenes().Register(0, "proving-ground", brindor::content::BuildProvingGround);
        rt.scenes().OpenNow(0);
        rt.AddService(world);
        // The scene must already be open here, since the bus is found by its tag and used at once.
        bus = rt.scene().FindWithTag("Player");
        vehicle = bus->GetComponent<engine::BusVehicle>();
        // The vehicle keeps a pointer, so a test steers by writing to `controls` between runs,
        // with no further call.
        vehicle->controls = &controls;
    }
    // Members are destroyed after this body runs, so the runtime lets go of the world while it
    // still exists.
    ~Site() { rt.RemoveService(world); }
    // 30 frames make a second. Adding 0.5 rounds to the nearest frame, so 12 s gives int(360.5) =
    // 360.
    void Seconds(float s) { rt.RunFrames(int(s * 30 + 0.5f)); }
};

struct WaterWatch : engine::Component {
    int entered = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        // The comparison adds 1 for water and 0 for any other trigger.
        entered += other.gameObject().CompareTag("Water");
    }
};

} // namespace

TEST(ProvingGround, HasWhatTheGameTestsForAndEverythingSolidCanBeSeen) {
    Site site;
    engine::Scene& s = site.rt.scene();
    EXPECT_EQ(s.FindAllWithTag("Player").size(), 1u);
    EXPECT_EQ(s.FindAllWithTag("Water").size(), 1u);
    EXPECT_GE(s.FindAllWithTag("CITY").size(), 4u);
    EXPECT_GE(s.FindAllWithTag("TRAFFIC").size(), 4u);
    EXPECT_GE(s.FindAllWithTag("Car").size(), 1u);
    ASSERT_NE(s.Find("MainCamera"), nullptr);
    EXPECT_EQ(s.Find("MainCamera")->GetComponent<engine::ChaseCamera>()->target(), site.bus);
    for (auto* c : s.FindObjectsOfType<engine::Collider>()) {
        // Solid colliders and the water volume go on to the check; other triggers are skipped.
        if (c->isTrigger && !c->gameObject().CompareTag("Water")) {
            continue; // the bus's markers
        }
        GameObject* o = &c->gameObject();
        EXPECT_NE(o->GetComponent<engine::ShapeHint>(), nullptr) << o->name();
    }
}

TEST(ProvingGround, TheBusDrivesUpTheStraightFollowedByCameraAndMap) {
    Site site;
    site.Seconds(1);
    site.controls.throttle = 1;
    site.Seconds(12); // about 150 m up the straight
    // Forward is -Z, so driving on makes z fall.
    EXPECT_LT(site.bus->position().z, -60);
    EXPECT_NEAR(site.bus->position().x, 0, 1);
    EXPECT_EQ(site.vehicle->wheelsOnGround(), 4);
    GameObject* cam = site.rt.scene().Find("MainCamera");
    // In the bus's own space this point is 5.5 m up and 16 m behind; the camera may be up to 5 m
    // from it.
    EXPECT_LT(glm::length(cam->position() - site.bus->TransformPoint({0, 5.5f, 16})), 5);
    auto* map = site.rt.scene().FindObjectOfType<engine::Minimap>();
    const engine::MinimapView view = map->View();
    EXPECT_TRUE(view.shown);
    EXPECT_FALSE(view.roads.empty());
    EXPECT_GE(view.markers.size(), 3u); // the bus, the pool, the finish
}

TEST(ProvingGround, TrafficKeepsGoingRoundItsLoop) {
    Site site;
    site.rt.RunFrames(1); // the cars take their places on the lane
    const auto& cars = engine::TrafficCar::All();
    std::vector<float> last, travelled(cars.size(), 0.0f);
    for (const auto* car : cars) {
        last.push_back(car->distance());
    }
    for (int frame = 0; frame < 30 * 20; ++frame) {
        site.rt.RunFrames(1);
        // `last` and `travelled` are sized once and share the cars' indices, so a change in their
        // number must stop the test.
        ASSERT_EQ(cars.size(), last.size());
        for (std::size_t i = 0; i < cars.size(); ++i) {
            // Progress between frames, small steps back (cutting a corner) counted as such.
            const engine::LanePath& lane = *cars[i]->path;
            float step = lane.Ahead(last[i], cars[i]->distance());
            // A step above half the lane is read as a move backwards: on a 200 m lane, 199.9
            // becomes -0.1.
            if (step > 0.5f * lane.length()) {
                step -= lane.length();
            }
            travelled[i] += step;
            last[i] = cars[i]->distance();
        }
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(cars[i]->knocked());
        // 120 m is 20 s at the corner speed of 6 m/s throughout; the upper bound of 290 m catches
        // cars that jump ahead.
        EXPECT_GT(travelled[i], 120); // 20 s at 9 to 14 m/s, down to 6 at the corners
        EXPECT_LT(travelled[i], 20 * 14.5f);
    }
}

TEST(ProvingGround, DrivingIntoThePoolIsNoticedByTheBus) {
    Site site;
    // Added before the bus is moved, so an entry in the first second counts too.
    auto& watch = site.bus->AddComponent<WaterWatch>();
    site.bus->setPosition({-40, 0, -85});
    site.Seconds(1);
    site.controls.throttle = 0.5f;
    site.Seconds(6);
    EXPECT_GE(watch.entered, 1);
}
