#pragma once

#include "platform/scene/Prefab.h"

namespace brindor::content {

// The drivable bus of a mission for garage index 0-5 (5 is the heavier cargo bus): the
// vehicle's bus with the bus controller, a minimap marker, and the horn, lamps and exhaust
// smoke the mission manager finds by tag ("Horn", "Headlights", "LeftIndicator",
// "RightIndicator", "Smoke").
engine::Prefab GameplayBusPrefab(int busIndex);

} // namespace brindor::content
