#pragma once

namespace engine {
class Scene;
}

namespace brindor::content {

// A flat test site to drive the bus on: a long straight with kerbs along both sides and a
// kerb strip across, a ramp, a water pool (a trigger tagged "Water"), box buildings tagged
// "CITY" inside a loop of traffic ("TRAFFIC"), parked cars ("Car"), the first garage bus
// (tagged "Player", driven by the running game's controls), its seven cameras (the chase
// view on) and a minimap following it. Every visible object carries a ShapeHint.
//
// The runtime that opens it needs a PhysicsWorld among its services.
void BuildProvingGround(engine::Scene& scene);

} // namespace brindor::content
