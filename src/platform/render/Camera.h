#pragma once

#include "platform/scene/Component.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A view into the scene from its object's placement (looking down the object's forward, -Z).
// The renderer draws through the enabled camera on an active object with the highest depth;
// the game switches views by switching camera objects on and off.
class Camera : public Component {
public:
    Camera() { Registry().push_back(this); }
    ~Camera() override { std::erase(Registry(), this); }

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f; // the game shortens or lengthens the view distance with this
    int depth = 0;
    bool drawSky = true; // false: clear to clearColor instead
    glm::vec4 clearColor{0.5f, 0.7f, 0.9f, 1.0f};

    // Every camera in the process, in creation order.
    static const std::vector<Camera*>& All() { return Registry(); }

private:
    static std::vector<Camera*>& Registry() {
        static std::vector<Camera*> all;
        return all;
    }
};

} // namespace engine
