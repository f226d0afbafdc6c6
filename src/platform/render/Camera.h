#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

// A view into the scene from its object's placement (looking down the object's forward, -Z).
// The renderer draws through the enabled camera on an active object with the highest depth;
// the game switches views by switching camera objects on and off.
class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f; // the game shortens or lengthens the view distance with this
    int depth = 0;
    glm::vec4 clearColor{0.5f, 0.7f, 0.9f, 1.0f};
};

} // namespace engine
