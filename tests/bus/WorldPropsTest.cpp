// The small behaviours placed about the courses: view-distance gates, the sky cycle, the
// highway section switch, the timed barrier, the camera shake, traffic car wear, the
// collision filter and the car driver. Each runs in a fixture scene with real physics: a
// "bus" (a kinematic box tagged "Player") slides along -Z through static trigger volumes.
#include "../support/TestBoxes.h"
#include "bus/BusScript.h"
#include "bus/CameraFarScript.h"
#include "bus/CameraShakeScript.h"
#include "bus/CarControl.h"
#include "bus/CarDamageScript.h"
#include "bus/HighwayOnColScript.h"
#include "bus/IgnorCollisionScript.h"
#include "bus/LOL.h"
#include "bus/SkyboxChangeScript.h"
#include "platform/input/DrivingControls.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/traffic/CarController.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace brindor;

// A runtime with physics and one scene built by `build`; `bus` is a kinematic box tagged
// "Player" that the test moves.
struct PropsScene {
    // Declared before the physics world, which is built on a reference to it; members are built in
    // this order and destroyed in reverse, so the runtime outlives the world.
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::GameObject* bus = nullptr;

    explicit PropsScene(const std::function<void(engine::Scene&, engine::GameObject& bus)>& build) {
        // The reading is static and outlives each scene, so a value left by an earlier test is
        // cleared here. No BusScript is added to the bus, which lets a test set the reading by
        // hand.
        BusScript::speed = 0;
        // The lambda holds `build` by reference, and tests pass a temporary, so the scene can be
        // built only while this constructor runs. A test that opened it again later would need the
        // function stored by value.
        rt.scenes().Register(0, "props", [&](engine::Scene& s) {
            bus = &s.CreateObject("Bus");
            bus->setTag("Player");
            bus->setPosition({0, 1, 0});
            auto& body = bus->AddComponent<engine::Rigidbody>();
            // Kinematic, so gravity does not pull the bus down in a scene without a floor, and it
            // stays wherever the test puts it.
            body.isKinematic = true;
            bus->AddComponent<engine::BoxCollider>().size = {2.5f, 2, 10};
            // Runs last, when the bus already has its tag, body and collider, so a test can change
            // them; the highway test takes the "Player" tag off this way.
            build(s, *bus);
        });
        // Builds the scene before returning, so `bus` and the pointers a test captures in its
        // builder are set as soon as the constructor ends.
        rt.scenes().OpenNow(0);
        rt.AddService(world);
    }
    engine::Scene& scene() { return rt.scene(); }
    // Slides the bus to z, a metre a frame, then runs one more frame.
    void DriveTo(float z) {
        // Half a metre is the smallest tolerance that suits a one-metre step for any target: from
        // 0.7 m short, the next step lands 0.3 m past and the loop ends. With a tighter limit the
        // bus could hop to and fro over the target for ever.
        while (std::abs(bus->position().z - z) > 0.5f) {
            glm::vec3 p = bus->position();
            p.z += z < p.z ? -1.0f : 1.0f;
            bus->setPosition(p);
            // A frame after each metre lets physics see the bus at every place on the way. Moved
            // in one jump, it would pass a gate without ever overlapping it.
            rt.RunFrames(1);
        }
        rt.RunFrames(1);
    }
};

