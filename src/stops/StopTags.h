#pragma once

namespace brindor::stop_tags {

// The tags stops and bays look for on the bus.
constexpr const char* kBus = "Player";            // the bus's body collider
constexpr const char* kBoardingPoint = "pickbus"; // where boarding passengers walk to
constexpr const char* kExitPoint = "DropPoint";   // where alighting passengers appear
constexpr const char* kFrontAxle = "COL1";        // marker boxes over the axles
constexpr const char* kRearAxle = "COL2";
constexpr const char* kFrontBumper = "Col1"; // marker boxes at the bumpers
constexpr const char* kBackBumper = "Col2";
constexpr const char* kLid = "Lid"; // the cargo bus's roof lid

} // namespace brindor::stop_tags
