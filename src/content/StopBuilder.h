#pragma once

#include <array>
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace brindor {
class DestinationPointScript;
class Passengers;
class PickUpPointScript;
} // namespace brindor

namespace brindor::content {

// Where a single stop's parts stand. Each point is a place in the lane (on the road) and the
// heading a bus faces standing there; the shelter and the waiting passengers stand on the
// kerb to the bus's right, the side its doors are on.
struct StopPlacement {
    glm::vec3 pickUp{0};
    float pickUpHeading = 0;
    glm::vec3 destination{0};
    float destinationHeading = 0;
    glm::vec2 size{4.6f, 16.0f};  // each volume: across the lane, along it
    float kerb = 4.5f;            // from the pick-up's middle to the waiting figures
    float destinationKerb = 4.5f; // from the destination's middle to the pavement
    int firstLook = 0;            // the figures' clothes, in turn from this one
    // A shelter of the stop's own at each end (off where the world has one already; the
    // highlight is built either way).
    bool pickUpShelter = true;
    bool destinationShelter = true;
};

// The objects of a built stop.
struct BuiltStop {
    PickUpPointScript* pickUp = nullptr;
    DestinationPointScript* destination = nullptr; // built switched off
    Passengers* group = nullptr;
    std::array<engine::GameObject*, 5> figures{};
    engine::GameObject* followPoint = nullptr;
    // The places the guidance leads to: each volume's route target and minimap marker, on an
    // object of its own under the volume (it has no volume itself, so reaching it is the
    // stop's business, not the guidance's).
    engine::GameObject* pickUpGuide = nullptr;
    engine::GameObject* destinationGuide = nullptr;
};

// Builds a single stop under `parent`: the pick-up volume with its shelter, highlight,
// minimap marker and route target (on its guide); five passengers waiting in front of the shelter;
// the destination volume (switched off until the passengers board) with its shelter, the point they
// walk off to, its marker and route target.
BuiltStop BuildSingleStop(engine::GameObject& parent, const StopPlacement& at);

} // namespace brindor::content