TEST(WorldProps, ViewDistanceGatesAlternateAndArmEachOther) {
    engine::GameObject *camera = nullptr, *one = nullptr, *two = nullptr;
    PropsScene f([&](engine::Scene& s, engine::GameObject& bus) {
        camera = &s.CreateObject("Camera");
        // Neither of the distances the gates set, so the first pass has to change it for the 1000
        // below to hold.
        camera->AddComponent<engine::Camera>().farClip = 700;
        // The bus is 10 m long and the gate 2 m thick, so they overlap while the bus's centre is
        // within 6 m of the gate's: from z = -24 to -36 here, and from -84 to -96 at gate two.
        // Every stop in the steps lies outside both ranges, so each drive ends clear of the gates.
        one = &test::Box(s, "Gate one", "ColliderOne", {0, 1, -30}, {10, 4, 2}, true);
        two = &test::Box(s, "Gate two", "ColliderTwo", {0, 1, -90}, {10, 4, 2}, true);
        two->SetActive(false);
        auto& gates = bus.AddComponent<CameraFarScript>();
        gates.Camera = camera;
        gates.ColliderOne = one;
        gates.ColliderTwo = two;
    });
    auto far = [&] { return camera->GetComponent<engine::Camera>()->farClip; };
    struct Step {
        float z;
        float far;
        bool oneOn, twoOn;
    };
    const Step steps[] = {
        {-50, 1000, false, true}, // through gate one: the long view, gate two armed
        {0, 1000, false, true},   // back through gate one's place: it is off, nothing changes
        {-120, 250, true, false}, // through gate two: the short view, gate one armed again
        {-20, 1000, false, true}, // back through gate one: long again
    };
    // The steps share one scene and build on each other: each starts with the gates and the bus as
    // the step before left them, so they cannot be reordered or run alone.
    for (const Step& step : steps) {
        f.DriveTo(step.z);
        SCOPED_TRACE(step.z);
        EXPECT_EQ(far(), step.far);
        EXPECT_EQ(one->activeSelf(), step.oneOn);
        EXPECT_EQ(two->activeSelf(), step.twoOn);
    }
}

