/*
 * Builds the world's repair workshop in the scene and hands its set, camera and damaged buses to
 * the mission manager.
 */
#include "content/RepairGarage.h"

#include "content/world/Garages.h"
#include "mission/General.h"

namespace brindor::content {

void BuildRepairGarage(engine::Scene& s, General& general) {
    const world::RepairGarage garage = world::BuildRepairGarage(s);
    general.BusGarage = garage.set;
    general.BusGarageCamera = garage.camera;
    general.DamagedBus = garage.damagedBus;
}

} // namespace brindor::content
