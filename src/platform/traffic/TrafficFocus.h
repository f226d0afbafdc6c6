#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class Scene;

// The place that matters to the traffic (the player's vehicle carries it). A traffic car
// farther than `farRadius` from it leaves the physics solve: its body turns kinematic and
// it is moved along its lane by the same cruise, bend and distance rules it drives by.
// Within `nearRadius` it is a full physics car again, going on at the lane's place, heading
// and speed. The gap between the two radii keeps a car from switching back and forth at
// the edge. A scene without a focus has every traffic car on full physics.
class TrafficFocus : public Component {
public:
    float nearRadius = 150.0f; // metres, seen from above
    float farRadius = 200.0f;

    // The active focus of `scene` nearest to `point`, or null.
    static const TrafficFocus* Nearest(const Scene& scene, glm::vec3 point);

    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
