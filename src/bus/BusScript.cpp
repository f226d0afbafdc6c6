#include "bus/BusScript.h"

#include "bus/DamageTable.h"
#include "mission/General.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/Progress.h"
#include "platform/vehicle/BusVehicle.h"
#include "platform/vehicle/SpeedReading.h"
#include "state/Keys.h"

#include <string_view>

namespace brindor {

namespace {

constexpr const char* kWaterText = "You fell Into Water!";

// A pointer can be set and still name a destroyed object, so both cases count as missing.
bool Missing(const engine::GameObject* o) {
    return !o || o->destroyed();
}

void SetActive(engine::GameObject* o, bool on) {
    if (!Missing(o)) {
        o->SetActive(on);
    }
}

int Mission() {
    return engine::Progress().GetInt(keys::Level);
}

} // namespace

// The first five missions always start with a full tank; the others with what is stored.
// The tank is stored at once, so that nothing in the scene reads an old stored value (an
// empty tank from an earlier mission) before this bus's first frame writes its own.
void BusScript::LoadFuel() {
    const int mission = Mission();
    auto& store = engine::Progress();
    fuel = mission >= 1 && mission <= 5 ? 1.0f : store.GetFloat(keys::FUEL);
    store.SetFloat(keys::FUEL, fuel);
}

void BusScript::FindHighways() {
    engine::Scene& scene = gameObject().scene();
    if (Missing(HighwayOnePortSide)) {
        HighwayOnePortSide = scene.FindWithTag("H1");
    }
    if (Missing(HighwayTwoAirportSide)) {
        HighwayTwoAirportSide = scene.FindWithTag("H2");
    }
}

void BusScript::OnCreated() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    vehicle_ = gameObject().GetComponent<engine::BusVehicle>();
    LoadFuel();
    FindHighways();
}

void BusScript::OnStart() {
    Invoke([this] { HighwayOf(); }, 1.0f);
    health = 1.0f;
    LoadFuel();
}

void BusScript::OnPhysicsStep() {
    if (body_) {
        speed = engine::SpeedReading(body_->velocity());
    }
    // The bus obeys the mission: driven only while the driving controls are on screen, and
    // under power only while the engine runs. This step comes before the vehicle's.
    if (const General* general = General::Instance(); general && vehicle_) {
        vehicle_->takesInput = general->DrivingControlsOn();
        vehicle_->engineRunning = general->engineRunning;
    }
}

void BusScript::OnFrame() {
    FindHighways();
    General* general = General::Instance();
    // While this flag is true no fuel is burnt, but the speeding warning still runs.
    const bool paused = general && general->_fuelRunning;
    if (!paused && speed >= kMovingSpeed) {
        FuelFunc();
    }
    if (speed >= kOverSpeedLimit) {
        if (!paused) {
            // Comes on top of the normal burn: 0.00005 + 0.0001 = 0.00015 a frame. At the normal
            // rate alone a full tank lasts about 20,000 frames.
            fuel -= kOverSpeedBurnPerFrame;
        }
        if (general && general->SpeedPanel) {
            general->SpeedPanel->PlayForward();
        }
        StartSequence(SpeedCaution());
    }
    auto& store = engine::Progress();
    store.SetFloat(keys::FUEL, fuel);
    store.SetFloat(keys::HEALTH, health);
}

void BusScript::FuelFunc() {
    fuel -= kBurnPerFrame;
}

void BusScript::Damage() {
    // Subtracts first, so that the bar shows the health after this hit.
    DamageFunc();
    if (General* general = General::Instance(); general && general->healthBar) {
        general->healthBar->setFillAmount(health);
    }
}

void BusScript::DamageFunc() {
    // In mission 1 a hit takes 1.0 to 0.9; in mission 8 it takes 1.0 to 0 at once.
    health -= DamagePerHit(Mission());
}

void BusScript::HighwayOf() {
    SetActive(HighwayTwoAirportSide, false);
}

engine::Sequence BusScript::SpeedCaution() {
    co_await engine::GameSeconds{3};
    // General is fetched only after the wait, since the one from three seconds earlier may be
    // gone.
    if (General* general = General::Instance(); general && general->SpeedPanel) {
        general->SpeedPanel->PlayBackward();
    }
}

void BusScript::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.other) {
        return;
    }
    const std::string& tag = collision.other->tag();
    if (tag == "TRAFFIC" || tag == "CITY" || tag == "Car") {
        Damage();
    }
}

void BusScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& volume = other.gameObject();
    // The body and the bus's marker boxes each report the same volume; a prompt volume
    // already on its way out has spoken.
    if (volume.destroyPending() || volume.destroyed()) {
        return;
    }
    const std::string_view tag = volume.tag();
    // The highway volumes are not destroyed, so the bus can cross them again and switch the
    // sections back and forth.
    if (tag == "HighwayOne") {
        SetActive(HighwayOnePortSide, true);
        SetActive(HighwayTwoAirportSide, false);
        return;
    }
    if (tag == "HighwayTwo") {
        SetActive(HighwayOnePortSide, false);
        SetActive(HighwayTwoAirportSide, true);
        return;
    }
    if (tag == "Water") {
        if (General* general = General::Instance(); general && general->failReasonText) {
            general->failReasonText->text = kWaterText;
        }
        // Set after the fail text, and even when there is no General to show it.
        General::_gameOver = true;
        return;
    }
    struct Prompt {
        std::string_view tag;
        engine::Sequence (BusScript::*routine)();
    };
    // Tags must match exactly, so "PassengerPick" and "PickPassenger" are two different prompts.
    static constexpr Prompt kPrompts[] = {
        {"LeftTurn", &BusScript::LeftTurnRoutine},
        {"RightTurn", &BusScript::RightTurnRoutine},
        {"PPP", &BusScript::ParkRoutine},
        {"PassengerPick", &BusScript::PassengerPickRoutine},
        {"PassengerDrop", &BusScript::PassengerDropRoutine},
        {"PickPassenger", &BusScript::PickPassengerRoutine},
        {"DropPassenger", &BusScript::DropPassengerRoutine},
        {"CheckPoint", &BusScript::CheckPointRoutine},
    };
    for (const Prompt& prompt : kPrompts) {
        if (tag == prompt.tag) {
            // The sequence is started on the bus and uses nothing of the volume, so it can speak
            // after the volume is destroyed.
            StartSequence((this->*prompt.routine)());
            volume.scene().Destroy(volume);
            return;
        }
    }
}

} // namespace brindor
