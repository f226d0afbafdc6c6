#pragma once

#include "../support/TestBoxes.h"
#include "bus/BusScript.h"
#include "content/world/GarageBuses.h"
#include "mission/General.h"
#include "platform/animation/Animator.h"
#include "platform/input/DrivingControls.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ShowTweens.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"
#include "state/Keys.h"
#include "stops/PickUpPointScript.h"

#include <cmath>
#include <functional>

namespace test {

// A bus with its real controller on a long flat road running along -Z from the origin,
// driven by the fixture's own controls, in real physics. The mission manager holds the parts
// stops switch (the driving controls, the steering wheel and its view, the minimap, the fade)
// and the bus; its own behaviour is off, so the countdown flag and the outcome flags are the
// stops' alone for the test to read. `more` adds the course under test.
struct StopFixture {
    using Scenery = std::function<void(engine::Scene&)>;
    static constexpr float kFrame = 1.0f / 30;

    engine::ProgressStore store;
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::DrivingControls controls;

    brindor::General* general = nullptr;
    engine::GameObject* bus = nullptr;
    engine::AlphaTween* fade = nullptr;
    engine::GameObject* hudRoot = nullptr; // a canvas for a course's own HUD parts
    float time = 0;                        // game seconds since the fixture opened

    // `measured` false: the bus carries readings the test sets itself instead of its controller.
    explicit StopFixture(Scenery more, int control = 1, int busModel = 0, bool measured = true) {
        engine::SetProgress(&store);
        store.SetInt(brindor::keys::Control, control);
        brindor::General::_gameOver = false;
        brindor::General::_gameComplete = false;
        brindor::BusScript::speed = 0;
        brindor::PickUpPointScript::ArrivedAtPickup = false;
        rt.scenes().Register(0, "stop", [this, more, busModel, measured](engine::Scene& s) {
            Build(s, busModel, measured);
            more(s);
        });
        rt.scenes().OpenNow(0);
        rt.AddService(world);
    }
    ~StopFixture() {
        rt.RemoveService(world);
        engine::SetProgress(nullptr);
    }

    engine::Scene& scene() { return rt.scene(); }
    engine::Rigidbody& body() { return *bus->GetComponent<engine::Rigidbody>(); }
    bool Frozen() const {
        return engine::Has(bus->GetComponent<engine::Rigidbody>()->constraints(),
                           engine::RigidbodyConstraints::FreezeAll);
    }
    bool ControlsShown() const { return general->cfCanvas->activeSelf(); }
    bool MinimapShown() const { return general->miniMapCanvas->enabled(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.RunFrames(1);
            time += kFrame;
        }
    }
    void Seconds(float s) { Frames(int(std::lround(s / kFrame))); }
    // Frames until `done` holds (true) or `limit` seconds pass (false).
    bool FramesUntil(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < int(limit / kFrame); ++i) {
            if (done()) {
                return true;
            }
            Frames(1);
        }
        return done();
    }
    // A held bus has no driving controls (the throttle does nothing): the ways it still moves.
    // Rolling on along its heading at `speed` m/s, as a bus that never quite stood still.
    void Roll(float speed) { body().setVelocity(bus->forward() * speed); }
    // The driving controls back on screen, as the pause menu's resume gives them.
    void GiveControlsBack() { general->cfCanvas->SetActive(true); }
    // Drives down the road and brakes to rest with the bus's middle near `z`.
    bool DriveTo(float z) {
        controls = {};
        controls.throttle = 0.6f;
        const bool near =
            FramesUntil([&] { return bus->position().z < z + 0.004f * Speed2() + 3; }, 60);
        controls = {};
        controls.brake = 1;
        const bool still = FramesUntil([&] { return body().speed() < 0.05f; }, 20);
        Frames(3);
        return near && still;
    }

private:
    float Speed2() { return body().speed() * body().speed() * 9; }

    // The readings the stops read, set by the test: the mission manager finds the bus by them.
    struct SetReadings final : brindor::BusReadings {};

    void Build(engine::Scene& s, int busModel, bool measured) {
        auto& road = s.CreateObject("Road");
        road.setPosition({0, -0.5f, -900});
        road.AddComponent<engine::BoxCollider>().size = {200, 1, 2000};

        auto& hud = s.CreateObject("General");
        general = &hud.AddComponent<brindor::General>();
        general->setEnabled(false);
        general->gamePlay = false;
        general->cfCanvas = &s.CreateObject("cfCanvas", &hud);
        general->engineRunning = true; // the bus drives while the driving controls are on
        general->steeringControl = &s.CreateObject("steeringControl", &hud);
        general->touchGuiCamera = &s.CreateObject("touchGuiCamera", &hud);
        general->miniMapCanvas =
            &s.CreateObject("miniMapCanvas", &hud).AddComponent<engine::Minimap>();
        auto& fadeObject = s.CreateObject("fadeSprite", &hud);
        fadeObject.AddComponent<engine::Sprite>();
        fade = &fadeObject.AddComponent<engine::AlphaTween>();
        fade->duration = 0.5f;
        general->fadeSprite = &fadeObject;
        general->AlertOrCautionPanel =
            &s.CreateObject("AlertOrCautionPanel", &hud).AddComponent<engine::ScaleTween>();
        general->AlertOrCautionLabel =
            &s.CreateObject("AlertOrCautionLabel", &hud).AddComponent<engine::Label>();
        hudRoot = &s.CreateObject("Hud");
        hudRoot->AddComponent<engine::RectLayout>(glm::vec2{0.5f, 0.5f}, glm::vec2{0.5f, 0.5f},
                                                  glm::vec2{0, 0}, engine::kCanvasSize);

        bus = &s.CreateObject("Bus");
        if (measured) {
            bus->AddComponent<brindor::BusScript>(); // before the vehicle, as it must be
        } else {
            bus->AddComponent<SetReadings>();
        }
        engine::AddBusParts(*bus, brindor::world::BusProfileFor(busModel));
        bus->GetComponent<engine::BusVehicle>()->controls = &controls;
        general->activePlayerBus = bus;
    }
};

// Horizontal distance between two points.
inline float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

} // namespace test
