#pragma once

#include "mission/BusReadings.h"
#include "platform/time/Sequence.h"

namespace engine {
class BusVehicle;
class GameObject;
class Rigidbody;
} // namespace engine

namespace brindor {

// The bus controller every drivable bus carries. It fills the class-wide readings of
// `BusReadings` (speed, health, fuel); exactly one bus with this behaviour exists in a mission
// scene, and the mission manager finds the bus as the object that carries it.
//
// It measures the speed every physics step, burns fuel and mirrors fuel and health into the
// saved progress every frame, loses health on each new contact with traffic, buildings and
// parked cars, and answers the route's trigger volumes: the two highway sections, water, and
// the spoken turn, park, stop and checkpoint prompts (each prompt volume is removed once it
// has spoken).
//
// Add it to the bus before the vehicle: the vehicle pushes the body on its springs in its own
// physics step, so only a reading taken before that is the speed the body travels at (a bus
// standing on its wheels reads 0, not the lift of one step).
class BusScript : public BusReadings {
public:
    // Fuel burnt per frame while moving, and the extra burnt per frame while over the limit.
    static constexpr float kBurnPerFrame = 0.00005f;
    static constexpr float kOverSpeedBurnPerFrame = 0.0001f;
    static constexpr float kMovingSpeed = 2;      // fuel burns at this reading and above
    static constexpr float kOverSpeedLimit = 110; // the speeding warning starts here

    // The highway sections on the port side ("H1") and the airport side ("H2"); looked up
    // again in any frame they are missing.
    engine::GameObject* HighwayOnePortSide = nullptr;
    engine::GameObject* HighwayTwoAirportSide = nullptr;

    void OnCreated() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void FuelFunc();
    void Damage();
    void DamageFunc();
    void HighwayOf();
    engine::Sequence SpeedCaution();

    // Route prompts: each waits one frame, then speaks (and some show a picture for 2 s).
    engine::Sequence LeftTurnRoutine();
    engine::Sequence RightTurnRoutine();
    engine::Sequence ParkRoutine();
    engine::Sequence PassengerPickRoutine();
    engine::Sequence PassengerDropRoutine();
    engine::Sequence PickPassengerRoutine();
    engine::Sequence DropPassengerRoutine();
    engine::Sequence CheckPointRoutine();

private:
    void LoadFuel();
    void FindHighways();
    engine::Sequence SpeakAfterAFrame(const char* text);
    engine::Sequence PassengerPrompt(const char* text);

    engine::Rigidbody* body_ = nullptr;
    engine::BusVehicle* vehicle_ = nullptr;
};

} // namespace brindor
