#pragma once

// A course written inline, loaded against a small world of one straight road (node "A" at the
// origin to node "B" 1000 m north, one lane each way, a start point at "A" facing "B") and
// built into a layout, with the real bus on flat ground driven by the fixture's controls and
// the real physics. The mission manager is there only to hold the arrow and the countdown
// flag (switched off, so the outcome flags stay raised for the test to see).

#include "bus/ArrowGuideScript.h"
#include "bus/BusScript.h"
#include "bus/CheckPointScript.h"
#include "bus/OtherCheckPointScript.h"
#include "content/CourseBuilder.h"
#include "content/CourseData.h"
#include "content/world/GarageBuses.h"
#include "content/world/RoadNetwork.h"
#include "content/world/WorldData.h"
#include "mission/General.h"
#include "platform/input/DrivingControls.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"
#include "state/Keys.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace test {

inline brindor::world::WorldData StraightRoadWorld() {
    brindor::world::WorldData w;
    w.file = "fixture-world.json";
    w.size = 3000;
    w.nodes = {{"A", {0, 0}, "plain", ""}, {"B", {0, -1000}, "plain", ""}};
    brindor::world::EdgeDesc road;
    road.id = "A-B";
    road.from = "A";
    road.to = "B";
    w.edges = {road};
    brindor::world::SpawnDesc start;
    start.index = 0;
    start.edge = "A-B";
    start.t = 0;
    start.toward = "B";
    w.spawnPoints = {start};
    return w;
}

struct CourseFixture {
    brindor::world::WorldData worldData = StraightRoadWorld();
    brindor::world::RoadNetwork roads{worldData};
    brindor::content::Loaded<brindor::content::Course> course;

    engine::ProgressStore store;
    engine::Runtime rt;
    engine::PhysicsWorld physics{rt};
    engine::DrivingControls controls;

    brindor::General* general = nullptr;
    engine::GameObject* layout = nullptr;
    engine::GameObject* bus = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* parkingSprite = nullptr;
    engine::Sprite* parkingBar = nullptr;
    engine::Label* failReason = nullptr;

    // The lane the bus starts in: its middle, 5 m up the road from "A".
    static constexpr float kStartAlong = 5;

    explicit CourseFixture(const std::string& courseText) {
        course = brindor::content::ParseCourse(courseText, "fixture.json", 5, {worldData, roads});
        engine::SetProgress(&store);
        store.SetInt(brindor::keys::Level, 5);
        brindor::General::_gameOver = false;
        brindor::General::_gameComplete = false;
        brindor::BusScript::speed = 0;
        brindor::CheckPointScript::checkPointCounter = 0;
        brindor::OtherCheckPointScript::counter = 0;
        rt.scenes().Register(0, "course", [this](engine::Scene& s) { Build(s); });
        rt.scenes().OpenNow(0);
        rt.AddService(physics);
    }
    ~CourseFixture() {
        rt.RemoveService(physics);
        engine::SetProgress(nullptr);
    }

    engine::Scene& scene() { return rt.scene(); }
    engine::Rigidbody& body() { return *bus->GetComponent<engine::Rigidbody>(); }
    float along() const { return -bus->position().z; } // metres up the road from "A"
    void Frames(int n) { rt.RunFrames(n); }
    void Seconds(float s) { rt.RunFrames(int(s * 30 + 0.5f)); }
    void Drive(float throttle, float brake = 0) {
        controls.throttle = throttle;
        controls.brake = brake;
    }
    // Frames until `done` holds (true) or `limit` seconds pass (false); `each` runs after
    // every frame.
    bool FramesUntil(const std::function<bool()>& done, float limit,
                     const std::function<void()>& each = {}) {
        for (int i = 0; i < int(limit * 30); ++i) {
            if (done()) {
                return true;
            }
            rt.RunFrames(1);
            if (each) {
                each();
            }
        }
        return done();
    }
    // Drives at `throttle` until the bus is `metres` up the road, then brakes to a stand.
    bool DriveToAndStop(float metres, float throttle = 0.5f) {
        Drive(throttle);
        if (!FramesUntil([&] { return along() >= metres; }, 60)) {
            return false;
        }
        Drive(0, 1);
        const bool stood = FramesUntil([] { return brindor::BusScript::speed < 0.05f; }, 30);
        return stood;
    }

private:
    void Build(engine::Scene& s) {
        auto& ground = s.CreateObject("Ground");
        ground.setPosition({0, -0.5f, -900});
        ground.AddComponent<engine::BoxCollider>().size = {200, 1, 2000};

        auto& manager = s.CreateObject("General");
        general = &manager.AddComponent<brindor::General>();
        general->setEnabled(false);
        failReason = &s.CreateObject("failReasonText", &manager).AddComponent<engine::Label>();
        general->failReasonText = failReason;
        // The engine runs and the driving controls are on: the bus takes the fixture's input.
        general->cfCanvas = &s.CreateObject("cfCanvas", &manager);
        general->engineRunning = true;

        parkingSprite = &s.CreateObject("parkingSprite");
        parkingBar = &s.CreateObject("parkingBar", parkingSprite).AddComponent<engine::Sprite>();
        parkingBar->setFillAmount(0);
        parkingSprite->SetActive(false);

        layout = &s.CreateObject("L5");
        if (course.ok()) {
            brindor::content::BuildCourse(*layout, course.value, {parkingSprite, parkingBar});
        }

        const brindor::world::RoadEdge& road = roads.edges().front();
        const glm::vec2 start = road.Offset(kStartAlong, road.LaneOffset(0));
        bus = &s.CreateObject("Bus");
        bus->setPosition({start.x, 0, start.y});
        bus->AddComponent<brindor::BusScript>(); // before the vehicle, as it must be
        engine::AddBusParts(*bus, brindor::world::BusProfileFor(0));
        bus->GetComponent<engine::BusVehicle>()->controls = &controls;
        arrow = &s.CreateObject("Arrow", bus);
        arrow->setTag("Arrow");
        arrow->setLocalPosition({0, 5, -3});
        general->Arrow = arrow;
        bus->AddComponent<brindor::ArrowGuideScript>();
    }
};

} // namespace test