TEST(WorldProps, TheSkyGateCyclesOneToFiveAndRound) {
    auto window = engine::OpenNullWindow();
    struct Case {
        std::size_t skies;             // entries in the list, entry 0 unused
        std::vector<std::string> seen; // the sky after 0, 1, ... 6 passes
    };
    const Case cases[] = {
        {6, {"S1", "S2", "S3", "S4", "S5", "S1", "S2"}},
        // Entries 4 and 5 missing: the sky stays where it was while the counter is on them.
        {4, {"S1", "S2", "S3", "S3", "S3", "S1", "S2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skies);
        SkyboxChangeScript* cycle = nullptr;
        std::unique_ptr<engine::Renderer> renderer;
        PropsScene f([&](engine::Scene& s, engine::GameObject&) {
            auto& gate = test::Box(s, "Sky gate", "Untagged", {0, 1, -20}, {10, 4, 2}, true);
            cycle = &gate.AddComponent<SkyboxChangeScript>();
            // A wrong value on purpose: unless the script resets the counter, the first sky seen
            // would not be S1.
            cycle->counter = 4; // set to 1 when it comes alive
            for (std::size_t i = 0; i < c.skies; ++i) {
                // The index wraps round in case there are fewer presets than entries. Two entries
                // may then look alike, so the check goes by the name given on the next line.
                engine::SkyMaterial sky = engine::SkyPresets()[i % engine::SkyPresets().size()];
                sky.name = "S" + std::to_string(i);
                cycle->Skybox.push_back(sky);
            }
        });
        // The renderer needs the runtime inside `f`, so it can only be made once the scene is
        // open. It joins as a service before the first frame, and the sky is read from it after
        // that frame.
        renderer = std::make_unique<engine::Renderer>(f.rt, *window);
        f.rt.AddService(*renderer);
        for (std::size_t pass = 0; pass < c.seen.size(); ++pass) {
            if (pass > 0) {
                // Odd passes end at -40 and even ones at 0, both clear of the gate at -20, so
                // every drive enters it exactly once. With four entries, passes 3 and 4 put the
                // counter on 4 and 5 and leave S3 showing; pass 5 wraps to S1.
                f.DriveTo(pass % 2 ? -40.0f : 0.0f);
            } else {
                f.rt.RunFrames(1);
            }
            EXPECT_EQ(renderer->sky().name, c.seen[pass]) << "after " << pass << " passes";
        }
        // Taken off the runtime while both still exist: `f` is declared after the renderer
        // pointer, so the runtime is destroyed first at the end of the round.
        f.rt.RemoveService(*renderer);
    }
}

TEST(WorldProps, TheHighwaySwitchBringsInTheSectionTheMarkerAsksFor) {
    engine::GameObject *h1 = nullptr, *h2 = nullptr, *front = nullptr;
    PropsScene f([&](engine::Scene& s, engine::GameObject& bus) {
        h1 = &s.CreateObject("H1");
        h2 = &s.CreateObject("H2");
        // Section two is left on, so the first drive has to change both sections and the drive
        // back has to change both again.
        h1->SetActive(false);
        auto& gate = test::Box(s, "Switch", "Untagged", {0, 1, -30}, {10, 4, 2}, true);
        auto& sw = gate.AddComponent<HighwayOnColScript>();
        sw.highwayOne = h1;
        sw.highwayTwo = h2;
        // The bus's markers: the front one is tagged "COL1"; the body itself is untagged here.
        bus.setTag("Untagged");
        front = &s.CreateObject("Front", &bus);
        front->setTag("COL1");
        // Near the front end of the bus, which reaches from -5 to 5 along its own z. Driving
        // towards -Z, the marker meets the switch ahead of most of the body.
        front->setLocalPosition({0, 0, -4});
        auto& marker = front->AddComponent<engine::BoxCollider>();
        marker.size = {2, 1, 1};
        marker.isTrigger = true;
    });
    f.DriveTo(-50);
    EXPECT_TRUE(h1->activeSelf());
    EXPECT_FALSE(h2->activeSelf());
    // Retagged while the bus stands clear: it spans z = -55 to -45 and the switch -31 to -29. The
    // drive back is therefore a fresh entry under the new tag.
    front->setTag("COL2");
    f.DriveTo(0);
    EXPECT_FALSE(h1->activeSelf());
    EXPECT_TRUE(h2->activeSelf());
}

TEST(WorldProps, TheBarrierSwapsFiveSecondsAfterTheBusFirstStandsStillAndStays) {
    struct Case {
        const char* name;
        float speed; // the bus's speed reading while in the volume
        bool swapsAfterFive;
    };
    // The two readings close in on the limit from both sides: 0.5 still counts as standing, 0.6 no
    // longer does.
    const Case cases[] = {
        {"standing still", 0.5f, true},
        {"crawling through", 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject *closed = nullptr, *open = nullptr;
        PropsScene f([&](engine::Scene& s, engine::GameObject&) {
            closed = &s.CreateObject("Closed");
            open = &s.CreateObject("Open");
            // The volume runs from z = -30 to -10, so the bus touches it from -5 to -35 and stands
            // well inside at -20.
            auto& volume = test::Box(s, "Barrier", "Untagged", {0, 1, -20}, {10, 4, 20}, true);
            auto& barrier = volume.AddComponent<LOL>();
            barrier.partOne = closed;
            barrier.partTwo = open;
        });
        // No frame has run yet and the builder switched neither part off, so the open part must
        // have been hidden by the barrier itself as the scene opened.
        EXPECT_TRUE(closed->activeSelf());
        EXPECT_FALSE(open->activeSelf());
        BusScript::speed = 20; // driving in
        f.DriveTo(-20);
        BusScript::speed = c.speed;
        f.rt.RunFrames(30 * 4); // four seconds in the volume
        EXPECT_TRUE(closed->activeSelf()) << "not before five seconds";
        // The bus moves off after four seconds, before the swap is due, so the swap can come only
        // if a countdown once begun survives both the higher reading and leaving the volume.
        BusScript::speed = 20;
        f.DriveTo(-80); // drives on out of the volume
        // The 60 m drive out takes about two seconds at 30 frames a second. With the four before
        // and these two, some eight seconds have passed since the bus stopped, well beyond the
        // five.
        f.rt.RunFrames(30 * 2);
        EXPECT_EQ(open->activeSelf(), c.swapsAfterFive);
        EXPECT_EQ(closed->activeSelf(), !c.swapsAfterFive);
    }
}

TEST(WorldProps, TheCameraShakesWithinItsRadiusUntilTheShakeIsSpent) {
    engine::GameObject* camera = nullptr;
    CameraShakeScript* shaker = nullptr;
    PropsScene f([&](engine::Scene& s, engine::GameObject&) {
        auto& mount = s.CreateObject("Mount");
        // Away from the origin, so the limit on the camera's local position below holds only if
        // the shake is applied relative to the mount and not in world space.
        mount.setPosition({5, 2, 5});
        camera = &s.CreateObject("Camera", &mount);
        shaker = &mount.AddComponent<CameraShakeScript>();
        shaker->CameraToShake = camera;
        shaker->shakeAmount = 0.3f;
        shaker->shake = 1.0f;
        shaker->decreaseFactor = 2.0f; // half a second of game time
    });
    glm::vec3 last{0};
    int moves = 0;
    // The shake lasts 1.0 / 2.0 = 0.5 s, or 15 frames of 1/30 s. After 14 frames about 0.07 of it
    // is left, so every frame in this loop still shakes.
    for (int frame = 0; frame < 14; ++frame) { // a little under half a second
        f.rt.RunFrames(1);
        const glm::vec3 p = camera->localPosition();
        EXPECT_LE(glm::length(p), 0.3f + 1e-5f);
        moves += p != last;
        last = p;
    }
    // One frame of the 14 may pass without a new offset.
    EXPECT_GE(moves, 13) << "a new offset every frame while shaking";
    f.rt.RunFrames(10);
    // Exactly zero, not just below: the last step would overshoot, so the remainder has to be
    // clamped.
    EXPECT_EQ(shaker->shake, 0);
    const glm::vec3 rest = camera->localPosition();
    f.rt.RunFrames(5);
    EXPECT_EQ(camera->localPosition(), rest) << "once spent the camera keeps its last offset";
}

TEST(WorldProps, ATrafficCarWearsByTheSpeedOfEachKnock) {
    struct Case {
        float damageConstant;
        bool removed;
    };
    // The car meets the wall at 12 m/s: 12 * 10 = 120 health takes it off the road, 12 * 5
    // does not, and a constant of 0 never does.
    for (const Case c : {Case{10, true}, Case{5, false}, Case{0, false}}) {
        SCOPED_TRACE(c.damageConstant);
        engine::GameObject* car = nullptr;
        PropsScene f([&](engine::Scene& s, engine::GameObject&) {
            test::Box(s, "Wall", "CITY", {20, 1, -40}, {2, 4, 10});
            car = &s.CreateObject("Car");
            car->setTag("TRAFFIC");
            car->setPosition({10, 1, -40});
            auto& body = car->AddComponent<engine::Rigidbody>();
            body.mass = 1200;
            // There is no ground here. Without gravity the car keeps its height and flies straight
            // at the wall, so the wall is the only thing it can knock against.
            body.useGravity = false;
            car->AddComponent<engine::BoxCollider>().size = {2, 1.4f, 4};
            auto& wear = car->AddComponent<CarDamageScript>();
            wear.damageConstant = c.damageConstant;
            wear.carHealth = 100;
        });
        f.rt.RunFrames(1);
        car->GetComponent<engine::Rigidbody>()->setVelocity({12, 0, 0});
        // The car's side is at x = 11 and the wall's face at 19. The 8 m gap takes about 0.67 s at
        // 12 m/s, so one second covers the knock.
        f.rt.RunFrames(30);
        EXPECT_EQ(car->destroyed(), c.removed);
        if (!c.removed) {
            // The slack allows for 1.5 m/s of error in the knock's speed: with a constant of 5 the
            // health must be 40, give or take 7.5. With 0 the slack is zero too, so the health
            // must still be exactly 100.
            EXPECT_NEAR(car->GetComponent<CarDamageScript>()->carHealth,
                        100 - 12 * c.damageConstant, 1.5f * c.damageConstant);
        }
    }
}

TEST(WorldProps, TheCollisionFilterLetsTheBoxThroughBothMeshes) {
    engine::GameObject *gate = nullptr, *lock = nullptr, *other = nullptr;
    engine::BoxCollider* box = nullptr;
    PropsScene f([&](engine::Scene& s, engine::GameObject&) {
        auto mesh = std::make_shared<engine::TriangleMesh>();
        mesh->vertices = {{-5, 0, 0}, {5, 0, 0}, {0, 5, 0}};
        mesh->indices = {0, 1, 2};
        auto meshObject = [&](const char* name) {
            auto& o = s.CreateObject(name);
            o.AddComponent<engine::MeshCollider>().mesh = mesh;
            return &o;
        };
        gate = meshObject("Gate");
        lock = meshObject("Lock");
        other = meshObject("Other");
        auto& holder = s.CreateObject("Filtered");
        // The box sits on a child while the filter is on the parent, so the filter has to find
        // colliders below its own object.
        auto& child = s.CreateObject("Body", &holder);
        box = &child.AddComponent<engine::BoxCollider>();
        auto& filter = holder.AddComponent<IgnorCollisionScript>();
        filter.Collider = gate;
        filter.LockCollider = lock;
    });
    f.rt.RunFrames(1);
    EXPECT_TRUE(box->IsIgnoring(*gate->GetComponent<engine::MeshCollider>()));
    EXPECT_TRUE(box->IsIgnoring(*lock->GetComponent<engine::MeshCollider>()));
    // The third mesh has the same shape but is not named to the filter. It shows that the filter
    // ignores chosen colliders and not every mesh.
    EXPECT_FALSE(box->IsIgnoring(*other->GetComponent<engine::MeshCollider>()));
}

TEST(WorldProps, TheCarDriverTurnsTheDrivingControlsIntoTheCarsPedals) {
    struct Case {
        float throttle, brake, steer;
        float accelerator, footBrake;
    };
    // The pedals follow throttle minus brake: 1 - 0 = 1 goes to the accelerator, 0 - 1 = -1 to the
    // foot brake with its sign kept, and 0.5 - 0.5 = 0 leaves both at rest. Steering passes
    // through unchanged.
    const Case cases[] = {
        {1, 0, 0.5f, 1, 0},
        {0, 1, -1, 0, -1},
        {0.5f, 0.5f, 0, 0, 0},
    };
    // The current controls are shared by the whole program, so they are put back at the end for
    // later tests. The checks in the loop are all EXPECT, which does not return early, so a failed
    // one cannot skip the restore.
    engine::DrivingControls saved = engine::DrivingControls::Current();
    for (const Case& c : cases) {
        engine::CarController* car = nullptr;
        PropsScene f([&](engine::Scene& s, engine::GameObject&) {
            auto& o = s.CreateObject("Car");
            o.setPosition({10, 1, 0});
            o.AddComponent<engine::Rigidbody>().useGravity = false;
            o.AddComponent<engine::BoxCollider>();
            car = &o.AddComponent<engine::CarController>();
            o.AddComponent<CarControl>();
        });
        engine::DrivingControls::Current() = {c.throttle, c.brake, c.steer, false, false};
        f.rt.RunFrames(1);
        EXPECT_EQ(car->accelerator(), c.accelerator);
        EXPECT_EQ(car->footBrake(), c.footBrake);
        EXPECT_EQ(car->steering(), c.steer);
        EXPECT_EQ(car->handBrake(), 0);
    }
    engine::DrivingControls::Current() = saved;
}

} // namespace
