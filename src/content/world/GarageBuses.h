#pragma once

// The tuning of the six garage buses: size, mass and handling of each.

#include "platform/vehicle/BusProfile.h"

#include <array>

namespace brindor::world {

// The six buses of the garage, by bus index 0–5; the sixth is the heavier cargo bus.
const std::array<engine::BusProfile, 6>& GarageBusProfiles();
// The profile of a bus index; indices outside 0–5 get the first bus.
const engine::BusProfile& BusProfileFor(int busIndex);

} // namespace brindor::world
