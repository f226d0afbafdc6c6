#pragma once

// Small moving effects on a dressed bus.

#include "platform/scene/Component.h"

#include <vector>

namespace engine {
class BusVehicle;
class GameObject;
} // namespace engine

namespace brindor::world {

// Flashes the lamps under its object on and off while it is active (real time, so the
// indicators keep blinking in a paused game, as cars do).
class Blinker : public engine::Component {
public:
    float interval = 0.35f; // seconds on, then as long off
    bool lit() const { return lit_; }
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Show(bool on);
    float t_ = 0;
    bool lit_ = true;
};

// Puffs of exhaust rising from its object (the tail pipe): a few grey spheres that drift up
// and back, grow and fade, over and over.
class ExhaustSmoke : public engine::Component {
public:
    int puffs = 6;
    float lifetime = 1.6f; // seconds a puff lasts
    void OnStart() override;
    void OnFrame() override;
    const std::vector<engine::GameObject*>& puffObjects() const { return puffs_; }

private:
    std::vector<engine::GameObject*> puffs_;
    float t_ = 0;
};

// Lights the brake lamps while the driver brakes (pedal or hand brake) and the reversing lamps
// while the reverse gear is in, from the controls the bus's vehicle reads.
class TailLamps : public engine::Component {
public:
    engine::GameObject* brakeLights = nullptr;
    engine::GameObject* reverseLights = nullptr;
    void OnStart() override;
    void OnFrame() override;

private:
    engine::BusVehicle* vehicle_ = nullptr;
};

} // namespace brindor::world
