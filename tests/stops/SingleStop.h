#pragma once

#include "StopFixture.h"
#include "content/StopBuilder.h"
#include "stops/DestinationPointScript.h"
#include "stops/PassengerScript.h"
#include "stops/Passengers.h"

#include <functional>

namespace test {

// A single stop built by the game's builder on the fixture's road: the pick-up at z = -40,
// the destination further on, both on the bus's lane.
constexpr float kPickUpZ = -40;
constexpr float kDestinationZ = -200;

struct Stop {
    brindor::content::BuiltStop built;
    test::StopFixture f;

    explicit Stop(std::function<void(brindor::content::BuiltStop&)> adjust = {},
                  float destinationZ = kDestinationZ)
        : f([this, adjust, destinationZ](engine::Scene& s) {
              brindor::content::StopPlacement at;
              at.pickUp = {0, 0, kPickUpZ};
              at.destination = {0, 0, destinationZ};
              built = brindor::content::BuildSingleStop(s.CreateObject("Layout"), at);
              if (adjust) {
                  adjust(built);
              }
          }) {}

    brindor::PassengerScript& walker(int k) {
        return *built.figures[std::size_t(k)]->GetComponent<brindor::PassengerScript>();
    }
    int aboard() {
        int n = 0;
        for (int k = 0; k < 5; ++k) {
            n += walker(k).onBoard ? 1 : 0;
        }
        return n;
    }
    engine::GameObject& door() { return *f.bus->FindChild("pickbus"); }
    engine::GameObject& exit() { return *f.bus->FindChild("DropPoint"); }
};

} // namespace test
