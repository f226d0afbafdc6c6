#pragma once

namespace engine {
class Scene;
}

namespace brindor {
class General;
}

namespace brindor::content {

// The repair workshop the mission manager shows while the bus is repaired: the world's
// workshop set away from the map with its own camera (drawn over the other views while on) and
// a damaged model of each of the six buses. All of it starts switched off; it is filled into
// `general` (BusGarage, BusGarageCamera, DamagedBus).
void BuildRepairGarage(engine::Scene& scene, General& general);

} // namespace brindor::content
