#pragma once

// The two garage sets: the workshop where a wrecked bus is repaired during a mission, and the
// showroom of the main menu's garage with its row of buses.

#include "platform/scene/Component.h"

#include <array>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace brindor::world {

// The repair workshop, built away from the world and switched off: the game switches the set
// and its camera on (and the player's camera off) while a repair runs, with the damaged model
// of the player's bus.
struct RepairGarage {
    engine::GameObject* set = nullptr;    // "BusGarage", off
    engine::GameObject* camera = nullptr; // "BusGarageCamera", off; draws over the chase views
    std::array<engine::GameObject*, 6> damagedBus{}; // "DamagedBus0".."DamagedBus5", off
};
RepairGarage BuildRepairGarage(engine::Scene& scene);

// The main menu's showroom: the six buses in a row on a scrolling floor, a camera, and the
// eight places (EndMarker0..7) the camera glides to: 0-5 in front of each bus, 6 a view of
// the whole row, 7 a view from high up.
struct MenuGarage {
    engine::GameObject* set = nullptr;   // "BusGarage": the room
    engine::GameObject* buses = nullptr; // "Buses": the row
    std::array<engine::GameObject*, 6> bus{};
    engine::GameObject* camera = nullptr; // "GarageCamera", at EndMarker0
    std::array<engine::GameObject*, 8> endMarker{};
    engine::GameObject* floor = nullptr; // carries the Scroll_Mapping
};
MenuGarage BuildMenuGarage(engine::Scene& scene);

// Scrolls its object's texture: every frame Offset += frame time × ScrollSpeed and the
// material's texture offset becomes (0.01, -Offset).
class Scroll_Mapping : public engine::Component {
public:
    float ScrollSpeed = 0.5f;
    float Offset = 0;
    void OnFrame() override;
};

} // namespace brindor::world
