#pragma once

#include "../support/TestBoxes.h"
#include "bus/BusScript.h"
#include "content/world/GarageBuses.h"
#include "mission/General.h"
#include "mission/PromptVoice.h"
#include "mission/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/DrivingControls.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShowTweens.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"
#include "state/Keys.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

// A mission's bus with its controller on a long flat road running along -Z from the origin,
// driven by the fixture's own controls. The mission manager is there only as the holder of
// the HUD parts the bus writes to (its own behaviour is switched off, so outcome flags stay
// raised for the test to see) and of the driving controls, on with the engine running; the
// sound manager's source is there to speak through, and
// every spoken prompt is recorded.
struct BusFixture {
    using Scenery = std::function<void(engine::Scene&)>; // extra scene content

    engine::ProgressStore store;
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::DrivingControls controls;
    std::vector<std::string> spoken;
    brindor::PromptSpeaker previousSpeaker;

    brindor::General* general = nullptr;
    engine::ScaleTween* speedPanel = nullptr;
    engine::Label* failReason = nullptr;
    engine::Sprite* healthBar = nullptr;
    engine::GameObject* parkPicture = nullptr;
    engine::GameObject* stopPicture = nullptr;
    engine::Label* stopLabel = nullptr;
    engine::GameObject* bus = nullptr;
    brindor::BusScript* script = nullptr;

    explicit BusFixture(int mission, float storedFuel = 1, Scenery more = {}) {
        engine::SetProgress(&store);
        store.SetInt(brindor::keys::Level, mission);
        store.SetFloat(brindor::keys::FUEL, storedFuel);
        brindor::General::_gameOver = false;
        brindor::General::_gameComplete = false;
        brindor::BusScript::speed = 0;
        previousSpeaker = brindor::SetPromptSpeaker(
            [this](std::string_view text, engine::AudioSource&) { spoken.emplace_back(text); });
        rt.scenes().Register(0, "bus", [this, more](engine::Scene& s) { Build(s, more); });
        rt.scenes().OpenNow(0);
        rt.AddService(world);
    }
    ~BusFixture() {
        rt.RemoveService(world);
        brindor::SetPromptSpeaker(std::move(previousSpeaker));
        engine::SetProgress(nullptr);
    }

    engine::Scene& scene() { return rt.scene(); }
    engine::Rigidbody& body() { return *bus->GetComponent<engine::Rigidbody>(); }
    void Frames(int n) { rt.RunFrames(n); }
    void Seconds(float s) { rt.RunFrames(int(s * 30 + 0.5f)); }
    // Frames until `done` holds (true) or `limit` seconds pass (false).
    bool FramesUntil(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < int(limit * 30); ++i) {
            if (done()) {
                return true;
            }
            rt.RunFrames(1);
        }
        return done();
    }

private:
    void Build(engine::Scene& s, const Scenery& more) {
        auto& road = s.CreateObject("Road");
        road.setPosition({0, -0.5f, -900});
        road.AddComponent<engine::BoxCollider>().size = {200, 1, 2000};

        auto& hud = s.CreateObject("General");
        general = &hud.AddComponent<brindor::General>();
        general->setEnabled(false);
        speedPanel = &s.CreateObject("SpeedPanel", &hud).AddComponent<engine::ScaleTween>();
        general->SpeedPanel = speedPanel;
        failReason = &s.CreateObject("failReasonText", &hud).AddComponent<engine::Label>();
        general->failReasonText = failReason;
        healthBar = &s.CreateObject("healthBar", &hud).AddComponent<engine::Sprite>();
        general->healthBar = healthBar;
        parkPicture = &s.CreateObject("parkYourBusSprite", &hud);
        parkPicture->SetActive(false);
        general->parkYourBusSprite = parkPicture;
        stopPicture = &s.CreateObject("PickAndDropPassengerSprite", &hud);
        stopPicture->SetActive(false);
        general->PickAndDropPassengerSprite = stopPicture;
        stopLabel =
            &s.CreateObject("PickAndDropPassengerLabel", &hud).AddComponent<engine::Label>();
        general->PickAndDropPassengerLabel = stopLabel;
        // The engine runs and the driving controls are on: the bus takes the fixture's input.
        general->cfCanvas = &s.CreateObject("cfCanvas", &hud);
        general->engineRunning = true;

        auto& speech = s.CreateObject("SoundManager");
        speech.AddComponent<brindor::SoundManager>().audioSourceTemplate =
            &speech.AddComponent<engine::AudioSource>();

        bus = &s.CreateObject("Bus");
        script = &bus->AddComponent<brindor::BusScript>(); // before the vehicle, as it must be
        engine::AddBusParts(*bus, brindor::world::BusProfileFor(0));
        bus->GetComponent<engine::BusVehicle>()->controls = &controls;
        if (more) {
            more(s);
        }
    }
};

} // namespace test
