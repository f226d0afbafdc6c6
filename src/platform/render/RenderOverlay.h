#pragma once

#include <glm/glm.hpp>

namespace engine {

// Something drawn over the 3D picture of every frame (the UI), before the frame is read back
// or shown. The renderer calls it with its GL context current and the window's own framebuffer
// bound; it draws in window pixels, sets up the GL state it needs and leaves depth testing and
// face culling on and blending off, as the 3D passes had them.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void DrawOverlay(glm::ivec2 windowSize) = 0;
};

} // namespace engine
