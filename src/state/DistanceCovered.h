#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace brindor {

// Development odometer: adds up how far its object moves, step by step, and writes the total
// to the debug log every frame. No rule of the game reads it.
class DistanceCovered : public engine::Component {
public:
    float cumulatedDistance = 0; // metres

    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    glm::vec3 lastPosition_{0};
};

} // namespace brindor
